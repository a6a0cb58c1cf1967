#pragma once

#include "scenes/game/dialogs/game_dialog.hpp"

namespace scenes {

/// Asks whether to give up a play. A tap beside the frame says no.
class ExitGameDialog final : public GameDialog {
public:
    using Result = std::function<void(bool confirmed)>;

    /// `on_result` may destroy the dialog, which goes after it in any case.
    ExitGameDialog(engine::Group& parent, const GameServices& services, Result on_result);

    void onBackButtonPressed() override;

private:
    void answer(bool confirmed);

    Result on_result_;
};

}  // namespace scenes
