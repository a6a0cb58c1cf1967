/*
 * Puts the home button in the top right corner and, except on Windows, the photo button in the top
 * left. The home button is made in the initialiser list, so it exists on each platform, and
 * GameScene can press it for the back button.
 */
#include "scenes/game/final_buttons.hpp"

#include "scenes/game/round_button.hpp"

namespace scenes {

FinalButtons::FinalButtons(engine::Group& parent, const GameServices& services, const GameLayout& layout,
                           const Actions& actions)
    : Group(parent),
      button_home(add_round_button(*this, services.sounds, "button_home_1",
                                   {layout.right_column, layout.top_row}, actions.finish)) {
    if (services.context.settings.targetPlatform == shell::Target::windows) return;
    add_round_button(*this, services.sounds, "button_photo_1", {layout.left_column, layout.top_row},
                     actions.take_photo);
}

}  // namespace scenes
