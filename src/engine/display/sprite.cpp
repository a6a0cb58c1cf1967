/*
 * Works out a sprite's frame from the time played whenever it is asked for, so nothing has to
 * advance it. That time is what earlier runs added up to, plus the time since the last play if it
 * is running.
 */
#include "engine/display/sprite.hpp"

#include "engine/display/display.hpp"

namespace engine {

Sprite::Sprite(Group& parent, const Sheet& sheet, std::vector<Sequence> sequences)
    : Image(parent, sheet, 0),
      frames_(sheet.frames),
      sequences_(std::move(sequences)),
      sequence_(sequences_.at(0)) {}

void Sprite::set_sequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return;
    sequence_ = *found;
    played_before_ = 0ms;
    resumed_at_.reset();
}

void Sprite::play() {
    // Playing on while already playing must not move the start, or the time since then would be
    // lost.
    if (!resumed_at_) resumed_at_ = display().clock().uptime();
}

void Sprite::pause() {
    // Read before the reset, which would drop the current run.
    played_before_ = played();
    resumed_at_.reset();
}

std::size_t Sprite::frame() const {
    const double cycles = sequence_.time > 0ms ? played() / sequence_.time : 0;
    const bool is_over = sequence_.cycles > 0 && cycles >= static_cast<double>(sequence_.cycles);
    // The fraction of the cycle picks the step: at 2.6 cycles of 4 frames, 0.6 * 4 = 2.4 gives
    // step 2.
    const auto step =
        is_over
            ? sequence_.count - 1
            : static_cast<std::size_t>((cycles - std::floor(cycles)) * static_cast<double>(sequence_.count));
    return std::min(sequence_.first + step, frames_.size() - 1);
}

void Sprite::paint(Painter& painter, const Transform& transform, float opacity) const {
    if (is_loaded())
        paint_quad(painter, transform, opacity, picture().texture.get(), uv_of(frames_[frame()]));
}

Milliseconds Sprite::played() const {
    return resumed_at_ ? played_before_ + (display().clock().uptime() - *resumed_at_) : played_before_;
}

}  // namespace engine
