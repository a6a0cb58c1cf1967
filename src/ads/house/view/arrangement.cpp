#include "ads/house/view/arrangement.hpp"

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"

namespace ads::house {
namespace {

using engine::Node;
using engine::Point;
using engine::Rect;

/// Lets one piece of code serve both directions.
struct Axis {
    float Node::* position;
    float Point::* coordinate;
    float Rect::* start;
    float Rect::* end;
    AxisRule Placement::* rule;

    float length(const Rect& rect) const { return rect.*end - rect.*start; }
};

constexpr Axis horizontal{&Node::x, &Point::x, &Rect::left, &Rect::right, &Placement::x};
constexpr Axis vertical{&Node::y, &Point::y, &Rect::top, &Rect::bottom, &Placement::y};
constexpr std::array axes{horizontal, vertical};

void put(Node& node, const Axis& axis, float position, float anchor) {
    node.*axis.position = position;
    node.anchor.*axis.coordinate = anchor;
}

/// Without an edge it goes to the view's centre line, whatever the block.
void pin(Node& node, const Axis& axis, const AxisRule& rule, const Rect& block) {
    if (rule.to_start) {
        put(node, axis, block.*axis.start, rule.anchor.value_or(0));
    } else if (rule.to_end) {
        put(node, axis, block.*axis.end, rule.anchor.value_or(1));
    } else {
        put(node, axis, 0, rule.anchor.value_or(0.5F));
    }
}

void align(Node& node, const Axis& axis, const Placement& placement, const Rect& block) {
    const Rect bounds = node.bounds_under(node.to_parent());
    const float taken = placement.align_in_space ? axis.length(bounds) : 0;
    const float free = std::max(axis.length(block) - taken, 0.0F);
    const float centre = block.*axis.start + taken / 2 + free * (placement.*axis.rule).align;
    node.*axis.position += centre - bounds.centre().*axis.coordinate;
}

template <class T>
void set_if_given(T& property, const std::optional<T>& value) {
    if (value) property = *value;
}

}  // namespace

Arrangement::Arrangement(const LayoutTemplate& layout, engine::Size view) : view_(Rect::around({}, view)) {
    if (layout.type == LayoutTemplate::Type::unknown) return;

    const Axis& axis = layout.type == LayoutTemplate::Type::landscape ? horizontal : vertical;
    Rect rest = view_;
    for (const float length : layout.blocks) {
        Rect& block = blocks_.emplace_back(rest);
        if (length <= 0 || length >= axis.length(rest)) break;
        rest.*axis.start += length;
        block.*axis.end = rest.*axis.start;
    }
}

void Arrangement::place(Node& node, const Placement& placement) const {
    if (placement.position == Placement::Position::relative) place_in_block(node, placement);

    for (const Axis& axis : axes) {
        const AxisRule& rule = placement.*axis.rule;
        if (placement.position == Placement::Position::fixed)
            put(node, axis, rule.at, rule.anchor.value_or(0.5F));
        node.*axis.position += rule.offset;
    }
    if (placement.fix_coords) keep_in_view(node);
}

void Arrangement::place_in_block(Node& node, const Placement& placement) const {
    const Rect& block =
        placement.block && *placement.block < blocks_.size() ? blocks_[*placement.block] : view_;
    const bool aligned = placement.block_align || dynamic_cast<engine::Group*>(&node) != nullptr;
    for (const Axis& axis : axes) {
        aligned ? align(node, axis, placement, block) : pin(node, axis, placement.*axis.rule, block);
    }
}

void Arrangement::keep_in_view(Node& node) const {
    const Rect bounds = node.bounds();
    for (const Axis& axis : axes) {
        const float before = view_.*axis.start - bounds.*axis.start;
        const float beyond = bounds.*axis.end - view_.*axis.end;
        const float moved = node.*axis.position + (before > 0 ? before : -std::max(beyond, 0.0F));
        // In a scaled layer the move overshoots, and control after control would carry it to infinity.
        node.*axis.position = std::clamp(moved, -measure_limit, measure_limit);
    }
}

void apply_look(Node& node, const Look& look) {
    set_if_given(node.x, look.x);
    set_if_given(node.y, look.y);
    set_if_given(node.rotation, look.rotation);
    set_if_given(node.xScale, look.xScale);
    set_if_given(node.yScale, look.yScale);
    set_if_given(node.alpha, look.alpha);
    set_if_given(node.anchor.x, look.anchor_x);
    set_if_given(node.anchor.y, look.anchor_y);
    set_if_given(node.visible, look.visible);
    set_if_given(node.hit_testable, look.hit_testable);

    if (auto* const shape = dynamic_cast<engine::Shape*>(&node)) {
        set_if_given(shape->size.width, look.width);
        set_if_given(shape->size.height, look.height);
        set_if_given(shape->fill, look.color);
        set_if_given(shape->corner_offsets, look.corner_offsets);
    }
    // A rectangle's plain fill would look the same blurred.
    if (auto* const image = dynamic_cast<engine::Image*>(&node); image != nullptr && look.blur) {
        image->blur(*look.blur);
    }
}

}  // namespace ads::house
