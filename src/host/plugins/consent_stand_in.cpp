/*
 * Asks the user for consent in a dialog and answers questions about it from accepted_, which is
 * empty until a button is pressed. display_consent() fills it and the question methods read it.
 * init() only reports success after 100 ms, and the others do not depend on it.
 */
#include "host/plugins/consent_stand_in.hpp"

#include "engine/data/json.hpp"
#include "engine/engine.hpp"
#include "host/overlay/overlay.hpp"

namespace host {

void ConsentStandIn::set_debug_mode(bool debug) { record("set_debug_mode", debug); }

engine::Request ConsentStandIn::init(const Options& options, Listener listener) {
    record("init", {{"app_key", options.app_key}, {"fullscreen", options.fullscreen}});
    return engine().timers.after(100ms, [listener = std::move(listener)] { listener("success"); });
}

bool ConsentStandIn::is_subject_to_gdpr() {
    record("is_subject_to_gdpr");
    return true;
}

void ConsentStandIn::display_consent(bool force) {
    force ? record("display_consent", true) : record("display_consent");
    // accepted_ is tested for holding an answer, not for its value: after a refusal too, only
    // force asks again.
    if (form_ || (accepted_ && !force)) return;

    constexpr int accept = 1;
    const engine::Alert form{
        "Your privacy",
        "May this app and its partners use data about this device to choose ads and to measure them?",
        {"Accept", "Refuse"}};
    form_ = overlay().show_dialog(form, [this](int button) {
        // Accept is button 1 and stores true, and any other button stores false; dismissing keeps
        // the earlier answer, or none.
        if (button != engine::Alert::dismissed) accepted_ = button == accept;
    });
}

std::optional<bool> ConsentStandIn::consent_given() {
    record("consent_given");
    // An empty accepted_ compares unequal to true, so this gives false and not nullopt.
    return accepted_ == true;
}

std::optional<bool> ConsentStandIn::all_consents_accepted() {
    record("all_consents_accepted");
    return accepted_ == true;
}

std::optional<ConsentStandIn::Names> ConsentStandIn::get_all_consentables() {
    record("get_all_consentables");
    return Names{"advertising", "measurement"};
}

std::optional<ConsentStandIn::Names> ConsentStandIn::get_all_extra_vendors() {
    record("get_all_extra_vendors");
    return Names{};
}

}  // namespace host
