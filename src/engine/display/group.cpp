/*
 * Keeps the children of a node in stacking order and passes painting, measuring and hit testing on
 * to them. Ownership moves through `release` and then `insert` or `display().bury`; a node under
 * construction has a parent but is in no list until `adopt` takes it. Painting runs from the
 * bottom up, hit testing from the top down.
 */
#include "engine/display/group.hpp"

#include <optional>

#include "engine/display/display.hpp"

namespace engine {

Group::~Group() { abandon_children(); }

void Group::insert(Node& node, std::size_t index) {
    // Ignores a node without a parent, and one that is this group or holds it, which would make
    // the tree a loop.
    if (node.parent_ == nullptr || lies_within(node)) return;
    if (is_removed()) {
        node.remove();
        return;
    }

    // Released before `index` is applied, so the index counts without the node: in a, b, c, moving
    // a to index 1 gives b, a, c.
    std::unique_ptr<Node> moved = node.parent_->release(node);
    node.parent_ = this;
    if (!moved) return;  // Still in its constructor: `adopt` will put it here.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + offset, std::move(moved));
}

void Group::clear() {
    while (!children_.empty()) children_.back()->remove();
}

Rect Group::bounds_under(const Transform& transform) const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        // Each child is measured under the full transform. Boxing it here and turning that box
        // afterwards would give a looser fit.
        const Rect one = child->bounds_under(transform * child->to_parent());
        if (one.size() == Size{}) continue;  // An empty group takes up no room.
        all = all ? all->united(one) : one;
    }
    return all.value_or(Rect::at(transform.origin, {}));
}

void Group::paint(Painter& painter, const Transform& transform, float opacity) const {
    for (const auto& child : children_) child->draw(painter, transform, opacity);
}

void Group::hit(Point local, std::vector<Node*>& hits) {
    for (std::size_t i = children_.size(); i-- > 0;) children_[i]->collect_hits(local, hits);
}

// Its constructor may have moved or removed the node, and the group may be removed itself.
void Group::adopt(std::unique_ptr<Node> node) {
    // The constructor may have put the node in a group that has since been removed; it must not
    // stay there.
    if (node->parent_ != nullptr && node->parent_->is_removed()) node->remove();
    if (Group* const parent = node->parent_) {
        parent->children_.push_back(std::move(node));
    } else {
        // Without a parent the node was removed while being built. It is kept until the end of the
        // frame, so the reference `add` returns holds until then.
        display().bury(std::move(node));
    }
}

std::unique_ptr<Node> Group::release(const Node& child) {
    // From the top: `clear` and most other removals take the newest child.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    if (found == children_.rend()) return nullptr;
    std::unique_ptr<Node> released = std::move(*found);
    // `base()` of a reverse iterator points one past its element, hence the step before it.
    children_.erase(std::next(found).base());
    return released;
}

// Climbs from this group to the root, and counts the group as within itself.
bool Group::lies_within(const Node& node) const {
    return this == &node || (parent() != nullptr && parent()->lies_within(node));
}

// Goes down the whole subtree, since each node has a flag of its own. Nothing is freed or unlinked
// here.
void Group::abandon_children() {
    for (const auto& child : children_) {
        *child->in_tree_ = false;
        if (Group* const group = child->as_group()) group->abandon_children();
    }
}

}  // namespace engine
