#pragma once

#include <string_view>

#include "shell/context.hpp"

namespace shell {

enum class Orientation { portrait, landscape };

/// Places things against the edges of the screen. The artwork covers only the design area, so those
/// edges never lie outside it. Cheap to make.
class Layout {
public:
    explicit Layout(Context context) : context_(context) {}

    /// What the artwork covers, centred on the content area.
    engine::Rect design_area() const;

    /// The part of the screen that lies inside the design area. Its top left is the screen origin.
    engine::Rect visible() const { return screen().visible.intersected(design_area()); }
    engine::Point centre() const { return screen().centre(); }
    Orientation orientation() const;

    /// A y measured down from the visible top edge, or from the banner there.
    float calcY(float y) const;

    /// A y of the content area that keeps its distance from the visible bottom edge.
    float calcYBottom(float y) const { return y - visible().top; }

    /// The larger inset at the top and bottom for a portrait screen, else at the sides.
    float get_safe_offset(Orientation orientation = Orientation::landscape) const;
    float get_left_safe_offset() const { return std::max(screen().safe_insets.left, 0.0F); }
    float get_right_safe_offset() const { return std::max(screen().safe_insets.right, 0.0F); }
    float get_safe_width() const { return visible().width() - 2 * get_safe_offset(); }
    float get_safe_origin() const { return visible().left + get_safe_offset(); }

    struct Suffix {
        std::string_view suffix;
        float multiplier;
        float scale;
    };
    Suffix getSuffix() const;

private:
    const engine::Screen& screen() const { return context_.engine.screen(); }

    Context context_;
};

/// Scales a node down, on both axes, when it is wider than `width`.
void set_max_width(engine::Node& node, float width);

}  // namespace shell
