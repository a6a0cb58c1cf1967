#pragma once

#include <map>

#include "engine/widgets/button.hpp"
#include "scenes/game/game_layout.hpp"
#include "scenes/game/game_services.hpp"
#include "scenes/game/step.hpp"

namespace scenes {

/// The bottom bar, with the way home and each stage's way forward, and the promotion icon.
class StepButtons {
public:
    struct Actions {
        engine::Button::Action go_home;
        engine::Button::Action next_step;
    };

    StepButtons(const GameServices& services, const GameLayout& layout, engine::Group& interface_group,
                const Actions& actions);

    void update_step_buttons(Step step);
    void hide_step_buttons();

private:
    const GameLayout& layout_;
    engine::Button& button_home_1_;
    std::map<Step, engine::Button&> forward_buttons_;
    engine::Ref<engine::Node> button_crosspromo_;
};

}  // namespace scenes
