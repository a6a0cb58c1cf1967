#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/game/bars/bar.hpp"
#include "scenes/game/groups.hpp"
#include "shell/context.hpp"

namespace scenes {

/// What one button of a side bar shows.
struct SideItem {
    std::string picture;
    engine::Colour tint = engine::white;
};

std::vector<SideItem> swatches(std::span<const engine::Colour> colours);

/// The pictures named `prefix`, a number from 1 and ".png".
std::vector<SideItem> thumbnails(std::string_view prefix, int count);

/// The pieces or colours of one category, below the navigator bar.
class SideBar {
public:
    /// Gets the item's number, from 1.
    using Pick = std::function<void(int number)>;

    static constexpr float height = 45;

    SideBar(shell::Context context, const Groups& groups, const engine::Rect& area,
            const std::vector<SideItem>& items, const Pick& on_pick);

    void highlight(int number);

private:
    struct Button {
        int number;
        engine::Image& frame;
        engine::Image& icon;
    };

    void add(shell::Context context, const SideItem& item, const Pick& on_pick);

    Bar bar_;
    std::vector<Button> side_buttons_;
};

}  // namespace scenes
