#include "engine/input/touch_router.hpp"

#include <algorithm>

#include "engine/display/group.hpp"

namespace engine {

void TouchRouter::deliver(Touch::Phase phase, Point at) {
    if (phase == Touch::Phase::began) {
        cancel();
        release_focus();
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
    }
    if (touch.is_over() || (focus_ && !was_focused)) events_.send(TouchLost{});
}

void TouchRouter::route(const Touch& touch) {
    if (focus_) {
        if (Node* const node = focus()) node->send_touch(touch);
        return;
    }

    hit_.clear();
    stage_.collect_hits(touch.at, hit_);

    listening_.clear();
    for (Node* const leaf : hit_) {
        if (leaf->listens()) listening_.push_back(leaf);
        for (Node* node = leaf->parent(); node != nullptr; node = node->parent()) {
            if (node->listens() && std::ranges::find(listening_, node) == listening_.end()) {
                listening_.push_back(node);
            }
        }
    }

    // A node that a listener removes stays in memory until the frame ends, and no longer listens.
    for (Node* const node : listening_) {
        if (node->send_touch(touch)) return;
    }
}

}  // namespace engine
