/*
 * Passes the address along by value through two callbacks, so that it outlives the call that
 * started the visit.
 */
#include "shell/privacy/privacy_link.hpp"

#include "shell/privacy/parental_gate.hpp"
#include "shell/system/system_ui.hpp"

namespace shell {

void PrivacyLink::follow(std::string url) {
    gate_.show_dialog({.success_callback = [this, url = std::move(url)] { confirm(url); }});
}

void PrivacyLink::confirm(const std::string& url) {
    // Buttons count from one in the order listed.
    constexpr int yes = 2;
    alert_ = system_ui_.show_alert(
        {"Confirm", "Would you like to visit our Privacy Policy webpage?", {"No", "Yes"}},
        [this, url](int button) {
            if (button == yes) context_.engine.native.open_url(url);
        });
}

}  // namespace shell
