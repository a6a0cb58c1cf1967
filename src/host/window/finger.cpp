/*
 * Thins out a pointer's reports into touches. `move` only notes the place; `report_move` passes on
 * the latest one, if it changed.
 */
#include "host/window/finger.hpp"

namespace host {

using Phase = engine::Touch::Phase;

void Finger::press(engine::Point at) {
    if (reported_) return;
    reported_ = latest_ = at;
    listener_(Phase::began, at);
}

void Finger::move(engine::Point to) { latest_ = to; }

void Finger::release(engine::Point at) {
    if (!reported_) return;
    // This uses up the frame's one move. If the finger is pressed again before `end_frame`, its
    // moves wait for the next frame.
    report_move();
    reported_.reset();
    listener_(Phase::ended, at);
}

void Finger::cancel() {
    if (!reported_) return;
    reported_.reset();
    listener_(Phase::cancelled, latest_);
}

void Finger::end_frame() {
    report_move();
    moved_this_frame_ = false;
}

void Finger::report_move() {
    if (!reported_ || reported_ == latest_ || moved_this_frame_) return;
    moved_this_frame_ = true;
    reported_ = latest_;
    listener_(Phase::moved, latest_);
}

}  // namespace host
