/*
 * Keeps the open dialogs and cards as sheets in one list, each with a view on the overlay's own
 * stage. Button presses, taps, the back key and time limits all end in close(), with a button's
 * number or the dismissed value. A closed sheet is only marked there, and its view goes at the
 * next walk of the list, which display() makes before it gives out the tree.
 */
#include "host/overlay/overlay.hpp"

#include "host/overlay/dialog.hpp"

namespace host {

using engine::Alert;

Overlay::Overlay(const engine::Screen& screen, engine::Graphics& graphics, engine::Files& files,
                 engine::Log& log)
    : events_(log), display_(screen, graphics, files, log, clock_, events_) {}

engine::Request Overlay::show_dialog(const Alert& alert, Alert::Listener listener) {
    auto& view = display_.stage().add<engine::Group>();
    add_dialog(view, alert, [this, &view](int button) { close(view, button); });
    return sheets_.add({own(view), static_cast<int>(alert.buttons.size()), std::move(listener)});
}

engine::Request Overlay::show_card(const Card& card, std::function<void()> on_close) {
    auto& view = display_.stage().add<engine::Group>();
    const auto dismiss = [this, &view] { close(view, Alert::dismissed); };
    add_card(view, card, dismiss);

    // The button count stays 0, so press() refuses every number while a card is on top.
    Sheet sheet{.view = own(view)};
    if (on_close) sheet.listener = [on_close = std::move(on_close)](int /*button*/) { on_close(); };
    // The limit counts only the time that frame() passes on.
    if (card.closes_after) sheet.time_limit = timers_.after(*card.closes_after, dismiss);
    return sheets_.add(std::move(sheet));
}

int Overlay::button_count() { return is_open() ? top()->buttons : 0; }

bool Overlay::press(int button) {
    if (button < 1 || button > button_count()) return false;
    close(*top()->view, button);
    return true;
}

void Overlay::back() {
    if (is_open()) close(*top()->view, Alert::dismissed);
}

engine::Display& Overlay::display() {
    sheets_.for_each([](const auto& /*task*/) {});  // A walk frees the cancelled, and their views with them.
    return display_;
}

void Overlay::frame(engine::Milliseconds elapsed) {
    // The order matters: timers run against the advanced clock, and a card that they close is out
    // of the tree before the frame ends.
    clock_.advance(elapsed);
    timers_.update(elapsed);
    display().end_frame();
}

const Overlay::Sheet* Overlay::top() {
    const Sheet* newest = nullptr;
    // The walk runs from the oldest to the newest, so the last one seen is on top.
    sheets_.for_each([&](const auto& task) { newest = &task.work; });
    return newest;
}

void Overlay::close(const engine::Group& view, int button) {
    sheets_.any_from_newest([&](auto& task) {
        // The sheet is found by its view because it need not be the top one: a card's time may run
        // out beneath a dialog.
        if (task.work.view.get() != &view) return false;
        // Marked before the listener runs, so that the listener finds its own sheet already
        // closed.
        task.active = false;
        if (task.work.listener) events_.guard(engine::Origin::current(), [&] { task.work.listener(button); });
        return true;
    });
}

}  // namespace host
