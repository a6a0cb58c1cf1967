#include "scenes/game/backdrop.hpp"

#include "engine/display/display.hpp"
#include "scenes/game/zoom.hpp"

namespace scenes {

void Backdrop::show(const engine::File& file) { replace(file, {360, 704}); }

void Backdrop::show_salon() { replace("images/background/scene_bg.png", {676.8F, 1323.52F}); }

void Backdrop::reset_background() {
    show_salon();
    background_->set_scale(Zoom::furthest);
}

void Backdrop::replace(const engine::File& file, engine::Size size) {
    const engine::Point centre = back_group_.display().screen().centre();
    background_ = engine::own(back_group_.add_at<engine::Image>(centre, file, size));
    background_->to_back();
}

}  // namespace scenes
