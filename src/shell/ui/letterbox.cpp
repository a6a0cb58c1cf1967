/*
 * Compares the visible screen with the design area and paints the difference black on the stage.
 */
#include "shell/ui/letterbox.hpp"

#include "engine/display/rectangle.hpp"
#include "shell/ui/layout.hpp"

namespace shell::lib_overlay {

void draw_letterbox(Context context) {
    using engine::Rect;
    const Rect screen = context.engine.screen().visible;
    const Rect design = Layout(context).design_area();

    // With the screen from -50 to 370 and the design from 0 to 320, the side bars span -50 to 0
    // and 320 to 370.
    for (const Rect& bar : {Rect{screen.left, screen.top, design.left, screen.bottom},
                            Rect{design.right, screen.top, screen.right, screen.bottom},
                            Rect{screen.left, screen.top, screen.right, design.top},
                            Rect{screen.left, design.bottom, screen.right, screen.bottom}}) {
        if (!bar.empty())
            context.engine.stage().add_at<engine::Rectangle>(bar.centre(), bar.size(), engine::black);
    }
}

}  // namespace shell::lib_overlay
