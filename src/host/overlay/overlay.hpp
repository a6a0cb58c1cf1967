#pragma once

#include <functional>

#include "engine/display/display.hpp"
#include "engine/ports/native_ui.hpp"
#include "engine/time/timers.hpp"
#include "host/overlay/card.hpp"

namespace host {

/// What the system and the native plugins show above the app: a display tree of its own, which the app
/// cannot reach. While anything is open, the newest takes every touch and the back key.
///
/// Each thing closes before its listener is called. Cancelling its request takes it away unanswered.
class Overlay {
public:
    Overlay(const engine::Screen& screen, engine::Graphics& graphics, engine::Files& files, engine::Log& log);

    /// An alert, or a plain form. The back key dismisses it.
    engine::Request show_dialog(const engine::Alert& alert, engine::Alert::Listener listener);

    /// It closes on a tap, on the back key, or when its time is up.
    engine::Request show_card(const Card& card, std::function<void()> on_close);

    bool is_open() const { return sheets_.size() > 0; }

    /// Those of the dialog on top: none when there is no such dialog.
    int button_count();

    /// Presses a button of the dialog on top, from 1. False when there is no such button.
    bool press(int button);
    void back();

    /// Holds only what is still open.
    engine::Display& display();
    engine::Events& events() { return events_; }
    engine::Timers& timers() { return timers_; }

    void frame(engine::Milliseconds elapsed);

private:
    struct Sheet {
        engine::Owned<engine::Group> view;
        int buttons = 0;
        engine::Alert::Listener listener;
        engine::Timer time_limit;
    };

    const Sheet* top();
    void close(const engine::Group& view, int button);

    engine::Clock clock_;
    engine::Events events_;
    engine::Timers timers_{clock_, events_};
    engine::Display display_;
    engine::TaskList<Sheet> sheets_;
};

}  // namespace host
