#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/display/node.hpp"

namespace engine {

/// A node that holds others, the first at the bottom. It is hit through its children.
class Group : public Node {
public:
    static constexpr std::size_t on_top = std::numeric_limits<std::size_t>::max();

    explicit Group(Group& parent) : Node(parent) {}
    explicit Group(Display& display) : Node(display) {}
    ~Group() override;

    /// Makes a `T(*this, arguments...)` on top of the other children.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto node = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& made = *node;
        adopt(std::move(node));
        return made;
    }

    /// `add`, and puts it at a position.
    template <class T, class... Arguments>
    T& add_at(Point position, Arguments&&... arguments) {
        T& made = add<T>(std::forward<Arguments>(arguments)...);
        made.set_position(position);
        return made;
    }

    /// Moves a node here from wherever it is; index 0 is the bottom.
    void insert(Node& node, std::size_t index = on_top);

    /// Removes every child.
    void clear();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    /// Restacks all children at once: `lies_below(a, b)` tells whether a belongs under b.
    template <class Less>
    void sort_children(Less lies_below) {
        std::sort(children_.begin(), children_.end(),
                  [&](const auto& a, const auto& b) { return lies_below(*a, *b); });
    }

    /// Around the children, hidden ones included.
    Rect local_bounds() const override { return bounds_under({}); }
    Rect bounds_under(const Transform& transform) const override;

protected:
    void paint(Painter& painter, const Transform& transform, float opacity) const override;
    void hit(Point local, std::vector<Node*>& hits) override;

private:
    friend class Node;
    friend class Display;

    Group* as_group() final { return this; }
    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(const Node& child);
    bool lies_within(const Node& node) const;

    /// Empties every `Ref` to what is in the group, without running a hook.
    void abandon_children();

    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine
