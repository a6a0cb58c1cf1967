/*
 * Decides when to ask for a rating, shows the alert and stores the answer. The stored choice and
 * time feed the next decision, so each recorded answer restarts the wait.
 */
#include "shell/system/rate_dialog.hpp"

#include "shell/storage/session.hpp"
#include "shell/system/system_ui.hpp"
#include "shell/util/time.hpp"

namespace shell {
namespace {

using Choice = RateStore::Choice;

constexpr double seconds_a_day = 86400;
// Buttons count from 1, in the order of the labels given to `show_alert`.
constexpr int rate_button = 1;
constexpr int later_button = 2;

}  // namespace

bool RateDialog::rateDialog() {
    const Settings& settings = context_.settings;
    database_.create();
    if (!showRateDialog || !settings.rateDialog) return false;

    const auto [choice, time] = database_.getRateDialog();
    const auto waited = static_cast<double>(time_since(time, context_.engine.system).count());
    // The first-run rule is tried first and is spent when it fires. Otherwise the wait decides: 3
    // days need 259200 seconds since the stored time.
    const bool is_due = first_run_rule_fires() || waited >= seconds_a_day * settings.rate_after_days;
    if (choice != Choice::ask_when_due || !is_due) return false;

    alert_ = system_ui_.show_alert(
        {settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}},
        [this](int button) { answered(button); });
    return true;
}

bool RateDialog::first_run_rule_fires() {
    const std::optional<double> delay = context_.settings.rate_after_first_run;
    if (!delay || session_.first_day_rate == 1 || !session_.first_run) return false;
    if (static_cast<double>(session_.seconds_since_first_run()) <= *delay) return false;

    // Marked before the alert goes up, so a later call skips this rule even if nobody answered.
    session_.first_day_rate = 1;
    session_.saveSession();
    return true;
}

void RateDialog::answered(int button) {
    const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
    if (button == rate_button) {
        context_.engine.native.open_url(context_.settings.ReviewURL);
        database_.setRateDialog(Choice::rated, now);
    } else if (button == later_button) {
        database_.setRateDialog(Choice::ask_when_due, now);
    }
}

}  // namespace shell
