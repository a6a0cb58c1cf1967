#include "host/window/window.hpp"

#include <stdexcept>

namespace host {
namespace {

constexpr float share_of_desktop = 0.9F;  // Leaves room for the title bar.
constexpr int smallest_side = 120;

// With no display, SDL quietly takes a driver that shows nothing.
bool shows_anything(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

engine::Size fitted_to_desktop(engine::Size screen) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    return screen * std::min({1.0F, share_of_desktop * static_cast<float>(desktop.w) / screen.width,
                              share_of_desktop * static_cast<float>(desktop.h) / screen.height});
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, engine::Size screen, bool fullscreen) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger on a touch screen is the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A press still ends when it is released outside.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    std::unique_ptr<Window> window(new Window);
    if (!window->video_ || !shows_anything(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("no display to open a window on (only --script runs without one)");
    }
    const Uint32 extent = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window->create(title, fitted_to_desktop(screen),
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extent);
    SDL_SetWindowMinimumSize(window->handle(), smallest_side, smallest_side);
    SDL_StopTextInput();  // Or a touch screen might bring up its keyboard.
    return window;
}

std::unique_ptr<Window> Window::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that Ctrl-C becomes.

    std::unique_ptr<Window> window(new Window);
    window->create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return window;
}

engine::Size Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Window::create(const std::string& title, engine::Size size, Uint32 flags) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   flags | SDL_WINDOW_OPENGL));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

}  // namespace host
