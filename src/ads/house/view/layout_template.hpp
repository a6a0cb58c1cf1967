#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/colour.hpp"
#include "engine/core/geometry.hpp"
#include "engine/data/json_fwd.hpp"

namespace ads::house {

/// No number of a template lies further from 0, so that nothing made of them can overflow.
inline constexpr float measure_limit = 10'000;

/// Where an item goes along one axis.
struct AxisRule {
    float at = 0;  ///< Of a fixed item.
    std::optional<float> anchor;
    bool to_start = false;  ///< Pinned to the left or the top of its block.
    bool to_end = false;
    float align = 0.5F;
    float offset = 0;
};

struct Placement {
    enum class Position { fixed, relative, unmoved };

    Position position = Position::fixed;
    AxisRule x;
    AxisRule y;
    std::optional<std::size_t> block;  ///< From 0.
    bool block_align = false;
    bool align_in_space =
        false;  ///< Aligns the item's bounds in the free space, not its centre in the block.
    bool fix_coords = false;
};

/// The fill effects, and the display properties that a template may set once an item is placed.
struct Look {
    std::optional<engine::Size> blur;
    std::optional<std::array<engine::Point, 4>> corner_offsets;

    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> rotation;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> alpha;
    std::optional<float> anchor_x;
    std::optional<float> anchor_y;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<bool> visible;
    std::optional<bool> hit_testable;
    std::optional<engine::Colour> color;
};

struct BadgeStyle {
    float item_width = 205;
    float stars_min_x = 7;
    float stars_max_x = 74;
    float stars_scale = 0.695F;
    float text_min_x = 81;
    float text_offset_x = 14;
    float text_offset_y = 3;
    float font_size = 15;
    engine::Colour font_color = engine::rgb(191, 191, 191);
};

struct LayoutItem {
    enum class Type { image, rect, rating, control, unknown };
    enum class Registry { layers, groups, items, unknown };
    enum class TouchId { close, action, block, other };

    std::string name;
    double z = 1;
    Type type = Type::image;

    std::string layer;
    engine::Point layer_offset;
    std::string group;  ///< Empty for none.
    engine::Point group_offset;

    std::optional<std::string> asset;
    std::optional<float> w;  ///< The view's, when not given.
    std::optional<float> h;
    engine::Colour color = engine::white;
    BadgeStyle badge;
    Registry object = Registry::unknown;  ///< A control makes nothing, and works on `object_id` of this.
    std::optional<std::string> object_id;

    Placement placement;
    std::optional<TouchId> touch_id;
    Look look;
    bool pulses = false;
};

struct LayoutTemplate {
    enum class Type { portrait, landscape, unknown };

    Type type = Type::portrait;
    std::vector<float> blocks;  ///< Heights, or widths in landscape. One that is not positive takes the rest.
    std::vector<LayoutItem> items;  ///< In drawing order.
};

/// None for a template without a layout. A value that makes no sense counts as absent.
std::optional<LayoutTemplate> read_layout_template(const engine::Json& record);

}  // namespace ads::house
