/*
 * Turns locks with the finger: a touch takes hold of a lock, each drag swings the held ones, and a
 * hold ends when the finger slips off or the stroke ends. `change_hair` is the shared state, empty
 * while a lock is free. The locks hear a touch before the background does, so a new hold gets its
 * start angle from the same touch, without turning.
 */
#include "scenes/game/hair/tools/comb.hpp"

namespace scenes {
namespace {

using engine::Point;
using enum shell::Sound;

/// Nearer to the root than this, a small move of the finger would whip the lock around.
float grab_distance(const Strand& strand) { return strand.yScale * 5 * (strand.yScale + 4); }

Point pivot(const Strand& strand) { return {strand.change_hair->sqCenterX, strand.y}; }

// -30 becomes 330 and 400 becomes 40, which gives `restack` the range it tests.
float within_one_turn(float degrees) {
    if (std::abs(degrees) > 360) degrees = std::fmod(degrees, 360.0F);
    return degrees < 0 ? degrees + 360 : degrees;
}

/// The lock turns about its root by as much as the finger has since it took hold.
void swing(Strand& strand, Point finger) {
    const float bearing = angle(finger, pivot(strand)) + 90;
    if (auto& startAngle = strand.change_hair->startAngle) {
        strand.rotation = bearing - *startAngle;
    } else {
        // With a bearing of 100 and a rotation of 10, 90 is kept; at a bearing of 120 the lock
        // then stands at 30.
        startAngle = bearing - strand.rotation;
    }
    strand.rotation = within_one_turn(strand.rotation);
}

/// Hair that is combed up falls behind the rest.
void restack(Strand& strand) {
    // At exactly 270 the lock keeps its place.
    if (strand.rotation <= 90 || strand.rotation > 270) {
        strand.to_front();
    } else if (strand.rotation < 270) {
        strand.to_back();
    }
}

bool slips_off(const Strand& strand, Point finger) {
    const Point centre{strand.change_hair->sqCenterX, strand.change_hair->sqCenterY};
    const auto unturned = engine::Rect::around(centre, {strand.size.width, strand.length_on_screen()});
    // Instead of turning the lock's rectangle, the finger is turned back about the root and tested
    // against the hanging one. Being too near the root also ends the hold: within 25 at full
    // length, 11.25 at half.
    return !unturned.contains(rotated(finger, {centre.x, unturned.top}, -strand.rotation)) ||
           distance(finger, pivot(strand)) < grab_distance(strand);
}

}  // namespace

Comb::Comb(const Salon& salon) : HairTool(salon), swish_(gate({comb_1, comb_2, comb_3}, {450ms, 500ms})) {}

void Comb::pick() {
    listen_to_strands(std::bind_front(&Comb::on_comb_touch, this));
    listen_to_background(std::bind_front(&Comb::on_comb_drag, this));
}

void Comb::on_comb_touch(Strand& strand, const engine::Touch& touch) {
    if (strand.change_hair || salon_.hair.shielded_by_face(strand, touch.at)) return;

    if (distance(strand.root_on_screen(), touch.at) > grab_distance(strand)) {
        const Point centre = strand.unrotated_centre_on_screen();
        strand.change_hair = Strand::Hold{.sqCenterX = centre.x, .sqCenterY = centre.y};
        salon_.bubbles.wipe_off(strand);
    }
    // Sounds even when the finger is too near the root to take hold.
    swish_.play();
}

void Comb::on_comb_drag(const engine::Touch& touch) {
    for (Strand* strand : salon_.hair.strands()) {
        if (!strand->change_hair) continue;
        swing(*strand, touch.at);
        if (strand->back) restack(*strand);
        if (slips_off(*strand, touch.at)) strand->change_hair.reset();
    }
}

void Comb::on_stroke_end() {
    for (Strand* strand : salon_.hair.strands()) strand->change_hair.reset();
}

}  // namespace scenes
