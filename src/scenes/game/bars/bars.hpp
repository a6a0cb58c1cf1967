#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "scenes/game/bars/navigator_bar.hpp"
#include "scenes/game/bars/side_bar.hpp"

namespace scenes {

struct GameLayout;

/// The navigator bar, and the side bar that one of its entries may have opened.
class Bars {
public:
    Bars(shell::Context context, const GameLayout& layout, const Groups& groups);

    /// The entries must outlive the bar.
    void build_navigator(const std::vector<NavigatorEntry>& entries, const NavigatorBar::Pick& on_pick);
    void remove_navigator();

    /// The side bar covers the promotion icon, which is told to hide until it closes.
    void build_side_menu(const std::vector<SideItem>& items, const SideBar::Pick& on_pick);
    void remove_side_menu();
    bool has_side_menu() const { return menu_side_.has_value(); }

    /// By the entry's `index`; 0 clears the mark.
    void highlight_menu_item(int index);
    void highlight_side_item(int number);

    /// Marks a picked entry and closes the open side bar. When that was the entry's own (`last_category`
    /// names the entry that opened it), the pick only closes it: nothing stays marked, and the answer is
    /// false.
    bool select(const NavigatorEntry& entry, std::string_view last_category);

private:
    shell::Context context_;
    const Groups& groups_;
    engine::Rect menu_area_;
    std::optional<NavigatorBar> menu_;
    std::optional<SideBar> menu_side_;
};

}  // namespace scenes
