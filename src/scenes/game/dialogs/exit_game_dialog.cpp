#include "scenes/game/dialogs/exit_game_dialog.hpp"

#include "ads/placements.hpp"

namespace scenes {
namespace {

constexpr std::string_view hook_name = "minigame_exit";

}  // namespace

ExitGameDialog::ExitGameDialog(engine::Group& parent, const GameServices& services, Result on_result)
    : GameDialog(parent, services, {"images/interface/title_quit.png", {180, 55}, -40}),
      on_result_(std::move(on_result)) {
    new_toggle_button("cancel_button", "button_x", -45, [this] { answer(false); });
    new_toggle_button("confirm_button", "button_ok", 45, [this] { answer(true); });
    black_.on_touch([this](const engine::Touch& touch) {
        if (touch.began()) black_.take_focus();
        if (!touch.is_over() || !black_.has_focus() || is_answered()) return true;
        black_.hold_spot();  // What it uncovers, a way forward say, must not take a second tap.
        answer(false);
        return true;
    });
}

void ExitGameDialog::onBackButtonPressed() {
    press("cancel_button", [this] { answer(false); });
}

// The result destroys the dialog, so the ad is asked for with what was taken from it before.
void ExitGameDialog::answer(bool confirmed) {
    destroy_after([result = on_result_, services = services_, confirmed] {
        result(confirmed);
        if (!confirmed || !services.lib_ads.check_will_show_interstitial(hook_name)) return;
        services.lib_ads.show_interstitial(hook_name);
        services.notifications_init_blocked = true;  // The menu must not put a question over the ad.
    });
}

}  // namespace scenes
