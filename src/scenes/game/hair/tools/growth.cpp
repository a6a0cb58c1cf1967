/*
 * Lengthens a touched lock by tweening its yScale back to 1, with sparkles at the finger. The
 * tween is kept in the lock's transition, so a lock that is still growing ignores further touches.
 */
#include "scenes/game/hair/tools/growth.hpp"

namespace scenes {
namespace {

constexpr engine::Point middle_of_head = head_point - engine::Point{0, 130};
constexpr auto grow_time = 250ms;

}  // namespace

Growth::Growth(const Salon& salon) : HairTool(salon), chime_(gate({shell::Sound::hair_grow}, {400ms})) {}

void Growth::pick() {
    sparkles_ = salon_.effects.create_grow_particles();
    listen_to_strands(std::bind_front(&Growth::on_grow_touch, this));
}

void Growth::on_grow_touch(Strand& strand, const engine::Touch& touch) {
    if (strand.transition) return;
    sparkles_->source = touch.at;
    sparkles_->start();
    if (strand.yScale >= 1) return;

    if (!strand.visible) {
        // A hidden lock comes back turned by its angle to a point 130 units above head_point.
        strand.visible = true;
        strand.rotation = angle(strand.position(), middle_of_head) + 90;
    }
    strand.transition = engine().tweens.to(strand, {.time = grow_time, .yScale = 1});
    chime_.play();
}

}  // namespace scenes
