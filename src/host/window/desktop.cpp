/*
 * Opens the window first and the sound device second, so a run that has no display fails before it
 * touches the sound.
 */
#include "host/window/desktop.hpp"

#include "host/sound/sound_device.hpp"
#include "host/window/window.hpp"

namespace host {

Desktop::Desktop(const Options& options, bool fullscreen)
    : window_(Window::open(
          VELMORA_NAME,
          {static_cast<float>(options.device.pixel_width), static_cast<float>(options.device.pixel_height)},
          fullscreen)),
      sound_(std::make_unique<SoundDevice>()) {
    if (!sound_->is_open()) *options.warnings << "No sound device: the game plays without sound.\n";
}

// Defaulted here because `unique_ptr` can delete `Window` and `SoundDevice` only where their types
// are complete.
Desktop::~Desktop() = default;

Mixer* Desktop::mixer() const { return sound_->is_open() ? &sound_->mixer() : nullptr; }

bool Desktop::open_in_browser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace host
