#pragma once

#include <functional>

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "shell/context.hpp"

namespace scenes {

/// A translucent strip across the screen, and a row of buttons that scrolls over it.
class Bar {
public:
    /// How much larger a selected entry is drawn.
    static constexpr float selected_scale = 1.2F;

    Bar(engine::Group& strip_layer, engine::Group& row_layer, const engine::Rect& area,
        engine::Colour colour);

    engine::Group& row() const { return menu_->content(); }

    /// A picture at half the bar's height.
    engine::Image& add_picture(float x, const engine::File& file, float side);

    /// A picture that is picked when a touch ends on it, unless the finger goes sideways and scrolls the row.
    engine::Image& add_button(float x, const engine::File& file, float side, std::function<void()> on_pick);

    /// Moves a row that leaves room to spare to the middle.
    void centre_row();

    /// Grows a picture from nothing after `delay`, past `peak` and `dip` to its own size.
    static void pop_in(shell::Context context, engine::Image& picture, engine::Milliseconds delay, float peak,
                       float dip);

private:
    engine::Owned<engine::Rectangle> selector_;
    engine::Owned<engine::ScrollView> menu_;
};

}  // namespace scenes
