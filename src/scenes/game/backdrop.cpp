#include "scenes/game/backdrop.hpp"

#include "engine/display/display.hpp"
#include "scenes/game/zoom.hpp"

namespace scenes {
namespace {

constexpr const char* salon = "images/background/scene_bg.png";

}  // namespace

void Backdrop::show(const engine::File& file) { replace(file, {360, 704}); }

void Backdrop::expect_salon() { back_group_.display().load_picture(salon); }

void Backdrop::expect_places(const std::vector<NavigatorEntry>& places) {
    for (const NavigatorEntry& place : places) back_group_.display().load_picture(place.out_image);
}

void Backdrop::show_salon() { replace(salon, {676.8F, 1323.52F}); }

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
