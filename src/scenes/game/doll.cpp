#include "scenes/game/doll.hpp"

#include <fmt/core.h>

namespace scenes {

Doll::Doll(engine::Engine& engine, const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl)
    : body(groups.body_group.add_at<engine::Image>(
          body_point, fmt::format("images/head&body/body_{}.png", girl_number(girl)), body_size)),
      outfit(groups, effects, zoom, girl),
      face(engine, groups.head_group, effects, girl) {
    body->anchor = engine::anchors::top;
}

}  // namespace scenes
