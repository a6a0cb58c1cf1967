/*
 * Owns the two bars and keeps them in step with each other and with the promotion icon. The side
 * bar is placed 5 below the navigator's area, and taking the navigator away closes it too.
 */
#include "scenes/game/bars/bars.hpp"

#include "promo/events.hpp"
#include "scenes/game/game_layout.hpp"

namespace scenes {
namespace {

constexpr float gap_between_bars = 5;

engine::Rect navigator_area(const GameLayout& layout) {
    return engine::Rect::around({layout.centre.x, layout.top_row},
                                {layout.visible.width(), NavigatorBar::height});
}

}  // namespace

Bars::Bars(shell::Context context, const GameLayout& layout, const Groups& groups)
    : context_(context), groups_(groups), menu_area_(navigator_area(layout)) {}

void Bars::build_navigator(const std::vector<NavigatorEntry>& entries, const NavigatorBar::Pick& on_pick) {
    menu_.emplace(context_, groups_, menu_area_, entries, on_pick);
}

void Bars::remove_navigator() {
    menu_.reset();
    remove_side_menu();
}

void Bars::build_side_menu(const std::vector<SideItem>& items, const SideBar::Pick& on_pick) {
    context_.engine.events.send(promo::show_crosspromo_icon{.mode = false});
    const auto area = engine::Rect::at({menu_area_.left, menu_area_.bottom + gap_between_bars},
                                       {menu_area_.width(), SideBar::height});
    menu_side_.emplace(context_, groups_, area, items, on_pick);
}

void Bars::remove_side_menu() {
    // Without this, closing a bar that is not open would still tell the icon to show.
    if (!menu_side_) return;
    context_.engine.events.send(promo::show_crosspromo_icon{.mode = true});
    menu_side_.reset();
}

void Bars::highlight_menu_item(int index) {
    if (menu_) menu_->highlight(index);
}

void Bars::highlight_side_item(int number) {
    if (menu_side_) menu_side_->highlight(number);
}

bool Bars::select(const NavigatorEntry& entry, std::string_view last_category) {
    // Has to be worked out before the side bar is removed, as it asks whether one is open. Picking
    // entry 3 while its own side bar is open marks 0 and gives false; with no side bar open, the
    // same pick marks 3 and gives true.
    const bool closes_own = has_side_menu() && entry.name == last_category;
    remove_side_menu();
    highlight_menu_item(closes_own ? 0 : entry.index);
    return !closes_own;
}

}  // namespace scenes
