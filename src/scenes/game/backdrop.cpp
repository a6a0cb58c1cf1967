#include "scenes/game/backdrop.hpp"

#include "engine/display/display.hpp"
#include "scenes/game/zoom.hpp"

namespace scenes {
namespace {

constexpr const char* salon = "images/background/scene_bg.png";

constexpr engine::Size design_area{360, 704};
constexpr float salon_scale = 1.88F;  // Seen closest, the salon is the design area at this scale.

// Its picture goes on past the design area by a margin, so that even seen from furthest it reaches every
// edge of a screen: the letterbox shows no more than the design area.
constexpr float salon_bleed = 4;
constexpr engine::Size salon_size =
    engine::Size{design_area.width + 2 * salon_bleed, design_area.height + 2 * salon_bleed} * salon_scale;
static_assert(salon_size.width * Zoom::furthest >= design_area.width &&
              salon_size.height * Zoom::furthest >= design_area.height);

}  // namespace

void Backdrop::show(const engine::File& file) { replace(file, design_area); }

void Backdrop::expect_salon() { back_group_.display().load_picture(salon); }

void Backdrop::expect_places(const std::vector<NavigatorEntry>& places) {
    for (const NavigatorEntry& place : places) back_group_.display().load_picture(place.out_image);
}

void Backdrop::show_salon() { replace(salon, salon_size); }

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
