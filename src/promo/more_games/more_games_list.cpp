/*
 * Builds a scrolling grid of app icons under a fixed bar, from the list that the catalogue hands
 * out. The constructor draws the fixed parts and calls generate(), which fills the grid at once or
 * starts a timer that looks for the icons. That timer ends in another generate() or in the bundled
 * list, and both roads lead through create_cross_slider() to add_cells(), which spreads the cells
 * over several frames. A tap bounces its cell before the link is followed, and game_selected_
 * holds off further taps meanwhile.
 */
#include "promo/more_games/more_games_list.hpp"

#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "promo/controls.hpp"
#include "promo/events.hpp"
#include "promo/more_games/game_catalogue.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/loading_spinner.hpp"

namespace promo {
namespace {

using engine::Image;
using engine::Point;
using engine::Size;
using engine::Touch;

// With check_period this gives a wait of about ten seconds: the first 19 checks can find the
// icons, and the twentieth turns to the bundled list.
constexpr int checkRetries = 20;
constexpr engine::Milliseconds check_period = 500ms;

constexpr Size pattern_tile{128, 128};
constexpr float top_bar_height = 53;
constexpr float grid_top = 48;  // It scrolls in under the bar's edge.
constexpr float room_below_grid = 35;
// Measured from the cell's origin, before the cell is scaled: an icon of 100 by 100 would put the
// badge at (45, -45), near its top right corner.
constexpr Point cell_badge_place{Grid::icon_size.width * 0.45F, Grid::icon_size.height * -0.45F};
constexpr float scroll_threshold = 10;
constexpr std::size_t cells_per_frame = 12;  // Each decodes an icon: a long grid is built over some frames.

// Width and height swing in opposite directions, so the button squashes and stretches. The last
// step is 1 on both axes, which leaves it at its own size after about 427 ms.
shell::ui_effects::Bounce close_wobble() {
    return {.times = {100ms, 280ms / 3.0, 260ms / 3.0, 80ms, 200ms / 3.0},
            .scales_x = {1.1025F, 32.0F / 35, 1.0815F, 14.0F / 15, 1},
            .scales_y = {19.0F / 21, 1.092F, 97.0F / 105, 1.071F, 1}};
}

// The steps are absolute scales, so they start from the grid's: at 0.8 the cell goes to 0.72, then
// 0.84, and comes to rest at 0.8.
shell::ui_effects::Bounce cell_bounce(float scale) {
    return {.times = {80ms, 100ms, 80ms}, .scales = {scale * 0.9F, scale * 1.05F, scale}};
}

}  // namespace

// add_scroll_view() already runs in the initialiser list. It may rely on area_ and the layers,
// which the base has made by then, but not on members declared after crosspromo_group_.
MoreGamesList::MoreGamesList(engine::Group& parent, Services services, shell::DebugLog debug,
                             GameCatalogue& catalogue, const Grid& grid)
    : PromoScreen(parent, services, std::move(debug)),
      catalogue_(catalogue),
      grid_(grid),
      crosspromo_group_(add_scroll_view()) {
    auto& pattern = layer("back").add<Image>("cross_v3/pattern.png", area_.size());
    pattern.repeat(pattern_tile);
    set_background(pattern);

    add_top_bar();
    add_heading();
    generate();
}

// The window begins 48 below the top while the bar in the front layer is 53 high, so the bar
// covers its first 5 points.
engine::ScrollView& MoreGamesList::add_scroll_view() {
    const engine::Rect window{area_.left, area_.top + grid_top, area_.right, area_.bottom};
    const engine::ScrollViewOptions options{
        .size = window.size(), .axis = engine::ScrollViewOptions::Axis::vertical, .bounces = false};
    return layer("middle").add_at<engine::ScrollView>(window.centre(), options);
}

void MoreGamesList::add_top_bar() {
    const auto add_to_bar = [this](const char* item, const char* picture, Size size, Point place) -> Image& {
        return add_item(item,
                        layer("front").add_at<Image>(Point{area_.left, area_.top} + place, picture, size));
    };
    const float width = area_.width();
    // Places the button's centre: with a width of 360 and no safe offset it is 331, so the right
    // edge of the 38 wide button stays 10 short of the side.
    const float close_x = width - shell::Layout(context()).get_safe_offset() - 29;

    add_to_bar("top_bg", "cross_v3/white_bg.png", {width, top_bar_height}, {width / 2, top_bar_height / 2});
    add_to_bar("top_img", "cross_v3/tandrel.png", {70, 40}, {grid_.left() + 41, 20});
    close_on_tap(add_to_bar("top_close", "cross_v3/close_button.png", {38, 38}, {close_x, 23.5F}),
                 close_wobble());
}

// The heading belongs to the scrolled content, so it moves away with the grid while the bar stays.
void MoreGamesList::add_heading() {
    engine::Group& content = crosspromo_group_.content();
    const Point place{grid_.left() + 23, 40};
    add_item("console_icon", content.add_at<Image>(place, "cross_v3/console_icon.png", Size{30, 28}));

    const engine::TextStyle style{.font = "FredokaOne-Regular.ttf", .size = 13};
    auto& heading = content.add_at<engine::Text>(place + Point{20, 0}, "More Tandrel games!", style);
    add_item("download_more", heading).anchor = engine::anchors::left;
}

// No list and an empty list differ: without one the spinner and the checks start, while an empty
// one leaves a grid without cells and starts no wait. check_download() calls this again, so it
// must bear being repeated.
void MoreGamesList::generate() {
    const auto games = catalogue_.check_data();
    if (!games) wait_for_download();
    create_cross_slider(games.value_or(Games{}));
    // Comes after the slider has taken its copy of the list, so that cells built in later frames
    // still get their badge.
    if (games && !games->empty()) catalogue_.clear_new_marks();
}

void MoreGamesList::wait_for_download() {
    // A repeated wait keeps the spinner it has, but the count and the timer start afresh.
    if (!items.contains("loading_image")) {
        auto& spinner = shell::lib_loading::new_loading_dots(crosspromo_group_.content(), context());
        add_item("loading_image", spinner).set_position(grid_.middle_of_first_row());
    }
    currentCheck_ = 0;
    timers["downloadCheckTimer"] = context().engine.timers.start(
        {.delay = check_period, .times = checkRetries}, [this] { check_download(); });
}

void MoreGamesList::check_download() {
    const bool downloaded = catalogue_.has_every_icon();
    debug_("downloaded: {} checkRetries: {} currentCheck: {}", downloaded, checkRetries, currentCheck_);

    // The count goes up before it is compared, so the last of the timer's calls takes this branch,
    // and the timer then runs out by itself.
    if (++currentCheck_ == checkRetries) {
        fall_back();
    } else if (downloaded) {
        // Must come before generate(), which may start a new timer under the same name.
        cancel_timer("downloadCheckTimer");
        generate();
    }
}

// The catalogue's marks for new games stay, as its own list has not been shown.
void MoreGamesList::fall_back() {
    const auto games = load_resource_games(context());
    if (!games) return;
    debug_("using resource images from local cross dir");
    create_cross_slider(*games);
}

void MoreGamesList::create_cross_slider(const Games& games) {
    debug_("#games:{}", games.size());
    if (!games.empty()) {
        debug_("create_cross_slider");
        destroy_item("loading_image");
    }
    context().engine.events.send(new_crosspromo_apps{false});
    add_cells(games, 0);
}

// With 30 games the calls add cells 0 to 11, 12 to 23 and 24 to 29. The list is owned by the call
// and moved on to the next, so no batch depends on the caller's copy.
void MoreGamesList::add_cells(Games games, std::size_t from) {
    const std::size_t to = std::min(games.size(), from + cells_per_frame);
    for (std::size_t i = from; i < to; ++i) add_cell(games[i], i);
    if (to < games.size()) {
        timers["add_cells"] = context().engine.timers.after(
            0ms, [this, rest = std::move(games), to]() mutable { add_cells(std::move(rest), to); });
        return;
    }
    // Needs the height of the finished content, so it waits for the last batch; an empty list
    // comes here directly.
    crosspromo_group_.set_scroll_length(crosspromo_group_.content().height() + room_below_grid);
}

void MoreGamesList::add_cell(const Game& game, std::size_t index) {
    auto& cell = crosspromo_group_.content().add_at<engine::Group>(grid_.cell(index));
    cell.set_scale(grid_.scale);
    cell.add<Image>(game.icon, Grid::icon_size);
    if (game.is_new) {
        cell.add_at<Image>(cell_badge_place, "cross_v3/new_big.png", Size{36, 36});
    } else {
        cell.add_at<Image>(cell_badge_place, "cross_v3/download_button.png", Size{30, 30});
    }

    // The cell keeps its own link: a late answer may replace the stored list under the grid.
    cell.on_touch([this, link = game.link](const Touch& event) { return touch(event, link); });
}

bool MoreGamesList::touch(const Touch& touch, const AppLink& link) {
    if (!enabled_) return true;
    // Only vertical travel counts: from y 200, a finger at 211 hands the touch to the scroll view,
    // and one at 210 does not.
    if (touch.moved() && std::abs(touch.at.y - touch.start.y) > scroll_threshold) {
        crosspromo_group_.take_touch(touch);
    } else if (touch.ended() && !game_selected_) {
        select(*touch.target, link);
    }
    return true;
}

void MoreGamesList::select(engine::Node& cell, const AppLink& link) {
    game_selected_ = true;
    // The link is captured by copy, since it is used only when the bounce has ended.
    transitions["bounce_cell"] = press(services_, cell, cell_bounce(grid_.scale), [this, link] {
        game_selected_ = false;
        follow(services_, link, "crosspromo_v3");
    });
}

}  // namespace promo
