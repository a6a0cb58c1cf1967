/*
 * Hides the touched locks and shortens them unseen, while one endless motor sound runs from the
 * first background touch to the end of the stroke.
 */
#include "scenes/game/hair/tools/trimmer.hpp"

namespace scenes {
namespace {

constexpr float trimmed_length = 0.3F;  // Unseen, but what the growth tool has to find.

}  // namespace

void Trimmer::pick() {
    salon_.effects.create_cut_particles();
    listen_to_strands(std::bind_front(&Trimmer::on_trimmer_touch, this));
    listen_to_background([this](const engine::Touch&) { on_trimmer_sound_touch(); });
}

void Trimmer::on_trimmer_touch(Strand& strand, const engine::Touch& touch) {
    // A lock that is already hidden is skipped, so it scatters its snippets once.
    if (!strand.visible || salon_.hair.shielded_by_face(strand, touch.at)) return;

    strand.visible = false;
    strand.yScale = trimmed_length;
    scatter_snippets(strand, touch.at);
    salon_.bubbles.wipe_off(strand);
}

void Trimmer::on_trimmer_sound_touch() {
    // The channel doubles as the sign that the motor runs, so later touches do not start a second
    // one.
    if (motor_ != engine::no_channel) return;
    motor_ = salon_.sounds.playSound(shell::Sound::trimmer, shell::SoundRegistry::endless);
}

void Trimmer::on_stroke_end() { salon_.sounds.stopSound(std::exchange(motor_, engine::no_channel)); }

}  // namespace scenes
