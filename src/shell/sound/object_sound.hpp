#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio.hpp"

namespace shell {

class Session;

/// Sounds that are loaded by name when first wanted. The game's own `SoundRegistry` is no such library.
class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    /// Null when there is no such sound.
    virtual std::shared_ptr<engine::Sound> load_sound(std::string_view name) = 0;
    virtual std::optional<float> volume(std::string_view name) const = 0;
};

/// Where a managed object gets its sounds, and whether the user wants to hear them.
struct SoundSource {
    const Session& session;
    SoundLibrary* library = nullptr;
};

struct SoundOptions {
    int loops = 0;
    std::optional<float> volume;     ///< By default the library's, or else full.
    std::function<void()> callback;  ///< Runs when the sound ends, played out or stopped.
};

}  // namespace shell
