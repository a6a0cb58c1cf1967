/*
 * Hides the system bars at construction and again whenever `setAndroidSystemUiVisibility` is sent.
 * Resumes and answered alerts send that same event, so the later calls all pass through one
 * listener.
 */
#include "shell/system/system_ui.hpp"

namespace shell {

SystemUi::SystemUi(Context context) : context_(context), debug_(context, "LIB_SYSTEM_UI") {
    const engine::System& system = context.engine.system;
    // Below the configured level both subscriptions stay empty, and `show_alert` reads an empty
    // `requests_` as a sign that no bars need hiding.
    if (!system.is_android_from(context.settings.lib_system_ui_min_api)) return;

    engine::Events& events = context.engine.events;
    requests_ = events.listen<setAndroidSystemUiVisibility>([this](const auto&) { hide_system_bars(); });
    resumes_ = events.listen<engine::SystemEvent>([&events](const auto& event) {
        if (event.type == engine::SystemEvent::Type::applicationResume)
            events.send(setAndroidSystemUiVisibility{});
    });
    hide_system_bars();
}

engine::Request SystemUi::show_alert(engine::Alert alert, engine::Alert::Listener listener) {
    return context_.engine.native.show_alert(
        std::move(alert), [this, listener = std::move(listener)](int button) {
            // The caller's listener runs first, so the bars are hidden after its work is done.
            if (listener) listener(button);
            if (requests_) context_.engine.events.send(setAndroidSystemUiVisibility{});
        });
}

void SystemUi::hide_system_bars() const {
    constexpr std::string_view mode = "immersiveSticky";
    debug_("setAndroidSystemUiVisibility: {}", mode);
    context_.engine.native.set_android_system_ui_visibility(mode);
}

}  // namespace shell
