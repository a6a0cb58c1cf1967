#pragma once

#include <functional>

#include "engine/display/group.hpp"
#include "scenes/game/girl.hpp"
#include "shell/context.hpp"

namespace scenes {

/// The three portraits, which pop in one after the other. A touch that begins on one picks her.
class GirlChoice final : public engine::Group {
public:
    static constexpr const char* background = "images/background/menu_bg.png";

    /// Lets the host decode the pictures before the choice is shown.
    static void expect(engine::Display& display);

    GirlChoice(engine::Group& parent, shell::Context context, const std::function<void(Girl)>& on_pick);
};

}  // namespace scenes
