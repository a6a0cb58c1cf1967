#pragma once

#include <chrono>
#include <string>

#include "engine/data/json_fwd.hpp"
#include "engine/engine.hpp"

namespace promo {

/// Which version of the more-games list the device holds, and since when. A version is whatever the
/// server makes it: it is only sent back.
class VersionFile {
public:
    static constexpr const char* local_name = "crosspromo_v3_version_local.json";
    static constexpr const char* remote_name = "crosspromo_v3_version_remote.json";  ///< Reserved.

    explicit VersionFile(engine::Engine& engine) : engine_(engine) {}

    /// Starts again from the first version when the file has none.
    std::string version();
    void save(const engine::Json& version);
    void reset();

    /// The time since the last save, or since the epoch when the file does not tell. A save in the future
    /// counts by its distance.
    std::chrono::seconds age() const;

private:
    engine::Json load(const char* key) const;

    engine::Engine& engine_;
};

}  // namespace promo
