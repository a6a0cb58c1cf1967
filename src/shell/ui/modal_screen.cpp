/*
 * Blocks the shared back key from construction until removal, and passes the screen's key events
 * to one free function, which leaves the reaction to the derived class.
 */
#include "shell/ui/modal_screen.hpp"

#include "shell/ui/back_key.hpp"

namespace shell {

ModalScreen::ModalScreen(engine::Group& parent, Context context, BackKey& back_key, DebugLog debug)
    : ManagedObject(parent, context), debug_(std::move(debug)), back_key_(back_key) {
    back_key_.KEY_EVENT_BLOCKED = true;
    listen<engine::KeyEvent>([this](const auto& event) { return key(event); });
}

bool ModalScreen::key(const engine::KeyEvent& event) {
    return handle_modal_key(event, context().engine.system, debug_, [this] { on_back_key(); });
}

void ModalScreen::on_remove() {
    back_key_.KEY_EVENT_BLOCKED = false;
    ManagedObject::on_remove();
}

bool handle_modal_key(const engine::KeyEvent& event, const engine::System& system, const DebugLog& debug,
                      const std::function<void()>& close) {
    const bool down = event.phase == engine::KeyEvent::Phase::down;
    debug("key pressed - phase: {}, keyName: {}", down ? "down" : "up", event.keyName);
    if (!closes_modal_screen(event, system)) return false;
    // The release is consumed below as well but closes nothing, so one press and its release run
    // `close` once.
    if (down) close();
    return true;
}

}  // namespace shell
