/*
 * Runs one play as a sequence of steps. Picking a girl builds her and begins the hair step, and
 * next_step() then moves on until the finale. begin_step() sets up the controls, the zoom and
 * either the navigator or the final buttons, and the navigator's picks are passed to the stage
 * that step_ names. Leaving goes through the scene change, whose exit() calls reset_game() to take
 * everything down and return to the girl choice.
 */
#include "scenes/game/game_scene.hpp"

#include "scenes/game/dialogs/end_game_dialog.hpp"
#include "scenes/game/dialogs/exit_game_dialog.hpp"
#include "scenes/game/game_log.hpp"
#include "scenes/game/girl_choice.hpp"
#include "shell/analytics/analytics.hpp"

namespace scenes {

GameScene::GameScene(engine::Group& view, const GameServices& services)
    : services_(services),
      engine_(services.context.engine),
      groups_(view),
      step_buttons_(services, layout_, groups_.interface_group,
                    {.go_home = [this] { go_home(); }, .next_step = [this] { next_step(); }}) {
    // Stays hidden until enter(), as the scene object is built before it is shown.
    groups_.main_group.visible = false;
}

void GameScene::enter() {
    groups_.main_group.visible = true;
    engine_.particles.start_auto_update();
    show_girl_choice();
    services_.analytics.logScreen(engine_.scenes.current_name());
}

void GameScene::exit() {
    reset_game();
    engine_.particles.clean_up();
    groups_.main_group.visible = false;  // The view stands over the menu until the change is over.
}

// The topmost thing answers first: an open dialog, then the final buttons, then the way home. At
// the finale this opens the end dialog, just as a tap on the home button does.
bool GameScene::onBackButtonPressed() {
    if (popup_) {
        popup_->onBackButtonPressed();
    } else if (final_buttons_) {
        final_buttons_->button_home.press();
    } else {
        go_home();
    }
    return true;
}

void GameScene::back_to_backgrounds() {
    if (step_ != Step::finale) return;
    clear_end_effects();
    final_buttons_.reset();
    begin_step(Step::background);
}

void GameScene::undo_last_piece() {
    // Without a doll the call to the outfit is skipped, and the same message is logged as when
    // there is no piece to undo.
    if (!doll_ || !doll_->outfit.undo_last_piece())
        game_log(services_.context)("undo_last_piece: nothing is worn");
}

void GameScene::share_by_mail() {
    // The controls are hidden only while the picture is taken, and come back whether or not it
    // could be saved.
    step_buttons_.hide_step_buttons();
    if (final_buttons_) final_buttons_->visible = false;
    const std::optional<engine::File> photo = camera_.take_photo(groups_);
    if (final_buttons_) final_buttons_->visible = true;
    step_buttons_.update_step_buttons(step_);

    const shell::Settings& settings = services_.context.settings;
    if (photo) {
        engine_.native.compose_mail(
            {.subject = settings.email_subject, .body = settings.email_message, .attachment = *photo});
    } else {
        game_log(services_.context)("share_by_mail: the picture could not be saved");
    }
}

void GameScene::show_girl_choice() {
    backdrop_.show(GirlChoice::background);
    girl_choice_ = engine::own(
        groups_.back_group.add<GirlChoice>(services_.context, [this](Girl girl) { on_girl_pick(girl); }));
    backdrop_.expect_salon();
    // Any of the three may be picked, so the pictures of all of them are requested while the
    // player chooses.
    for (const Girl girl : girls) Doll::expect(groups_.back_group.display(), girl);
}

// The call comes from a portrait's listener, and the reset below removes that portrait. The girl
// is taken by value, so she can still be built afterwards. The salon must be shown before
// begin_step(), which hands the backdrop's picture to the zoom.
void GameScene::on_girl_pick(Girl girl) {
    services_.sounds.playSound(shell::Sound::button);
    girl_choice_.reset();
    backdrop_.show_salon();
    build_girl(girl);
    begin_step(Step::hair);
}

void GameScene::build_girl(Girl girl) {
    doll_ = std::make_unique<Doll>(engine_, groups_, effects_, zoom_, girl);
    doll_->face.blinking().schedule_blink();
    hair_.build(girl);
}

// Tools are stopped before the hair and the face they work on are destroyed. Also runs when no
// girl was picked, so each call has to accept that there is nothing to remove.
void GameScene::remove_girl() {
    hair_stage_.clear();
    makeup_stage_.stop_makeup_tools();
    hair_.remove();
    doll_.reset();
    zoom_.reset();
}

void GameScene::next_step() {
    bars_.remove_navigator();
    if (step_ == Step::hair) hair_stage_.stop_hair_tools();
    if (step_ == Step::makeup) makeup_stage_.stop_makeup_tools();
    // The enumerators of Step follow the order of play, so adding one gives the next stage. The
    // current step must not be the last.
    begin_step(Step{static_cast<int>(step_) + 1});
}

void GameScene::begin_step(Step step) {
    // Set first, because build_navigator() and the later picks read step_ rather than the
    // argument.
    step_ = step;
    step_buttons_.update_step_buttons(step);
    zoom_.zoom_for_step(step, backdrop_.picture());
    if (step == Step::finale) {
        show_final_buttons();
        celebrate();
    } else {
        build_navigator();
    }
    if (step == Step::background) backdrop_.expect_places(items_.entries(step));
}

void GameScene::build_navigator() {
    bars_.build_navigator(items_.entries(step_),
                          [this](const NavigatorEntry& entry) { on_navigator_pick(entry); });
}

// The doll is used without a test: a navigator is built only after build_girl(), and reset_game()
// removes it before the doll. The last two steps have no navigator, hence no picks.
void GameScene::on_navigator_pick(const NavigatorEntry& entry) {
    switch (step_) {
        case Step::hair: hair_stage_.on_hair_tool_pick(entry); break;
        case Step::makeup: makeup_stage_.on_makeup_category_pick(entry, doll_->face); break;
        case Step::clothing: clothing_stage_.on_clothing_category_pick(entry, doll_->outfit); break;
        case Step::background: on_background_pick(entry); break;
        case Step::girl_choice:
        case Step::finale: break;
    }
}

void GameScene::on_background_pick(const NavigatorEntry& entry) {
    bars_.highlight_menu_item(entry.index);
    services_.sounds.playSound(shell::Sound::button);
    backdrop_.show(entry.out_image);
    backdrop_.expect_places(items_.entries(step_));  // The host has room for only some at a time.
}

void GameScene::show_final_buttons() {
    services_.sounds.playSound(shell::Sound::success_1);
    const FinalButtons::Actions actions{.take_photo = [this] { camera_.camera_flash(); },
                                        .finish = [this] { new_end_game_dialog(); }};
    final_buttons_ = engine::own(groups_.interface_group.add<FinalButtons>(services_, layout_, actions));
}

void GameScene::celebrate() {
    doll_->face.blinking().celebrate_blinks();
    effects_.start_end_shine();
}

void GameScene::clear_end_effects() {
    effects_.reset_particles();
    doll_->face.blinking().end_celebration();
}

// At the girl choice there is no play to lose, so no question is asked.
void GameScene::go_home() { step_ == Step::girl_choice ? go_to_menu() : new_exit_game_dialog(); }

void GameScene::new_end_game_dialog() {
    services_.expect_menu();
    popup_.reset();  // An earlier one must not hear what the new one announces.
    popup_ = engine::own(groups_.popup_group.add<EndGameDialog>(services_, [this] { go_to_menu(); }));
}

// A refusal only removes the dialog, and the play goes on at the same step.
void GameScene::new_exit_game_dialog() {
    services_.expect_menu();
    popup_ = engine::own(groups_.popup_group.add<ExitGameDialog>(services_, [this](bool confirmed) {
        popup_.reset();
        if (confirmed) go_to_menu();
    }));
}

// Only asks for the change of scene. The clearing up is left to exit().
void GameScene::go_to_menu() { engine_.scenes.go_to("menu", {.time = 200ms}); }

void GameScene::reset_game() {
    popup_.reset();
    final_buttons_.reset();
    girl_choice_.reset();
    bars_.remove_navigator();
    remove_girl();
    backdrop_.remove();

    // go_home() relies on this value when the scene is entered again.
    step_ = Step::girl_choice;
    step_buttons_.update_step_buttons(step_);
}

}  // namespace scenes
