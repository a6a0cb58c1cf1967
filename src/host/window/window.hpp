#pragma once

#include <string>

#include "engine/core/geometry.hpp"
#include "host/sdl.hpp"
#include "host/unique.hpp"

namespace host {

class Window {
public:
    /// Of the device screen's proportions, and no larger than the desktop has room for.
    /// Throws when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, engine::Size screen, bool fullscreen);

    /// Never seen, and in need of no display: it is there to have a renderer.
    static std::unique_ptr<Window> offscreen();

    SDL_Window* handle() const { return window_.get(); }

    /// In the units of the mouse's position, which on a dense display are larger than pixels.
    engine::Size size() const;

private:
    Window() = default;

    void create(const std::string& title, engine::Size size, Uint32 flags);

    Subsystem video_{SDL_INIT_VIDEO};
    Unique<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace host
