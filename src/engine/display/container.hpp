#pragma once

#include <optional>

#include "engine/display/group.hpp"

namespace engine {

/// A group that shows, and lets touches reach, only what lies in a rectangle centred on its origin.
/// Without a size it is a plain group.
class Container : public Group {
public:
    Container(Group& parent, std::optional<Size> size);

    const std::optional<Rect>& clip() const { return clip_; }
    Rect bounds_under(const Transform& transform) const override;

protected:
    void paint(Painter& painter, const Transform& transform, float opacity) const override;
    void hit(Point local, std::vector<Node*>& hits) override;

private:
    std::optional<Rect> clip_;
};

}  // namespace engine
