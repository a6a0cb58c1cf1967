/*
 * Cuts a touched lock down to the finger's distance from its root, and draws a fading trail from
 * the background touches. The two handlers share no state: one changes the lock, its foam and the
 * sound, the other only draws. A cut can shorten a lock but not lengthen it.
 */
#include "scenes/game/hair/tools/scissors.hpp"

#include "engine/display/rectangle.hpp"

namespace scenes {
namespace {

using engine::Point;
using enum shell::Sound;

constexpr float min_length = 0.2F;
constexpr float slack = 0.02F;
constexpr float full_length_on_screen = 0.68F * Strand::full_length;
constexpr float bubble_margin = 3;
constexpr float trail_width = 5;
constexpr auto trail_time = 500ms;

}  // namespace

Scissors::Scissors(const Salon& salon)
    : HairTool(salon), snip_(gate({cut_1, cut_2, cut_3}, {350ms, 500ms})) {}

void Scissors::pick() {
    salon_.effects.create_cut_particles();
    listen_to_strands(std::bind_front(&Scissors::on_scissors_touch, this));
    listen_to_background(std::bind_front(&Scissors::on_scissors_trail_touch, this));
}

void Scissors::on_scissors_touch(Strand& strand, const engine::Touch& touch) {
    // The slack counts a lock of about 0.22 or less as fully cut, so it gives no more snippets or
    // sound.
    if (strand.yScale <= min_length + slack || salon_.hair.shielded_by_face(strand, touch.at)) return;

    const float reach = distance(strand.root_on_screen(), touch.at);
    // With a reach of half full_length_on_screen this is 0.5: a lock at 0.8 is cut to 0.5, and one
    // at 0.4 is left alone.
    const float length = reach / full_length_on_screen;
    if (length >= strand.yScale) return;  // The finger is past the tip.

    strand.yScale = std::max(length, min_length);
    scatter_snippets(strand, touch.at);
    snip_.play();
    salon_.bubbles.fade_beyond(strand, reach - bubble_margin);
}

void Scissors::on_scissors_trail_touch(const engine::Touch& touch) {
    // A touch that has not moved draws nothing but still sets trail_end_, so the next piece starts
    // there and not where an earlier stroke ended.
    if (touch.moved()) draw_trail(trail_end_.value_or(touch.at), touch.at);
    trail_end_ = touch.at;
}

void Scissors::draw_trail(Point from, Point to) {
    engine::Group& layer = salon_.groups.effect_group;

    auto& dot = layer.add_at<engine::Circle>(to, trail_width / 2);
    engine().tweens.to(dot, {.time = trail_time, .scale = 0.01F, .then_remove = true}).detach();

    auto& line = layer.add<engine::Line>(from, to, trail_width);
    const auto thin = [&line](float progress) {
        line.set_line_width(std::lerp(trail_width, 1.0F, progress));
    };
    engine().tweens.to(line, {.time = trail_time, .on_progress = thin, .then_remove = true}).detach();
}

}  // namespace scenes
