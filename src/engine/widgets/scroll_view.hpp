#pragma once

#include <optional>

#include "engine/display/container.hpp"
#include "engine/time/clock.hpp"

namespace engine {

struct ScrollViewOptions {
    enum class Axis { horizontal, vertical };

    Size size;
    Axis axis = Axis::horizontal;
    float margin_before = 0;
    float margin_after = 0;
    bool bounces = true;  ///< Gives way past its ends, and springs back.
};

/// A window, centred on its position, onto content that follows the finger, glides and settles.
class ScrollView final : public Container {
public:
    ScrollView(Group& parent, const ScrollViewOptions& options);

    /// Its origin lies at the window's top left, after the margin, until it is scrolled.
    Group& content() { return content_; }

    /// By default the content scrolls as far as its children reach.
    void set_scroll_length(float length) { length_ = length; }

    /// An item hands its touch over with this, and the view scrolls from then on.
    void take_touch(const Touch& touch);

    /// How far the content is scrolled from its start.
    float offset() const { return offset_; }

private:
    bool touch(const Touch& touch);
    void drag(float finger);
    void glide(Milliseconds elapsed);
    void scroll_to(float offset);
    float along(Point point) const;
    float max_offset() const;

    ScrollViewOptions options_;
    Group& content_;
    std::optional<float> length_;
    float offset_ = 0;
    float speed_ = 0;  // Units a millisecond.
    bool settled_ = true;
    float finger_ = 0;
    Milliseconds finger_time_{0};
    Subscription frames_;
};

}  // namespace engine
