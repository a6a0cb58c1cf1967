/*
 * Applies one optional rectangle to measuring, painting and hit testing alike, and leaves the rest
 * to `Group`.
 */
#include "engine/display/container.hpp"

#include "engine/display/painter.hpp"

namespace engine {

Container::Container(Group& parent, std::optional<Size> size) : Group(parent) {
    if (size) clip_ = Rect::around({}, *size);
}

Rect Container::bounds_under(const Transform& transform) const {
    // With a clip the children are not consulted, even if they fill less of it.
    return clip_ ? transform.bounds(*clip_) : Group::bounds_under(transform);
}

void Container::paint(Painter& painter, const Transform& transform, float opacity) const {
    // Pushed and popped under the same condition, so the painter's clips stay paired.
    if (clip_) painter.push_clip(transform, *clip_);
    Group::paint(painter, transform, opacity);
    if (clip_) painter.pop_clip();
}

void Container::hit(Point local, std::vector<Node*>& hits) {
    if (!clip_ || clip_->contains(local)) Group::hit(local, hits);
}

}  // namespace engine
