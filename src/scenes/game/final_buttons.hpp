#pragma once

#include "engine/widgets/button.hpp"
#include "scenes/game/game_layout.hpp"
#include "scenes/game/game_services.hpp"

namespace scenes {

/// The photo button and the way home, in the top corners of the final stage.
class FinalButtons final : public engine::Group {
public:
    struct Actions {
        engine::Button::Action take_photo;
        engine::Button::Action finish;
    };

    FinalButtons(engine::Group& parent, const GameServices& services, const GameLayout& layout,
                 const Actions& actions);

    engine::Button& button_home;
};

}  // namespace scenes
