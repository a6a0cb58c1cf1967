/*
 * Works out, once at construction, where the controls stand in the visible area.
 */
#include "scenes/game/game_layout.hpp"

#include "shell/ui/layout.hpp"

namespace scenes {

GameLayout::GameLayout(shell::Context context) {
    const shell::Layout layout(context);
    const float safe_offset = layout.get_safe_offset(shell::Orientation::portrait);

    visible = layout.visible();
    centre = layout.centre();
    left_column = visible.left + 35;
    right_column = visible.right - 35;
    // With visible.top = 0 and an offset of 20 the top row is at 54, while the bottom row rises by
    // only 10.
    top_row = visible.top + 34 + safe_offset;
    bottom_row = layout.calcYBottom(445) - safe_offset / 2;
    top_adjust = context.settings.showAds == false || !context.settings.ads_black_bar ? -50 : 0;
}

}  // namespace scenes
