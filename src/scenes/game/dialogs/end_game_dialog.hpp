#pragma once

#include "scenes/game/dialogs/game_dialog.hpp"

namespace scenes {

/// Ends a finished play. When an interstitial is due, its one button waits until that has closed.
class EndGameDialog final : public GameDialog {
public:
    /// `on_ok` may destroy the dialog, which goes after it in any case.
    EndGameDialog(engine::Group& parent, const GameServices& services, Action on_ok = {});

    void onBackButtonPressed() override;

private:
    void wait_for_interstitial();
    void show_game_over_buttons(bool show);
    void finish();

    Action on_ok_;
};

}  // namespace scenes
