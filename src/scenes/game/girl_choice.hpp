#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "scenes/game/girl.hpp"
#include "shell/context.hpp"

namespace scenes {

/// The three portraits, which pop in one after the other. A touch that begins on one picks her.
class GirlChoice final : public engine::Group {
public:
    GirlChoice(engine::Group& parent, shell::Context context, const std::function<void(Girl)>& on_pick);
};

}  // namespace scenes
