/*
 * Puts the girl together from her body picture, her outfit and her face, and can request the
 * largest of these pictures ahead of time.
 */
#include "scenes/game/doll.hpp"

#include <fmt/core.h>

#include "engine/display/display.hpp"
#include "scenes/game/makeup/face_pieces.hpp"

namespace scenes {
namespace {

std::string body_picture(Girl girl) { return fmt::format("images/head&body/body_{}.png", girl_number(girl)); }

}  // namespace

// The paths must stay the ones that the constructors load, or the early decoding gains nothing.
// The returned pictures are not kept here.
void Doll::expect(engine::Display& display, Girl girl) {
    display.load_picture(body_picture(girl));
    display.load_picture(head_picture(girl));
    display.load_picture(Outfit::base_skirt);
    display.load_picture(Outfit::base_shirt);
}

Doll::Doll(engine::Engine& engine, const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl)
    : body(groups.body_group.add_at<engine::Image>(body_point, body_picture(girl), body_size)),
      outfit(groups, effects, zoom, girl),
      face(engine, groups.head_group, effects, girl) {
    // `body_point` is the top centre of the body, so the picture has to hang down from it.
    body->anchor = engine::anchors::top;
}

}  // namespace scenes
