/*
 * Builds a strip of numbered buttons, each a frame that takes the tap with a picture laid over it
 * at the same x. The two list builders prepare what the buttons show, either one shared picture in
 * many tints or a numbered series of pictures. The constructor adds the buttons in list order, and
 * highlighting later rescales the frames and pictures kept from that pass.
 */
#include "scenes/game/bars/side_bar.hpp"

#include <fmt/core.h>

namespace scenes {
namespace {

constexpr engine::Colour strip_colour = engine::rgb(196, 164, 240).with_alpha(0.8F);
constexpr const char* frame_picture = "navigator_vertical_button.png";
constexpr float first_x = 25;
constexpr float spacing = 50;
constexpr float frame_side = 36;
constexpr float icon_side = 32;

}  // namespace

std::vector<SideItem> swatches(std::span<const engine::Colour> colours) {
    std::vector<SideItem> items;
    // The frame picture serves as the icon too, so the tint alone tells one swatch from another.
    for (const engine::Colour& colour : colours) items.push_back({frame_picture, colour});
    return items;
}

std::vector<SideItem> thumbnails(std::string_view prefix, int count) {
    std::vector<SideItem> items;
    for (int number = 1; number <= count; ++number)
        items.push_back({fmt::format("{}{}.png", prefix, number)});
    return items;
}

SideBar::SideBar(shell::Context context, const Groups& groups, const engine::Rect& area,
                 const std::vector<SideItem>& items, const Pick& on_pick)
    : bar_(groups.selector_group, groups.menu_side_group, area, strip_colour) {
    for (const SideItem& item : items) add(context, item, on_pick);
}

void SideBar::add(shell::Context context, const SideItem& item, const Pick& on_pick) {
    // The count before adding is the place from 0: the third button has 2 before it, so its number
    // is 3, its x 25 + 50 * 2 = 125 and its pop-in time 300ms.
    const int before = static_cast<int>(side_buttons_.size());
    const int number = before + 1;
    const float x = first_x + spacing * static_cast<float>(before);

    auto& frame = bar_.add_button(x, frame_picture, frame_side, [on_pick, number] { on_pick(number); });
    auto& icon = bar_.add_picture(x, item.picture, icon_side);
    icon.fill = item.tint;
    Bar::pop_in(context, icon, 150ms * before, 1.1F, 0.95F);
    side_buttons_.push_back({number, frame, icon});
}

void SideBar::highlight(int number) {
    // Every button is rescaled, so the former choice shrinks back, and a number that matches none
    // clears the highlight.
    for (const Button& button : side_buttons_) {
        const float scale = button.number == number ? Bar::selected_scale : 1;
        button.frame.set_scale(scale);
        button.icon.set_scale(scale);
    }
}

}  // namespace scenes
