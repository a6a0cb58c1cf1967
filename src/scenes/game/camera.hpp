#pragma once

#include <optional>

#include "scenes/game/game_layout.hpp"
#include "scenes/game/groups.hpp"
#include "shell/context.hpp"

namespace shell {
class SoundRegistry;
struct gotStoragePermissionEvent;
}  // namespace shell

namespace scenes {

class Camera {
public:
    Camera(shell::Context context, shell::SoundRegistry& sounds, const GameLayout& layout);

    /// Only the sound and the light: nothing is saved.
    void camera_flash();

    /// Saves the scene, with the logo on it, as a temporary file.
    std::optional<engine::File> take_photo(const Groups& groups) const;

private:
    void on_storage_permission(const shell::gotStoragePermissionEvent& event);

    shell::Context context_;
    shell::SoundRegistry& sounds_;
    const GameLayout& layout_;
    engine::Timer flash_timer_;
    engine::Subscription permissions_;
};

}  // namespace scenes
