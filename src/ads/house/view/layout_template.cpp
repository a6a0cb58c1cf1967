/*
 * Turns the JSON record of a house ad into plain structs that hold its blocks and its items. The
 * reading goes from the layout to each item, and from there to small readers for its placement,
 * look and badge, each of which returns a finished value. Nothing is reported as wrong: a value
 * that cannot be read becomes an empty optional or a default, so one bad entry does not cost the
 * whole template. The readers share no state, and the items are sorted once, after the last of
 * them is read.
 */
#include "ads/house/view/layout_template.hpp"

#include <initializer_list>
#include <tuple>

#include "ads/house/creative.hpp"
#include "engine/data/json.hpp"

namespace ads::house {
namespace {

namespace json = engine::json;
using engine::Json;
using json::field;

constexpr float default_blur = 64;
constexpr float largest_blur = 512;

// Clamps instead of rejecting, so 25000 is read as 10000, while a value that is no number gives
// nothing. The clamp works on the double before the cast, because a huge double may not fit into a
// float.
std::optional<float> measure(const Json& value) {
    const auto number = json::number(value);
    if (!number) return std::nullopt;
    return static_cast<float>(std::clamp<double>(*number, -measure_limit, measure_limit));
}

std::optional<float> measure(const Json& record, std::string_view key) { return measure(field(record, key)); }

bool flag(const Json& record, std::string_view key) { return json::is_set(field(record, key)); }

engine::Point point(const Json& record, std::string_view x, std::string_view y) {
    return {measure(record, x).value_or(0), measure(record, y).value_or(0)};
}

// Fewer than three parts make no colour at all, but a missing fourth part means opaque. A part
// that is no number counts as 1, and the rest are cut to the range from 0 to 1: [0.2, 2, "x"]
// gives 0.2, 1, 1, 1.
std::optional<engine::Colour> colour(const Json& list) {
    if (!list.is_array() || list.size() < 3) return std::nullopt;
    const auto component = [&list](std::size_t i) {
        return i < list.size() ? std::clamp(measure(list[i]).value_or(1), 0.0F, 1.0F) : 1;
    };
    return engine::Colour{component(0), component(1), component(2), component(3)};
}

/// `names` are those of the enumerators in order, the default first; any other name gives the one after them.
template <class Enum>
Enum choice(const Json& record, std::string_view key, std::initializer_list<std::string_view> names) {
    // The position in the list is cast straight to the enumerator, so each list must keep the
    // order of its enum, and the enum needs one enumerator more than the list. With four item
    // types listed, "rating" gives 2 and an unlisted "video" gives 4, which is Type::unknown.
    const auto name = text_if_set(record, key);
    return static_cast<Enum>(name ? std::ranges::find(names, *name) - names.begin() : 0);
}

// The two edge flags have names of their own, while the other keys are built from the letter of
// the axis: for "x" these are "anchor_x", "align_x" and "offset_x".
AxisRule read_axis(const Json& item, const std::string& axis, const char* start, const char* end) {
    return {
        .at = measure(item, axis).value_or(0),
        .anchor = measure(item, "anchor_" + axis),
        .to_start = flag(item, start),
        .to_end = flag(item, end),
        .align = measure(item, "align_" + axis).value_or(AxisRule{}.align),
        .offset = measure(item, "offset_" + axis).value_or(0),
    };
}

Placement read_placement(const Json& item) {
    // Templates count blocks from 1 and Placement counts from 0, so 2 becomes index 1. Zero, a
    // negative number or a fraction such as 1.5 names no block; the test for at least 1 also keeps
    // the subtraction from wrapping round.
    const float block = measure(item, "block").value_or(0);
    const bool names_a_block = block >= 1 && block == std::floor(block);
    return {
        .position = choice<Placement::Position>(item, "position", {"fixed", "relative"}),
        .x = read_axis(item, "x", "left", "right"),
        .y = read_axis(item, "y", "top", "bottom"),
        .block = names_a_block ? std::optional(static_cast<std::size_t>(block) - 1) : std::nullopt,
        .block_align = flag(item, "block_align"),
        .align_in_space = text_if_set(item, "align_mode") == "space",
        .fix_coords = flag(item, "fix_coords"),
    };
}

// No size gives 64, a negative one gives 0, and 2000 is cut to 512.
float blur_size(std::optional<float> given) {
    return std::clamp(given.value_or(default_blur), 0.0F, largest_blur);
}

// An effect with another name leaves the look as it was.
void read_effect(const Json& effect, Look& look) {
    const auto name = text_if_set(effect, "name");
    const Json& params = field(effect, "params");
    if (name == "gaussian_blur") {
        const auto along = [&params](const char* axis) {
            // The size of the axis itself goes before the shared one: a shared 20 with a
            // horizontal 8 blurs by 8 across and 20 down.
            const auto own = measure(field(params, axis), "size");
            return blur_size(own ? own : measure(params, "size"));
        };
        look.blur = {along("horizontal"), along("vertical")};
    } else if (name == "quad_distortion") {
        const auto at = [&params](const char* corner) { return point(field(params, corner), "x", "y"); };
        // The corners run clockwise from the top left, and users of the array depend on that
        // order. A corner that is not given stays where it is, with an offset of 0.
        look.corner_offsets = {at("top_left"), at("top_right"), at("bottom_right"), at("bottom_left")};
    }
}

Look read_look(const Json& item) {
    const Json& custom = field(item, "custom_params");
    // The properties stay optional so that one left out can be told from one set to 0, as with
    // alpha.
    Look look{
        .x = measure(custom, "x"),
        .y = measure(custom, "y"),
        .rotation = measure(custom, "rotation"),
        .xScale = measure(custom, "xScale"),
        .yScale = measure(custom, "yScale"),
        .alpha = measure(custom, "alpha"),
        .anchor_x = measure(custom, "anchor_x"),
        .anchor_y = measure(custom, "anchor_y"),
        .width = measure(custom, "width"),
        .height = measure(custom, "height"),
        .visible = json::boolean(field(custom, "visible")),
        .hit_testable = json::boolean(field(custom, "hit_testable")),
        .color = colour(field(custom, "color")),
    };
    // The short form wins: when "blur" is set, "effect" is not read, so a distortion given beside
    // it is dropped. A set "blur" that holds no number gets the default size.
    if (flag(item, "blur")) {
        const float size = blur_size(measure(item, "blur"));
        look.blur = {size, size};
    } else {
        read_effect(field(item, "effect"), look);
    }
    return look;
}

// Each field falls back on its own to the default in BadgeStyle, so a template may change a single
// measure. This is read for items of every type, not only for ratings.
BadgeStyle read_badge(const Json& item) {
    const BadgeStyle usual;
    return {
        .item_width = measure(item, "item_width").value_or(usual.item_width),
        .stars_min_x = measure(item, "stars_min_x").value_or(usual.stars_min_x),
        .stars_max_x = measure(item, "stars_max_x").value_or(usual.stars_max_x),
        .stars_scale = measure(item, "stars_scale").value_or(usual.stars_scale),
        .text_min_x = measure(item, "text_min_x").value_or(usual.text_min_x),
        .text_offset_x = measure(item, "text_offset_x").value_or(usual.text_offset_x),
        .text_offset_y = measure(item, "text_offset_y").value_or(usual.text_offset_y),
        .font_size = measure(item, "font_size").value_or(usual.font_size),
        .font_color = colour(field(item, "font_color")).value_or(usual.font_color),
    };
}

LayoutItem read_item(const std::string& key, const Json& record, const Json& all_items) {
    using Item = LayoutItem;
    Item item{
        .name = text_if_set(record, "name").value_or(key),
        .z = json::number(field(record, "z")).value_or(1),
        .type = choice<Item::Type>(record, "type", {"image", "rect", "rating", "control"}),
        .layer = text_if_set(record, "layer").value_or("main"),
        .layer_offset = point(record, "layer_x", "layer_y"),
        .group = text_if_set(record, "group").value_or(""),
        .group_offset = point(record, "group_x", "group_y"),
        .asset = text_if_set(record, "asset"),
        .w = measure(record, "w"),
        .h = measure(record, "h"),
        .color = colour(field(record, "color")).value_or(engine::white),
        .badge = read_badge(record),
        .object_id = text_if_set(record, "object_id"),
        .placement = read_placement(record),
        .look = read_look(record),
    };
    // An absent name would make choice return the first enumerator. Without this test an item that
    // names no registry would point at the layers instead of staying unknown.
    if (flag(record, "object")) {
        item.object = choice<Item::Registry>(record, "object", {"layers", "groups", "items"});
    }
    // Tested for the same reason: an item without the key must carry no touch at all, and not the
    // first one, close.
    if (flag(record, "touch_id")) {
        item.touch_id = choice<Item::TouchId>(record, "touch_id", {"close", "action", "block"});
    }
    // Inside a group the coordinates are taken as given, whatever "position" says. Controls are
    // left out because they work on an object made elsewhere, so their own rule, even unmoved, has
    // to survive.
    if (!item.group.empty() && item.type != Item::Type::control) {
        item.placement.position = Placement::Position::fixed;
    }
    // The wish for a pulse stands with the item whose key is this one's asset.
    item.pulses = item.asset && field(field(all_items, *item.asset), "animate") == 1;
    return item;
}

}  // namespace

std::optional<LayoutTemplate> read_layout_template(const Json& record) {
    const Json& layout = field(record, "layout");
    if (!layout.is_structured()) return std::nullopt;

    LayoutTemplate read{.type = choice<LayoutTemplate::Type>(layout, "type", {"portrait", "landscape"})};
    if (const Json& blocks = field(layout, "blocks"); blocks.is_array()) {
        const char* const side = read.type == LayoutTemplate::Type::landscape ? "w" : "h";
        // An entry that cannot be read is kept as 0 and not skipped, because items refer to blocks
        // by number and a gap would shift the later ones.
        for (const Json& block : blocks) read.blocks.push_back(measure(block, side).value_or(0));
    }

    const Json& items = field(layout, "items");
    for (const auto& [key, item] : items.items()) {
        if (item.is_structured()) read.items.push_back(read_item(key, item, items));
    }
    // The name settles equal z, so the drawing order does not depend on the order of the record.
    // Items b and a with z 1 and c with z 0.5 come out as c, a, b.
    std::ranges::sort(read.items, {}, [](const LayoutItem& item) { return std::tie(item.z, item.name); });
    return read;
}

}  // namespace ads::house
