/*
 * Shows the closing dialog and holds back its button while an interstitial is expected. The ad's
 * close event reveals the button, and a timer does the same if that event is late. Without an ad
 * the dialog sends the close event itself, so both cases go through one listener. A tap and the
 * back button both end in the same finish step.
 */
#include "scenes/game/dialogs/end_game_dialog.hpp"

#include "ads/ad_events.hpp"
#include "ads/placements.hpp"
#include "scenes/game/game_log.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr std::string_view hook_name = "minigame_finished";
constexpr engine::Milliseconds delay_before_ad = 1s;
constexpr engine::Milliseconds longest_wait = 6s;

}  // namespace

EndGameDialog::EndGameDialog(engine::Group& parent, const GameServices& services, Action on_ok)
    : GameDialog(parent, services, {"images/interface/title_finished.png", {183, 28}, -45}),
      on_ok_(std::move(on_ok)) {
    new_toggle_button("button", "button_ok", 0, [this] { finish(); });
    // Must be registered before the check below, which may send this very event at once; otherwise
    // the button would miss its pop-in.
    listen<ads::interstitialClose>([this](const auto& /*closed*/) {
        game_log(context())("-- onInterstitialClose {:-<87}", "");
        show_game_over_buttons(true);
    });

    if (services_.lib_ads.check_will_show_interstitial(hook_name)) {
        wait_for_interstitial();
    } else {
        context().engine.events.send(ads::interstitialClose{});
    }
}

void EndGameDialog::onBackButtonPressed() {
    press("button", [this] { finish(); });
}

void EndGameDialog::wait_for_interstitial() {
    game_log(context())("check SUCCESS");
    show_game_over_buttons(false);

    engine::Timers& clock = context().engine.timers;
    timers["show_interstitial"] =
        clock.after(delay_before_ad, [this] { services_.lib_ads.show_interstitial(hook_name); });
    // A fallback counted from now, not from the ad's start: the ad is requested after 1s, so its
    // close event has about 5s more before the button appears anyway.
    timers["show_game_over_buttons"] = clock.after(longest_wait, [this] { show_game_over_buttons(true); });
}

void EndGameDialog::show_game_over_buttons(bool show) {
    if (is_answered())
        return;  // Popping in would replace the press bounce, and the dialog would never close.
    game_log(context())("show_game_over_buttons {}", show);

    Entry& button = items.at("button");
    button.node->visible = show;
    if (!show) return;

    // Once the button is shown, the fallback must not fire and restart the pop-in.
    cancel_timer("show_game_over_buttons");
    // Starts almost invisible, so that the bounce makes the button grow to 1.1, dip to 0.95 and
    // settle at 1.
    button.node->set_scale(0.0001F);
    button.bounce = shell::ui_effects::bounce(context(), *button.node,
                                              {.times = {100ms, 50ms, 50ms}, .scales = {1.1F, 0.95F, 1}});
}

// The callback is handed over to run as part of the closing, not called here directly.
void EndGameDialog::finish() { destroy_after(on_ok_); }

}  // namespace scenes
