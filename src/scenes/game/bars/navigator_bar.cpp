/*
 * Builds each entry from three pictures at one place: a frame that takes the touches, a mark for
 * the selected state, and an icon. Only the mark's visibility and the icon's scale change
 * afterwards, in highlight().
 */
#include "scenes/game/bars/navigator_bar.hpp"

namespace scenes {
namespace {

constexpr engine::Colour strip_colour = engine::rgb(255, 236, 246).with_alpha(0.7F);
constexpr float first_x = 30;
constexpr float button_side = 54;
constexpr float icon_side = 52;

/// A background's icon fills its frame, and is covered by a picture of its own while it is selected.
bool is_background(const NavigatorEntry& entry) { return !entry.image_file_name_on.empty(); }

}  // namespace

NavigatorBar::NavigatorBar(shell::Context context, const Groups& groups, const engine::Rect& area,
                           const std::vector<NavigatorEntry>& entries, const Pick& on_pick)
    : bar_(groups.selector_group, groups.menu_group, area, strip_colour) {
    for (const NavigatorEntry& entry : entries) add(context, entry, on_pick);
    if (context.settings.targetPlatform != shell::Target::nook) bar_.centre_row();
}

void NavigatorBar::add(shell::Context context, const NavigatorEntry& entry, const Pick& on_pick) {
    const bool background = is_background(entry);
    // Indexes count from 1: the first entry is at 30 and the third at 30 + 54 * 2 = 138.
    const float x = first_x + button_side * static_cast<float>(entry.index - 1);

    // The handler copies on_pick but refers to the entry, which therefore has to outlive the
    // button.
    bar_.add_button(x, "navigator_button_11.png", button_side, [on_pick, &entry] { on_pick(entry); });
    auto& selected_img =
        bar_.add_picture(x, background ? entry.image_file_name_on : "navigator_button_12.png", button_side);
    auto& icon = bar_.add_picture(x, entry.image_file_name, background ? button_side : icon_side);
    selected_img.visible = false;
    // This icon is as large as the frame and was added later, so it would hide the mark.
    if (background) selected_img.to_front();

    // The icons appear one after another, the third after 450 ms.
    Bar::pop_in(context, icon, 150ms * entry.index, 1, 0.7F);
    navigator_buttons_.push_back({entry, icon, selected_img});
}

// As indexes start at 1, 0 matches no entry and clears every mark.
void NavigatorBar::highlight(int index) {
    for (const Button& button : navigator_buttons_) {
        const bool selected = button.entry.index == index;
        button.icon.set_scale(selected && !is_background(button.entry) ? Bar::selected_scale : 1);
        button.selected_img.visible = selected;
    }
}

}  // namespace scenes
