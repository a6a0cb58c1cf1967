/*
 * Dyes locks from the strand touches and shows mist from the background touches. Picking installs
 * the mist handler, and filling adds the dyeing one and creates the mist in the same colour.
 */
#include "scenes/game/hair/tools/spray.hpp"

#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

constexpr int touches_per_puff = 4;

}  // namespace

void Spray::pick() { listen_to_background(std::bind_front(&Spray::on_spray_touch, this)); }

void Spray::fill(int colour_number) {
    salon_.sounds.playSound(shell::Sound::spray_shake);
    hair_color_index_ = colour_number;
    listen_to_strands(std::bind_front(&Spray::on_dye_touch, this));

    // The reset has to come before the new mist is created, or it would clear that too.
    salon_.effects.reset_particles();
    mist_ = salon_.effects.create_spray_particles(numbered(hair_colors, colour_number));
}

void Spray::on_dye_touch(Strand& strand, const engine::Touch& touch) const {
    if (!salon_.hair.shielded_by_face(strand, touch.at)) strand.dye(hair_color_index_);
}

void Spray::on_spray_touch(const engine::Touch& touch) {
    if (mist_) {
        // Counting from 0, the fifth touch gives the first puff and then every fourth one, as the
        // count goes on from 1.
        if (spray_touch_count_ >= touches_per_puff) {
            mist_->start();
            spray_touch_count_ = 0;
        }
        mist_->source = touch.at;
        if (touch.began()) salon_.loop.play(shell::Sound::spray);
    }
    ++spray_touch_count_;
}

void Spray::on_stroke_end() {
    if (mist_) mist_->stop();
    salon_.loop.fade_out(loop_fade);
}

}  // namespace scenes
