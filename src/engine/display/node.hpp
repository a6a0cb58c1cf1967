#pragma once

#include <memory>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/core/transform.hpp"
#include "engine/display/ref.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class Display;
class Group;
class Painter;
class Texture;

/// Points of a node's rectangle, as shares of its width and height.
namespace anchors {
inline constexpr Point top_left{0, 0};
inline constexpr Point top{0.5F, 0};
inline constexpr Point top_right{1, 0};
inline constexpr Point left{0, 0.5F};
inline constexpr Point centre{0.5F, 0.5F};
inline constexpr Point right{1, 0.5F};
inline constexpr Point bottom_left{0, 1};
inline constexpr Point bottom{0.5F, 1};
inline constexpr Point bottom_right{1, 1};
}  // namespace anchors

/// Shows a node only where a picture is white.
struct Mask {
    std::shared_ptr<Texture> texture;
    Rect area;  ///< Where the picture lies, in the node's own coordinates.
};

/// An object of the display tree, made by `Group::add` and owned by its parent.
///
/// A removed node stays in memory until the frame ends, so that the engine may finish a dispatch to it.
/// Code that goes on after a callback that may remove its node hands that callback to `remove_after`.
/// To keep a node for longer than its parent is sure to, hold a `Ref` or an `Owned`.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    float x = 0;
    float y = 0;
    float rotation = 0;
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;
    Point anchor = anchors::centre;  ///< The point that lies at `x`, `y`. A group has its origin there.
    bool visible = true;
    bool hit_testable = false;  ///< Takes touches even while hidden or fully faded.

    Point position() const { return {x, y}; }
    void set_position(Point position) {
        x = position.x;
        y = position.y;
    }
    void set_scale(float scale = 1) { xScale = yScale = scale; }
    void set_mask(Mask mask) { mask_ = std::make_unique<Mask>(std::move(mask)); }
    void remove_mask() { mask_.reset(); }

    Display& display() const { return display_; }
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();

    /// Takes the node and all that is in it off the display for good.
    void remove();

    /// Runs a callback that may remove the node, as an owner's answer does, and then removes the node
    /// unless the callback did. The callback runs from a copy, and nothing of the node is read after it,
    /// so the node's memory may be gone meanwhile. One that throws is reported, and the node goes anyway.
    void remove_after(const std::function<void()>& callback, Origin origin = Origin::current());

    bool is_removed() const { return !*in_tree_; }

    /// In the node's own coordinates, before its scale and rotation.
    virtual Rect local_bounds() const = 0;
    float width() const { return local_bounds().width(); }
    float height() const { return local_bounds().height(); }

    /// The upright rectangle around the node on screen.
    Rect bounds() const { return bounds_under(to_screen()); }
    virtual Rect bounds_under(const Transform& transform) const { return transform.bounds(local_bounds()); }

    Transform to_parent() const { return Transform::placing(position(), rotation, xScale, yScale); }
    Transform to_screen() const;
    Point on_screen(Point local = {}) const { return to_screen()(local); }

    /// Replaces the node's listener; an empty one takes it off.
    void on_touch(TouchListener listener, Origin origin = Origin::current());
    bool listens() const { return listener_ != nullptr; }

    /// Calls this node's listener alone, and answers whether it consumed the touch.
    bool send_touch(Touch touch);

    void take_focus();
    void release_focus();
    bool has_focus() const;

    /// Its tap has put something else where it stands. The rest of the touch reaches nothing, and neither
    /// does, for a moment after it, a touch that begins under the finger there: the second tap of a double
    /// tap must not lead on again.
    void hold_spot();

    void draw(Painter& painter, const Transform& parent_to_screen, float parent_alpha) const;

    /// Appends the shapes under a point of the parent's coordinates, topmost first.
    void collect_hits(Point in_parent, std::vector<Node*>& hits);

protected:
    explicit Node(Group& parent);
    explicit Node(Display& display) : display_(display) {}

    virtual void paint(Painter& painter, const Transform& transform, float opacity) const = 0;
    virtual void hit(Point local, std::vector<Node*>& hits) = 0;

    /// Runs once when the node is removed, by itself or with an ancestor, while its children still stand.
    virtual void on_remove() {}

private:
    friend class Group;
    template <class T>
    friend class Ref;

    struct Listener {
        TouchListener call;
        Origin origin;
    };

    std::shared_ptr<const bool> presence() const { return in_tree_; }
    virtual Group* as_group() { return nullptr; }

    Display& display_;
    Group* parent_ = nullptr;
    std::shared_ptr<bool> in_tree_ = std::make_shared<bool>(true);
    std::shared_ptr<const Listener> listener_;
    std::unique_ptr<Mask> mask_;
};

}  // namespace engine
