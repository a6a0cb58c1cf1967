/*
 * Declares the scene that owns everything a play needs, from the layers and shared tools to the
 * stages and the doll. Members are initialised in the order of their declaration and destroyed in
 * reverse, so each must stand below those it is built from or refers to. The pointers at the end
 * are filled and emptied as the play moves on, and they go first when the scene is destroyed.
 */
#pragma once

#include <memory>

#include "engine/scene/scene.hpp"
#include "scenes/game/backdrop.hpp"
#include "scenes/game/camera.hpp"
#include "scenes/game/clothing/clothing_stage.hpp"
#include "scenes/game/dialogs/game_dialog.hpp"
#include "scenes/game/doll.hpp"
#include "scenes/game/final_buttons.hpp"
#include "scenes/game/hair/hair_stage.hpp"
#include "scenes/game/makeup/makeup_stage.hpp"
#include "scenes/game/step_buttons.hpp"

namespace scenes {

/// Leads a play through its stages, from the choice of a girl to the celebration. Nothing of a play is left
/// when the scene is entered again.
class GameScene final : public engine::Scene {
public:
    GameScene(engine::Group& view, const GameServices& services);

    void enter() override;
    void exit() override;
    bool onBackButtonPressed() override;

    // No control leads to these.
    void back_to_backgrounds();
    void reset_background() { backdrop_.reset_background(); }
    void undo_last_piece();
    void share_by_mail();

private:
    void show_girl_choice();
    void on_girl_pick(Girl girl);
    void build_girl(Girl girl);
    void remove_girl();

    void next_step();
    void begin_step(Step step);
    void build_navigator();
    void on_navigator_pick(const NavigatorEntry& entry);
    void on_background_pick(const NavigatorEntry& entry);
    void show_final_buttons();
    void celebrate();
    void clear_end_effects();

    void go_home();
    void new_end_game_dialog();
    void new_exit_game_dialog();
    void go_to_menu();
    void reset_game();

    GameServices services_;
    engine::Engine& engine_;
    // Reads services_, and is itself handed to the zoom, the camera, the bars and the hair stage
    // below.
    const GameLayout layout_{services_.context};
    const Catalogue items_{engine_.files};
    const Groups groups_;

    Effects effects_{services_.context, services_.sounds, groups_.effect_group};
    // One loop serves both the hair tools and the perfume.
    ToolLoop loop_{services_.sounds};
    Backdrop backdrop_{groups_.back_group};
    Zoom zoom_{engine_.tweens, layout_, groups_.scale_group};
    Camera camera_{services_.context, services_.sounds, layout_};
    Bars bars_{services_.context, layout_, groups_};
    StepButtons step_buttons_;

    // Has to precede the hair stage, which is given it.
    Hair hair_{groups_};
    HairStage hair_stage_{
        services_.context, layout_, services_.sounds, groups_, bars_, effects_, loop_, hair_};
    MakeupStage makeup_stage_{services_.sounds, items_, bars_, effects_,
                              Perfume(engine_.events, groups_.back_group, effects_, loop_)};
    ClothingStage clothing_stage_{services_.sounds, items_, bars_, effects_};

    Step step_ = Step::girl_choice;
    // Set only while a girl is being chosen.
    engine::Owned<engine::Group> girl_choice_;
    // Null until a girl is picked, and again after remove_girl().
    std::unique_ptr<Doll> doll_;
    // Set only during the finale, and the back button tests it to tell that stage from the others.
    engine::Owned<FinalButtons> final_buttons_;
    engine::Owned<GameDialog> popup_;
};

}  // namespace scenes
