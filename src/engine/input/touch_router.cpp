#include "engine/input/touch_router.hpp"

#include <algorithm>

#include "engine/display/group.hpp"

namespace engine {
namespace {

bool holds(const Group& group, const Node* node) {
    return node != nullptr && (node->parent() == &group || holds(group, node->parent()));
}

}  // namespace

void TouchRouter::deliver(Touch::Phase phase, Point at) {
    if (phase == Touch::Phase::began) {
        cancel();
        release_focus();
        if (hold_.holds(at)) return;
        start_ = at;
    }
    if (!start_) return;
    last_ = at;

    const Touch touch{phase, at, *start_};
    const bool was_focused = focus_.has_value();
    route(touch);

    if (touch.is_over()) {
        start_.reset();
        release_focus();
        hold_.touch_over();
    }
    if (touch.is_over() || (focus_ && !was_focused)) events_.send(TouchLost{});
}

void TouchRouter::hold_spot(Rect spot) {
    hold_.hold(spot, last_);
    if (!start_) hold_.touch_over();  // Asked outside a touch: it is held from now.
}

void TouchRouter::find_listeners(Point at) {
    hit_.clear();
    stage_.collect_hits(at, hit_);

    listening_.clear();
    for (std::size_t i = 0; i < hit_.size(); ++i) {
        Node& leaf = *hit_[i];
        const Node* const beneath = i + 1 < hit_.size() ? hit_[i + 1] : nullptr;
        if (leaf.listens()) listening_.push_back(&leaf);

        for (Group* group = leaf.parent(); group != nullptr; group = group->parent()) {
            if (!group->listens() || std::ranges::find(listening_, group) != listening_.end()) continue;
            // An icon that does not listen must not let its group go before the button it lies on.
            if (leaf.listens() || !holds(*group, beneath)) listening_.push_back(group);
        }
    }
}

void TouchRouter::route(const Touch& touch) {
    if (focus_) {
        if (Node* const node = focus()) node->send_touch(touch);
        return;
    }

    find_listeners(touch.at);

    // A node that a listener removes stays in memory until the frame ends, and no longer listens.
    for (Node* const node : listening_) {
        if (node->send_touch(touch)) return;
    }
}

}  // namespace engine
