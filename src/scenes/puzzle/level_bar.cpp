/*
 * Builds a row of level buttons and reports the grid of the one pressed. Each level has two
 * buttons in the same place, one for each look, and select_level_button shows one and hides the
 * other. The constructor selects no level, so the owner has to do so.
 */
#include "scenes/puzzle/level_bar.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/widgets/picture_button.hpp"

namespace scenes {
namespace {

struct Level {
    int number;
    Grid grid;
    float side;  ///< -1 at the left end of the bar, 1 at the right.
};
constexpr auto levels = std::to_array<Level>({{1, {2, 3}, -1}, {2, {3, 4}, 0}, {3, {4, 5}, 1}});

constexpr engine::Size natural_button_size{82, 46};
constexpr float natural_bar_width = 266;

/// The last digit of a picture's name.
enum class Face { normal = 1, pressed = 3, selected = 4 };

// Level 2 when selected gives "minigame_button_24.png".
engine::File picture(const Level& level, Face face) {
    return fmt::format("minigame_button_{}{}.png", level.number, static_cast<int>(face));
}

}  // namespace

LevelBar::LevelBar(engine::Group& parent, float bar_width, Action action)
    : Group(parent), action_(std::move(action)) {
    const engine::Size size = natural_button_size * (bar_width / natural_bar_width);

    for (const Level& level : levels) {
        // In a bar 266 wide the buttons are 82 wide, so their centres lie at -92, 0 and 92 and the
        // outer ones end flush with the bar.
        const engine::Point place{level.side * (bar_width - size.width) / 2, size.height / 2};
        // Capturing the level by reference is sound because the table lives as long as the
        // program.
        const auto choose = [this, &level] {
            select_level_button(level.number);
            action_(level.grid);
        };
        const auto button = [&](Face face) -> Node& {
            const engine::ButtonPictures pictures{picture(level, face), picture(level, Face::pressed), size};
            // Both looks get the same action, so pressing the selected level runs it again.
            return add_at<engine::PictureButton>(place, pictures, choose);
        };
        buttons_.push_back({level.number, button(Face::normal), button(Face::selected)});
    }
}

void LevelBar::select_level_button(int level) {
    for (const Buttons& buttons : buttons_) {
        buttons.selected.visible = buttons.level == level;
        buttons.normal.visible = buttons.level != level;
    }
}

}  // namespace scenes
