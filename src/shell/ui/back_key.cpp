/*
 * Turns a press of the back key into a call on the current scene, with the menu as the fallback.
 * The result of `key` tells the event system whether the key was dealt with here.
 */
#include "shell/ui/back_key.hpp"

#include "shell/debug/debug_log.hpp"
#include "shell/sound/sound_registry.hpp"

namespace shell {

bool closes_modal_screen(const engine::KeyEvent& event, const engine::System& system) {
    return (system.is_android() && event.keyName == "back") ||
           (system.is_simulator() && event.keyName == "q");
}

BackKey::BackKey(Context context, SoundRegistry& sounds)
    : context_(context),
      sounds_(sounds),
      keys_(
          context.engine.events.listen<engine::KeyEvent>([this](const auto& event) { return key(event); })) {}

bool BackKey::key(const engine::KeyEvent& event) {
    if (KEY_EVENT_BLOCKED) {
        DebugLog(context_, "MAIN", DebugLog::Form::plain)("KEY_EVENT_BLOCKED");
        return false;
    }

    const engine::System& system = context_.engine.system;
    // Windows phones are matched here and not in `closes_modal_screen`, so modal screens that use
    // that function do not react to their back key.
    const bool windows_back = system.info().device == engine::Device::winphone && event.keyName == "back";
    if (!windows_back && !closes_modal_screen(event, system)) return false;
    // The other phases are claimed without acting, so a press and its release cause one sound and
    // one scene change.
    if (event.phase != engine::KeyEvent::Phase::down) return true;

    sounds_.playSound(Sound::button);
    engine::SceneManager& scenes = context_.engine.scenes;
    engine::Scene* const scene = scenes.current_scene();
    if (scene == nullptr || !scene->onBackButtonPressed()) scenes.go_to("menu", {.time = 200ms});
    return true;
}

}  // namespace shell
