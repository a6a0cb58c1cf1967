/*
 * Sprays coloured mist from touches on the back group, from take until put_away. A lost touch ends
 * the stroke but leaves the handlers in place, so the next touch can spray again.
 */
#include "scenes/game/makeup/perfume.hpp"

namespace scenes {
namespace {

constexpr int touches_between_puffs = 5;

}  // namespace

void Perfume::take(engine::Colour colour) {
    effects_.reset_particles();
    mist_ = effects_.create_perfume_particles(colour);
    back_group_.on_touch([this](const engine::Touch& touch) { return on_perfume_touch(touch); });
    lost_touches_ = events_.listen<engine::TouchLost>([this](const auto& /*lost*/) { end_stroke(); });
}

void Perfume::put_away() {
    // An empty handler replaces the one that take installed, so later touches no longer spray.
    back_group_.on_touch({});
    lost_touches_.cancel();
    effects_.reset_particles();
    loop_.fade_out(200ms);
}

bool Perfume::on_perfume_touch(const engine::Touch& touch) {
    if (mist_ && !touch.is_over()) {
        // Counting from 0, the seventh touch gives the first puff and then every sixth one.
        if (perfume_touch_count_ > touches_between_puffs) {
            mist_->start();
            perfume_touch_count_ = 0;
        }
        mist_->source = touch.at;
        if (touch.began()) loop_.play(shell::Sound::perfume);
    }
    ++perfume_touch_count_;
    return true;
}

void Perfume::end_stroke() {
    if (mist_) mist_->stop();
    loop_.fade_out(300ms);
}

}  // namespace scenes
