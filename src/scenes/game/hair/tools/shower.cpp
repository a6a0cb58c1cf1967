/*
 * Runs water at the finger, and in timed passes rinses the foam near it and swings the wet locks
 * down. Each pass works at a point 50 units below the finger, on locks that are neither hanging
 * already nor in transition. Leaving the band stops the water, and the end of the stroke also
 * fades the sound.
 */
#include "scenes/game/hair/tools/shower.hpp"

namespace scenes {
namespace {

using engine::Point;

constexpr Point water_drop{0, 50};  // From the finger to where the water works.
constexpr float rinse_reach = 30;
constexpr auto pass_interval = 50ms;
constexpr auto swing_time = 100ms;

bool hangs_down(const Strand& strand) { return std::fmod(strand.rotation, 360.0F) == 0; }

/// The box stands upright however the lock is turned, and reaches further down than up.
bool is_under(Point water, const Strand& strand) {
    const Point offset = water - strand.centre_on_screen();
    const float length = strand.length_on_screen();
    // A lock 90 long and 60 wide is hit less than 20 to either side, from 45 above its centre to
    // 90 below.
    return std::abs(offset.x) < strand.size.width / 3 && offset.y > -length / 2 && offset.y < length;
}

}  // namespace

void Shower::pick() {
    water_ = salon_.effects.create_water_particles();
    listen_to_background(std::bind_front(&Shower::on_shower_touch, this));
}

void Shower::on_shower_touch(const engine::Touch& touch) {
    // Touches that come within 50 ms of a pass are dropped whole, so the search through all locks
    // is not made for every move.
    if (shower_timeout_) return;
    if (!in_band(touch.at)) {
        water_->stop();
        return;
    }

    if (!water_->is_active()) water_->start();
    if (touch.began()) salon_.loop.play(shell::Sound::shower);
    water_->source = touch.at;

    const Point water = touch.at + water_drop;
    salon_.bubbles.rinse_within(rinse_reach, water);
    for (Strand* strand : salon_.hair.strands()) {
        if (!strand->transition && !hangs_down(*strand) && is_under(water, *strand)) straighten(*strand);
    }
    shower_timeout_ = engine().timers.countdown(pass_interval);
}

void Shower::on_stroke_end() {
    if (water_) water_->stop();
    salon_.loop.fade_out(loop_fade);
}

void Shower::straighten(Strand& strand) {
    // Takes the shorter way round: 90 goes back to 0, while 270 goes on to 360. Either end counts
    // as hanging down.
    const float down = strand.rotation < 180 ? 0 : 360;
    strand.transition = engine().tweens.to(strand, {.time = swing_time, .rotation = down});
    if (strand.back) strand.to_front();
    salon_.bubbles.rinse_off(strand);
}

}  // namespace scenes
