/*
 * Scrolls a content group along one axis by finger, then lets it glide and spring back. `touch`
 * passes movements to `drag`, which shifts the content and estimates a speed; once the focus is
 * released, `glide` carries that speed on at each frame until it settles. Both move the content
 * through `scroll_to`, and `max_offset` is measured anew each time, so the content may grow or
 * shrink between.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/display/display.hpp"
#include "engine/display/rectangle.hpp"

namespace engine {
namespace {

constexpr float give_past_the_end = 0.4F;
// Speeds are lengths per millisecond, as `drag` divides by a count of milliseconds.
constexpr float max_speed = 2.5F;
constexpr float resting_speed = 0.005F;
constexpr float resting_distance = 0.1F;

// The times in which a speed or a distance falls to about a third.
constexpr Milliseconds glide_decay = 300ms;
constexpr Milliseconds braking_decay = 25ms;
constexpr Milliseconds spring_decay = 70ms;
constexpr Milliseconds finger_memory = 30ms;

/// A finger that rested this long before it lifted throws nothing.
constexpr Milliseconds pause_that_stops = 100ms;

float remaining(Milliseconds elapsed, Milliseconds decay) {
    return static_cast<float>(std::exp(-elapsed / decay));
}

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollViewOptions& options)
    : Container(parent, options.size), options_(options), content_(add<Group>()) {
    add<Rectangle>(options.size, transparent).to_back();  // Takes the touches between the items.
    scroll_to(0);
    on_touch([this](const Touch& event) { return touch(event); });
    frames_ =
        display().events().listen<FrameEvent>([this](const FrameEvent& frame) { glide(frame.elapsed); });
}

void ScrollView::take_touch(const Touch& touch) {
    take_focus();
    // A touch catches a gliding view and holds it where it is.
    speed_ = 0;
    settled_ = false;
    finger_ = along(touch.at);
    finger_time_ = display().clock().uptime();
}

bool ScrollView::touch(const Touch& touch) {
    if (touch.began()) {
        take_touch(touch);
    } else if (has_focus() && touch.moved()) {
        drag(along(touch.at));
    } else if (has_focus()) {
        // `finger_time_` dates from the last movement, so this measures how long the finger has
        // rested.
        if (display().clock().uptime() - finger_time_ > pause_that_stops) speed_ = 0;
        release_focus();
    }
    return true;
}

void ScrollView::drag(float finger) {
    // Old position minus new: a finger moving up or left raises the offset.
    const float moved = std::exchange(finger_, finger) - finger;
    const Milliseconds now = display().clock().uptime();
    const Milliseconds elapsed = now - std::exchange(finger_time_, now);
    // The clock moves once a frame, so a second movement in the same frame has no time to divide
    // by.
    if (elapsed > 0ms) {
        const float speed = std::clamp(moved / static_cast<float>(elapsed.count()), -max_speed, max_speed);
        // The older the last estimate, the less it counts: after 30 ms it weighs 0.37 and the new
        // speed 0.63.
        speed_ = std::lerp(speed, speed_, remaining(elapsed, finger_memory));
    }

    const bool past_the_end = offset_ < 0 || offset_ > max_offset();
    scroll_to(offset_ + (past_the_end ? moved * give_past_the_end : moved));
}

void ScrollView::glide(Milliseconds elapsed) {
    if (settled_ || has_focus()) return;

    const float moved = offset_ + speed_ * static_cast<float>(elapsed.count());
    const float home = std::clamp(moved, 0.0F, max_offset());
    // Zero within the range. With a maximum of 100, an offset of 110 after a 70 ms frame leaves 10
    // * 0.37, so the view stands at 103.7.
    const float overshoot = (moved - home) * remaining(elapsed, spring_decay);
    speed_ *= remaining(elapsed, overshoot == 0 ? glide_decay : braking_decay);

    settled_ = std::abs(speed_) < resting_speed && std::abs(overshoot) < resting_distance;
    scroll_to(settled_ ? home : home + overshoot);
}

void ScrollView::scroll_to(float offset) {
    offset_ = options_.bounces ? offset : std::clamp(offset, 0.0F, max_offset());
    const Point axis = options_.axis == ScrollViewOptions::Axis::horizontal ? Point{1, 0} : Point{0, 1};
    const Point top_left{-options_.size.width / 2, -options_.size.height / 2};
    // At offset 0 the content starts `margin_before` in from the view's top left corner, as
    // positions count from its centre.
    content_.set_position(top_left + axis * (options_.margin_before - offset_));
}

float ScrollView::along(Point point) const {
    return options_.axis == ScrollViewOptions::Axis::horizontal ? point.x : point.y;
}

float ScrollView::max_offset() const {
    const Rect children = content_.local_bounds();
    const float length = length_.value_or(along({children.right, children.bottom}));
    const float window = along({options_.size.width, options_.size.height});
    // Margins of 10 each, a length of 500 and a window of 300 give 220. Content shorter than the
    // window gives 0, so it springs back to its start.
    return std::max(options_.margin_before + length + options_.margin_after - window, 0.0F);
}

}  // namespace engine
