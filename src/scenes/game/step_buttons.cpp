/*
 * Creates the game's navigation buttons and decides which of them show. The forward buttons all
 * stand at the same spot, one for each stage that has a way forward, and update_step_buttons shows
 * the one that belongs to the given stage. It therefore has to be called whenever the stage
 * changes. The buttons are added to the interface group, and this class keeps only references to
 * them.
 */
#include "scenes/game/step_buttons.hpp"

#include "promo/icon/icon_promotion.hpp"
#include "scenes/game/round_button.hpp"

namespace scenes {
namespace {

constexpr float icon_inset = 34;
constexpr float icon_below_navigator = 60;

}  // namespace

StepButtons::StepButtons(const GameServices& services, const GameLayout& layout,
                         engine::Group& interface_group, const Actions& actions)
    : layout_(layout),
      button_home_1_(add_round_button(interface_group, services.sounds, "button_home_2",
                                      {layout.left_column, layout.bottom_row}, actions.go_home)) {
    // Each gives way to another under the same finger: the quit dialog, or the next stage's way forward.
    button_home_1_.leads_on = true;
    const shell::Settings& settings = services.context.settings;
    const auto add_forward = [&](Step step, std::string_view stem) {
        engine::Button& button =
            add_round_button(interface_group, services.sounds, stem, {layout.right_column, layout.bottom_row},
                             actions.next_step);
        button.leads_on = true;
        // A map of references can be filled with emplace but not with operator[], which would need
        // a default value.
        forward_buttons_.emplace(step, button);
    };
    // The girl choice and the finale get no entry, so no forward button shows there.
    add_forward(Step::hair, "button_makeup_1");
    add_forward(Step::makeup, "button_clothing_1");
    add_forward(Step::clothing, "button_bg_1");
    add_forward(Step::background,
                settings.targetPlatform == shell::Target::windows ? "button_next_1" : "button_photo_2");

    if (settings.show_crosspromo_icon != false) {
        engine::Node& icon =
            services.lib_crosspromo_icon.new_crosspromo_button(interface_group, {.icon_scale = 1.35F});
        // Only x is settled here; y depends on the stage and is set by update_step_buttons.
        icon.x = layout.visible.right - icon_inset;
        button_crosspromo_ = icon;
    }
    // Has to come last, since it also places the icon.
    update_step_buttons(Step::girl_choice);
}

void StepButtons::update_step_buttons(Step step) {
    button_home_1_.visible = step != Step::finale;
    for (const auto& [its_step, button] : forward_buttons_) button.visible = its_step == step;
    if (button_crosspromo_) {
        button_crosspromo_->y = layout_.top_row + (step == Step::girl_choice ? 0 : icon_below_navigator);
    }
}

// Leaves the promotion icon as it is. The next update_step_buttons brings the buttons back.
void StepButtons::hide_step_buttons() {
    button_home_1_.visible = false;
    for (const auto& [step, button] : forward_buttons_) button.visible = false;
}

}  // namespace scenes
