/*
 * Runs the eyelids as a chain of callbacks: a timer starts a blink, the lids shut, hold and
 * reopen, and the reopening schedules the next. The tweens and timers are kept in members, so that
 * stop_blinking can break the chain at any step. A counter that rises at random decides when a
 * quick second blink follows.
 */
#include "scenes/game/makeup/blinking.hpp"

namespace scenes {
namespace {

constexpr float lid_shut = 1;
constexpr int count_for_quick_blink = 3;
constexpr engine::Milliseconds quick_blink_delay = 120ms;
constexpr int min_delay = 4000;  // In milliseconds, between two ordinary blinks.
constexpr int max_delay = 8000;

}  // namespace

void Blinking::schedule_blink() {
    if (engine_.random.between(1, 10) > 5) ++blink_count_;

    // The pace is drawn before the delay, and the quick second blink draws no delay at all.
    engine::Milliseconds delay = quick_blink_delay;
    // The count rises on about half of the calls. At 3 comes a swift blink after the usual delay,
    // repeated until the count rises to 4. That one follows 120 ms after the reopening, and the
    // count starts again from 0.
    if (blink_count_ > count_for_quick_blink) {
        scheduled_ = {.close = 10ms, .hold = any_time(110, 150)};
        blink_count_ = 0;
    } else if (blink_count_ == count_for_quick_blink) {
        scheduled_ = {.close = 8ms, .hold = 80ms};
        delay = any_time(min_delay, max_delay);
    } else {
        scheduled_ = {.close = any_time(10, 20), .hold = any_time(100, 350)};
        delay = any_time(min_delay, max_delay);
    }
    blink_timer_ = engine_.timers.after(delay, [this] { blink(scheduled_); });
}

void Blinking::celebrate_blinks() {
    stop_blinking();
    blink_count_ = 0;
    // One such blink takes 10 + 110 + 10 = 130 ms, so the eyes are open again before the next is
    // due.
    blink_end_timer_ =
        engine_.timers.start({.delay = 250ms, .times = 6}, [this] { blink({.close = 10ms, .hold = 110ms}); });
}

void Blinking::end_celebration() {
    // This timer is not among those that stop_blinking cancels.
    blink_end_timer_.cancel();
    stop_blinking();
    schedule_blink();
}

void Blinking::stop_blinking() {
    blink_timer_.cancel();
    blink_left_.cancel();
    blink_right_.cancel();
    // A blink cut short would otherwise leave the lids half shut and the lashes hidden.
    face_.eyelash.visible = true;
    face_.lids.left.yScale = face_.lids.right.yScale = FacePieces::lid_open;
}

void Blinking::blink(Pace pace) {
    running_ = pace;
    face_.eyelash.visible = false;  // A shut lid has lashes of its own.
    move_lids(lid_shut, [this] { hold_shut(); });
}

void Blinking::hold_shut() {
    // The tween changes nothing and serves as a timer. Kept in blink_left_, it is cancelled along
    // with the lid movements.
    blink_left_ =
        engine_.tweens.to(face_.lids.left, {.time = running_.hold, .on_complete = [this] { reopen(); }});
}

void Blinking::reopen() {
    move_lids(FacePieces::lid_open, [this] {
        face_.eyelash.visible = true;
        schedule_blink();
    });
}

void Blinking::move_lids(float y_scale, std::function<void()> on_complete) {
    // Only the left lid's tween carries the callback, so the next step runs once for the pair.
    blink_right_ = engine_.tweens.to(face_.lids.right, {.time = running_.close, .yScale = y_scale});
    blink_left_ = engine_.tweens.to(
        face_.lids.left, {.time = running_.close, .yScale = y_scale, .on_complete = std::move(on_complete)});
}

engine::Milliseconds Blinking::any_time(int low, int high) const {
    return 1ms * engine_.random.between(low, high);
}

}  // namespace scenes
