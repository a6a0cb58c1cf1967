/*
 * Places nodes on the screen, draws and hit-tests them, passes touches to their listeners and
 * takes them out of the tree. Drawing and hit-testing both go through to_parent, so a touch lands
 * where the shape is seen. Removal is signalled by a flag that the node shares with its Refs.
 */
#include "engine/display/node.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"

namespace engine {

Node::Node(Group& parent) : display_(parent.display()), parent_(&parent) {}

// Empties the Refs of a node that is destroyed without having gone through remove.
Node::~Node() { *in_tree_ = false; }

void Node::to_front() {
    if (parent_ != nullptr) parent_->insert(*this);
}

void Node::to_back() {
    if (parent_ != nullptr) parent_->insert(*this, 0);
}

void Node::remove() {
    if (is_removed()) return;
    *in_tree_ = false;
    listener_.reset();
    if (parent_ != nullptr) display_.bury(parent_->release(*this));
    parent_ = nullptr;

    display_.events().guard(Origin::current(), [this] { on_remove(); });
    if (Group* const group = as_group()) group->clear();
}

void Node::remove_after(const std::function<void()>& callback, Origin origin) {
    const std::function<void()> last = callback;  // A copy: it may free the node, and itself with it.
    Events& events = display_.events();
    // Empty after the callback if that removed the node, even if its memory is gone.
    const Ref<Node> self(*this);
    if (last) events.guard(origin, last);
    if (self) self->remove();
}

Transform Node::to_screen() const {
    return parent_ != nullptr ? parent_->to_screen() * to_parent() : to_parent();
}

void Node::on_touch(TouchListener listener, Origin origin) {
    listener_.reset();
    if (listener && !is_removed())
        listener_ = std::make_shared<Listener>(Listener{std::move(listener), origin});
}

bool Node::send_touch(Touch touch) {
    const auto listener = listener_;  // The call may replace it.
    if (!listener) return false;

    touch.target = this;
    bool consumed = false;
    // A listener that throws before it answers leaves the touch unconsumed.
    display_.events().guard(listener->origin, [&] { consumed = listener->call(touch); });
    return consumed;
}

void Node::take_focus() { display_.touches().set_focus(*this); }

void Node::release_focus() {
    if (has_focus()) display_.touches().release_focus();
}

bool Node::has_focus() const { return display_.touches().focus() == this; }

void Node::hold_spot() {
    take_focus();  // If it goes meanwhile, nobody gets the rest.
    display_.touches().hold_spot(bounds());
}

void Node::draw(Painter& painter, const Transform& parent_to_screen, float parent_alpha) const {
    if (!visible || alpha <= 0) return;
    const Transform transform = parent_to_screen * to_parent();

    if (mask_) painter.begin_mask();
    // An alpha above 1 counts as 1; 0.5 inside a parent at 0.5 paints at 0.25.
    paint(painter, transform, parent_alpha * std::min(alpha, 1.0F));
    if (mask_) painter.end_mask(transform, mask_->area, mask_->texture.get());
}

void Node::collect_hits(Point in_parent, std::vector<Node*>& hits) {
    if ((!visible || alpha <= 0) && !hit_testable) return;
    if (const auto local = to_parent().source_of(in_parent)) hit(*local, hits);
}

}  // namespace engine
