#pragma once

#include "engine/ports/files.hpp"
#include "engine/ports/system.hpp"
#include "engine/time/clock.hpp"

namespace host {

/// A wall clock in UTC that follows the host's own time.
struct VirtualTime {
    engine::EpochSeconds start;
    const engine::Clock* clock;
};

class DesktopSystem final : public engine::System {
public:
    /// Without a virtual time it tells the real one.
    DesktopSystem(engine::SystemInfo info, engine::Files& files, std::optional<VirtualTime> time);

    const engine::SystemInfo& info() const override { return info_; }
    engine::EpochSeconds epoch_seconds() const override;
    int utc_offset() const override;
    std::size_t heap_bytes() const override;
    std::vector<std::string> granted_permissions() const override { return permissions_; }

    bool is_granted(const std::string& permission) const;

    /// Lasts from run to run, as on a device.
    void grant(const std::string& permission);

private:
    engine::SystemInfo info_;
    engine::Files& files_;
    std::optional<VirtualTime> time_;
    std::vector<std::string> permissions_;
};

}  // namespace host
