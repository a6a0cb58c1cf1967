/*
 * Blows the whole hair away from the finger, hearing touches through the background alone. A
 * one-shot timer spaces out the blows, and a repeating one makes random locks twitch. Leaving the
 * band stops the air and both timers but not the sound loop, which fades when the stroke ends.
 */
#include "scenes/game/hair/tools/dryer.hpp"

namespace scenes {
namespace {

using engine::Point;
using engine::TweenOptions;

constexpr Point crown = head_point - Point{0, 180};
constexpr auto spin_up_time = 50ms;
constexpr auto loop_crossfade = 300ms;
constexpr auto blow_delay = 15ms;
constexpr engine::Milliseconds shake_period{97.0 / 3};
constexpr int twitching_locks = 20;
constexpr int max_twitch = 5;

/// The steps of a jerk and its return. Both are turns from wherever the lock stands, since the dryer
/// may point it elsewhere meanwhile. Small enough for a `std::function` to hold without allocating.
struct Twitch {
    Strand* strand;
    float degrees;
    int step = 0;

    std::optional<TweenOptions> operator()() {
        switch (step++) {
            case 0: return TweenOptions{.time = 1ms};
            case 1: strand->rotation += degrees; return TweenOptions{.time = 25ms};
            case 2: return TweenOptions{.time = 1ms};
            default: strand->rotation -= degrees; return std::nullopt;
        }
    }
};

}  // namespace

void Dryer::pick() {
    air_ = salon_.effects.create_dryer_particles();
    listen_to_background(std::bind_front(&Dryer::on_dryer_touch, this));
}

void Dryer::on_dryer_touch(const engine::Touch& touch) {
    if (!in_band(touch.at)) {
        stop_air();
        return;
    }

    if (touch.began()) switch_on(touch.at);
    // While a blow is pending, further touches do not change it: it uses the place of the touch
    // that set it off.
    if (!hairDryerTimer_) {
        air_->start();
        hairDryerTimer_ = engine().timers.after(blow_delay, [this, nozzle = touch.at] { blow(nozzle); });
    }
    if (!hairShakeTimer_) hairShakeTimer_ = engine().timers.every(shake_period, [this] { twitch(); });
}

void Dryer::on_stroke_end() {
    stop_air();
    salon_.loop.fade_out(loop_fade);
}

void Dryer::switch_on(Point nozzle) {
    salon_.sounds.playSound(shell::Sound::dryer_start);
    spin_up_ = engine().timers.after(spin_up_time, [this] {
        // The shake timer is started later in the same touch, so here it tells whether the air is
        // still on: a tap shorter than the 50 ms starts no loop.
        if (hairShakeTimer_) salon_.loop.play(shell::Sound::dryer_on, loop_crossfade);
    });
    for (Strand* strand : salon_.hair.strands()) salon_.bubbles.blow_off(*strand, nozzle);
}

void Dryer::blow(Point nozzle) {
    twitch();
    air_->source = nozzle;
    air_->direction = angle(nozzle, crown) + 90;
    for (Strand* strand : salon_.hair.strands()) strand->point_away_from(nozzle);
    // Sorting reorders `strands_`, so it must wait until the loop over it is done.
    salon_.hair.sort_strands_by_distance(nozzle);
}

void Dryer::twitch() {
    for (int i = 0; i < twitching_locks; ++i) {
        Strand* const strand = engine().random.pick(salon_.hair.strands());
        const auto degrees = static_cast<float>(engine().random.between(-max_twitch, max_twitch));
        // The same lock can be drawn twice; one whose jerk is under way is left alone, so jerks do
        // not pile up.
        if (!strand->transition) strand->transition = engine().tweens.chain(*strand, Twitch{strand, degrees});
    }
}

void Dryer::stop_air() {
    if (air_) air_->stop();
    // A pending blow is dropped too, or the hair would still turn after the finger has gone.
    hairDryerTimer_.cancel();
    hairShakeTimer_.cancel();
}

}  // namespace scenes
