/*
 * Gives the feedback of a photo and captures the picture itself, as two independent actions. The
 * flash plays a sound and fades out a rectangle over the visible area, and it also runs when
 * storage permission is approved. The capture writes the main group to a temporary file and yields
 * nothing if that fails.
 */
#include "scenes/game/camera.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "shell/sound/sound_registry.hpp"
#include "shell/system/storage_permission.hpp"

namespace scenes {

Camera::Camera(shell::Context context, shell::SoundRegistry& sounds, const GameLayout& layout)
    : context_(context),
      sounds_(sounds),
      layout_(layout),
      permissions_(context.engine.events.listen<shell::gotStoragePermissionEvent>(
          [this](const auto& event) { on_storage_permission(event); })) {}

void Camera::camera_flash() {
    sounds_.playSound(shell::Sound::camera);
    auto& light = context_.engine.stage().add_at<engine::Rectangle>(layout_.centre, layout_.visible.size());
    // Detached because no handle is kept here; the tween removes the rectangle when the fade ends.
    context_.engine.tweens.to(light, {.time = 800ms, .alpha = 0, .then_remove = true}).detach();
}

std::optional<engine::File> Camera::take_photo(const Groups& groups) const {
    // Owned by this call, so the logo leaves the interface on either return and appears just for
    // the capture.
    const engine::Owned logo = engine::own(groups.interface_group.add_at<engine::Image>(
        {layout_.visible.left, layout_.visible.top}, "logo_small.png", engine::Size{113, 110}));
    logo->anchor = engine::anchors::top_left;

    engine::File photo{context_.settings.attachment_filename, engine::Directory::temporary};
    if (!context_.engine.display.capture(groups.main_group, photo)) return std::nullopt;
    return photo;
}

void Camera::on_storage_permission(const shell::gotStoragePermissionEvent& event) {
    if (event.status != "approved") return;
    // The zero delay moves the flash out of the event's own handler, and the member keeps the
    // timer alive until it fires.
    flash_timer_ = context_.engine.timers.after(0ms, [this] { camera_flash(); });
}

}  // namespace scenes
