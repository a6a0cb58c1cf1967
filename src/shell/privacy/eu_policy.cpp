/*
 * Shows an alert about device identifiers for as long as a small saved record says it is due.
 * `show` reads the record and picks the wording, and `answered` writes the record when the user
 * closes the alert.
 */
#include "shell/privacy/eu_policy.hpp"

#include "shell/storage/record_file.hpp"
#include "shell/system/system_ui.hpp"

namespace shell {
namespace {

constexpr const char* file_name = "eu_policy.data";
constexpr const char* due_key = "is_first_run";
constexpr int close_button = 1;
constexpr int details_button = 2;

constexpr const char* message_for_children =
    "We use device identifiers to deliver ads. We also share such identifiers and other information from "
    "your device with our advertising partners.";
constexpr const char* full_message =
    "We use device identifiers to personalise content and ads, to provide social media features and to "
    "analyse our traffic. We also share such identifiers and other information from your device with our "
    "social media, advertising and analytics partners.";

}  // namespace

bool EuPolicy::load_eu_privacy() const {
    const std::optional<load_save::Record> record = load_save::Load(context_.engine, file_name);
    // A missing record or a missing key counts as 1, so a new user gets the notice.
    return !record || load_save::number(*record, due_key).value_or(1) == 1;
}

void EuPolicy::show() {
    if (!load_eu_privacy()) return;
    debug_("showing the notice");
    const char* const message = context_.settings.coppa ? message_for_children : full_message;
    // The titles must stay in the order of the button numbers above: closing is 1, details is 2.
    alert_ = system_ui_.show_alert({"Notice", message, {"Close message", "See details"}},
                                   [this](int button) { answered(button); });
}

void EuPolicy::answered(int button) {
    if (button == close_button) {
        // Only closing stores 0 and ends the notice. Opening the details saves nothing, so the
        // next `show` brings it back.
        load_save::Save(context_.engine, {{due_key, 0.0}}, file_name);
    } else if (button == details_button) {
        context_.engine.native.open_url(context_.settings.secure_endpoint("/eu-policy.shtml"));
    }
}

}  // namespace shell
