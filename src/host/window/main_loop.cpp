/*
 * Drives the host by SDL's events and the real clock. Each turn first handles the waiting events,
 * which reach the host as touches, keys, suspension or resumption, and then runs one frame: the
 * finger's last move, the update, the drawing and a sleep until the next frame is due. While
 * suspended it runs no frames and blocks until an event comes.
 */
#include "host/window/main_loop.hpp"

#include <thread>

#include "engine/data/text.hpp"
#include "host/graphics/viewport.hpp"
#include "host/host.hpp"
#include "host/window/desktop.hpp"
#include "host/window/finger.hpp"
#include "host/window/window.hpp"

namespace host {
namespace {

using Time = std::chrono::steady_clock;

/// After a stall the game goes on where it was rather than jump.
constexpr engine::Milliseconds longest_frame = 250ms;

class MainLoop {
public:
    MainLoop(Host& host, const Window& window)
        : host_(host), window_(window), finger_(std::bind_front(&Host::touch, &host)) {}

    void run() {
        host_.start();
        while (!closed_) {
            SDL_Event event;
            if (suspended_ && SDL_WaitEvent(&event) != 0) handle(event);
            while (SDL_PollEvent(&event) != 0) handle(event);
            // Checked again, as the events just handled may have suspended or closed the app.
            if (!suspended_ && !closed_) frame();
        }
        host_.exit();
    }

private:
    void frame() {
        // Comes before the update, so that the frame already sees where the finger is now.
        finger_.end_frame();
        // A lap of 3 s counts as 250 ms.
        host_.frame(std::min(lap(), longest_frame));
        host_.present();

        // Waiting for the display alone would run too fast on most, and spin where there is none to wait for.
        next_frame_ =
            std::max(next_frame_ + std::chrono::round<Time::duration>(host_.frame_time()), Time::now());
        // The target moves on from the last target, so a late wake-up does not add up. With frames
        // of 16 ms and a last target of 100, the next is 116: work done at 110 sleeps for 6 ms.
        // Work done at 130 makes 130 the target, with no burst of frames to catch up.
        std::this_thread::sleep_until(next_frame_);
    }

    engine::Milliseconds lap() {
        const Time::time_point now = Time::now();
        return now - std::exchange(last_lap_, now);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT: window_changed(event.window); break;
            case SDL_MOUSEMOTION: finger_.move(viewport().to_content(position(event.motion))); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: mouse_button(event.button); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: key(event.key); break;
            default: break;
        }
    }

    void window_changed(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_MINIMIZED: set_suspended(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: set_suspended(false); break;
            // The game runs on without the focus; only the touch ends, as its release may never
            // arrive here.
            case SDL_WINDOWEVENT_FOCUS_LOST: finger_.cancel(); break;
            default: break;
        }
    }

    void set_suspended(bool suspended) {
        // One return may bring several events, such as restored and focus gained. The host hears
        // of the first alone.
        if (std::exchange(suspended_, suspended) == suspended) return;
        if (suspended) {
            // The app learns that the touch is over before it is suspended.
            finger_.cancel();
            host_.suspend();
        } else {
            // Hands over the time since the last frame and starts a new lap, so the next frame
            // does not count the pause again.
            host_.resume(lap());
        }
    }

    void mouse_button(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT || suspended_) return;
        const Viewport view = viewport();
        const engine::Point at = view.to_content(position(button));
        if (button.state == SDL_RELEASED) {
            // Taken outside the content too, or a drag over its edge would leave the finger down.
            // `Finger` ignores a release without a press.
            finger_.release(at);
        } else if (view.area.contains(at)) {
            finger_.press(at);
        }
    }

    void key(const SDL_KeyboardEvent& stroke) {
        if (stroke.repeat != 0 || suspended_) return;
        using Phase = engine::KeyEvent::Phase;
        const SDL_Keycode code = stroke.keysym.sym;
        const bool is_back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
        host_.key({.phase = stroke.state == SDL_PRESSED ? Phase::down : Phase::up,
                   .keyName = is_back ? host_.back_key() : engine::lower_case(SDL_GetKeyName(code))});
    }

    // Worked out anew for each event, so a resized window counts at once.
    Viewport viewport() const { return {host_.engine().screen().visible, window_.size()}; }

    static engine::Point position(const auto& mouse) {
        return {static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
    }

    Host& host_;
    const Window& window_;
    Finger finger_;
    // Set before the start event, so the first frame includes the time that the start took, up to
    // `longest_frame`.
    Time::time_point last_lap_ = Time::now();
    Time::time_point next_frame_ = last_lap_;
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace

void run_main_loop(Host& host, const Desktop& desktop) { MainLoop(host, desktop.window()).run(); }

}  // namespace host
