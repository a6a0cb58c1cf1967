/*
 * Places the menu's still pictures and, separately, has the same ones loaded ahead of time. Both
 * functions use the shared path constants, so the picture loaded is the picture shown.
 */
#include "scenes/menu/menu_artwork.hpp"

#include "engine/display/display.hpp"
#include "engine/display/image.hpp"

namespace scenes {
namespace {

using engine::Image;
using engine::Size;

constexpr const char* background = "menu/bg.png";
constexpr const char* logo = "logo.png";
constexpr const char* girl = "menu/lumetta.png";
constexpr const char* mascara = "menu/mscara.png";
constexpr const char* shelf = "menu/crosspromotion_bg.png";

}  // namespace

void add_menu_artwork(engine::Group& view, const engine::Rect& screen, float safe_offset) {
    const engine::Point centre = screen.centre();
    // Added first, so that the other pictures lie over it.
    view.add_at<Image>(centre, background, Size{360, 704});
    view.add_at<Image>({screen.right - 10, screen.top + safe_offset}, logo, Size{121, 115}).anchor =
        engine::anchors::top_right;
    // She stands at 150 unless the screen is short: with the bottom at 480, 480 - 343 gives 137
    // and she moves up.
    view.add_at<Image>({centre.x, std::min(150.0F, screen.bottom - 343)}, girl, Size{361, 293});
    view.add_at<Image>({screen.right - 48, screen.bottom - 128}, mascara, Size{74, 56});
    view.add_at<Image>({centre.x, screen.bottom}, shelf, Size{360, 127}).anchor = engine::anchors::bottom;
}

void expect_menu_artwork(engine::Display& display) {
    for (const char* picture : {background, girl, shelf, logo, mascara}) display.load_picture(picture);
}

}  // namespace scenes
