/*
 * Plays the game by its screen alone: a rig waits for the menu, then taps, drags and scrolls, and
 * the tests judge by the pictures shown, the sounds journalled and the scene reached. The stages
 * follow one another from the choice of a girl through hair, makeup, clothing and background to
 * the finale, and the helpers rely on that order, since each expects its own stage to be on
 * screen. Waits after the taps give the app time to move on before the next look.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/app_rig.hpp"
#include "support/scenes/bar_gestures.hpp"
#include "support/scenes/double_tap.hpp"

namespace {

using engine::Point;
using support::AppRig;
using support::Kind;
using testing::IsEmpty;

// Rows are heights in screen units. The top of a tall screen lies above zero, so a negative row
// can still be tapped.
constexpr float navigator_row = -46;
constexpr float side_row = 9;
// One point serves for the forward button of each stage, so going on needs no button name.
constexpr Point forward{285, 525};

/// A child at the default phone, with the menu before her.
struct Child : AppRig {
    Child() { wait_for_scene("menu"); }

    void start_a_play() {
        tap("button_start.png");
        wait_for_scene("game");
        wait(1s);
    }
    void pick_girl(int girl) {
        tap(fmt::format("girl_{}.png", girl));
        wait(2s);
    }
    void go_on() {
        tap(forward);
        wait(2s);
    }
    void pick(std::string_view icon) { support::pick_from_bar(*this, navigator_row, icon); }

    /// Ends on the last item.
    void try_every_item() {
        // Seven sweeps of eleven taps, at x = 5, 35 and so on to 305, with a scroll between
        // sweeps. There is no scroll after the seventh, so the last tap falls on the bar as the
        // sixth scroll left it.
        for (int swipe = 0; swipe < 7; ++swipe) {
            for (int x = 5; x < 320; x += 30) tap(Point{static_cast<float>(x), side_row});
            if (swipe < 6) support::scroll_bar(*this, side_row, -1);
        }
    }
    // One stroke runs upwards and one across, so a tool is drawn over the hair in both directions.
    void stroke_the_hair() {
        drag({90, 400}, {110, 250}, 300ms);
        drag({110, 260}, {230, 260}, 300ms);
    }
    // Part of a name is enough: "comb" is met by a sound called comb1.
    bool heard(std::string_view sound) const { return !names(Kind::sound, sound).empty(); }

    // Flattens what is on screen into one line per item, in the order of the survey. Bounds are
    // rounded to a tenth, so smaller differences between two rounds seldom count, while a moved,
    // missing or recoloured item can show up as a different line.
    std::vector<std::string> picture() const {
        std::vector<std::string> seen;
        for (const engine::Sighting& one : survey()) {
            seen.push_back(fmt::format("{} {:.1f} {:.1f} {:.1f} {:.1f} {}", one.name, one.bounds.left,
                                       one.bounds.top, one.bounds.right, one.bounds.bottom,
                                       one.shape->fill.g));
        }
        return seen;
    }
};

void style_the_hair(Child& child) {
    struct Tool {
        int icon;
        const char* sound;
    };
    // Only the first row names its type; the list's type is deduced from it and the other rows
    // follow.
    for (const Tool& tool : {Tool{1, "bubble"},
                             {2, "shower"},
                             {4, "dryer_on"},
                             {3, "comb"},
                             {5, "cut"},
                             {6, "trimmer"},
                             {7, "grow"},
                             {8, nullptr},
                             {9, nullptr},
                             {10, "hair_burn"},
                             {11, "hair_spray"}}) {
        child.pick(fmt::format("navigator_object_{}.png", tool.icon));
        // This tool has a side bar of its own, so its items are tried before the strokes, which
        // are then made with the last one.
        if (tool.icon == 11) child.try_every_item();
        child.stroke_the_hair();
        // The null test has to come first: heard takes a string_view, which must not be built from
        // a null pointer.
        EXPECT_TRUE(tool.sound == nullptr || child.heard(tool.sound)) << tool.sound;
    }
}

void put_on_makeup(Child& child, int girl) {
    for (const char* category :
         {"eye", "eyeshadow", "eyelashes", "blush", "lips", "eyebrow", "eyebrow_color", "object_20"}) {
        child.pick(fmt::format("navigator_{}.png", category));
        child.try_every_item();
    }
    // The last category picked above stays in hand, so these strokes are made with object_20, and
    // its sound is the perfume.
    child.stroke_the_hair();
    EXPECT_TRUE(child.heard("perfume"));

    // The lashes are named by the girl's number, so this also shows that the makeup went to the
    // right face.
    child.wait_for(fmt::format("h{}-eyelashes7.png", girl));
    for (const char* last :
         {"/eye_8.png", "-eyeshadow9.png", "/blush8.png", "-lips13.png", "/eyebrow8.png"}) {
        EXPECT_TRUE(child.shows(last)) << last;
    }
}

void dress_up(Child& child) {
    // Each number is that of the category's last item, which is what try_every_item leaves on the
    // girl.
    for (const auto& [category, last] : {std::pair{"dress", 10},
                                         {"earring", 8},
                                         {"glasses", 8},
                                         {"headwear", 12},
                                         {"necklace", 8},
                                         {"wings", 6}}) {
        child.pick(fmt::format("navigator_{}.png", category));
        child.try_every_item();
        // The leading slash matters: "/dress_10.png" is the piece itself, while the thumbnail's
        // name ends in "menu-dress_10.png".
        EXPECT_TRUE(child.shows(fmt::format("/{}_{}.png", category, last))) << category;
    }
}

class EachGirl : public testing::TestWithParam<int> {};

TEST_P(EachGirl, IsPlayedThroughWithEveryToolAndPieceAndIsAsNewTheSecondTime) {
    const int girl = GetParam();
    Child child;
    const auto shoot = [&](std::string_view screen) {
        child.screenshot(fmt::format("girl_{}_{}", girl, screen));
    };

    shoot("0_menu");
    child.start_a_play();
    shoot("1_choice");
    child.pick_girl(girl);
    // Taken before any tool is used, this is the state that the second round has to come back to.
    const std::vector<std::string> as_new = child.picture();

    style_the_hair(child);
    shoot("2_hair");
    child.go_on();
    put_on_makeup(child, girl);
    shoot("3_makeup");
    child.go_on();
    dress_up(child);
    shoot("4_clothing");
    child.go_on();
    for (int number = 1; number <= 8; ++number) child.pick(fmt::format("icon_{}.png", number));
    shoot("5_background");
    child.go_on();
    shoot("6_finale");

    child.tap("button_photo_11.png");
    child.tap("button_home_11.png");
    child.wait(1s);
    shoot("7_end");
    child.tap("button_ok_21.png");
    child.wait_for_scene("menu");

    child.start_a_play();
    child.pick_girl(girl);
    // Anything left over from the first round, such as a changed hair or a piece still worn, would
    // make a line differ here.
    EXPECT_EQ(child.picture(), as_new);
    EXPECT_THAT(child.names(Kind::missing), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Play, EachGirl, testing::Values(1, 2, 3));

// The second tap must not count for the next stage. From hair, one step leads to makeup, whose
// forward button is button_clothing_11; if both taps counted, the clothing stage would show
// button_bg_11 instead and the check would fail. The gaps run from a hasty double tap to a slow
// one, each with a fresh app.
TEST(Play, GoesOneStageOnForADoubleTapOnEachForwardButton) {
    for (const engine::Milliseconds gap : {60ms, 150ms, 250ms}) {
        SCOPED_TRACE(fmt::format("{} ms", gap.count()));
        Child child;
        child.start_a_play();
        child.pick_girl(1);
        for (const char* next_button :
             {"button_clothing_11.png", "button_bg_11.png", "button_photo_21.png", "button_home_11.png"}) {
            support::double_tap(child, forward, gap);
            child.wait(1s);
            EXPECT_TRUE(child.shows(next_button)) << next_button;
        }
    }
}

TEST(Play, TakesATapSoonAfterTheQuitDialogWasCancelledBesideIt) {
    Child child;
    child.start_a_play();
    child.pick_girl(1);
    child.go_on();
    child.tap("button_home_21.png");
    child.wait(300ms);
    // Without the dialog the tap beside it would cancel nothing, so the test stops here.
    ASSERT_TRUE(child.shows("title_quit.png"));

    child.tap(Point{160, 450});
    child.wait(300ms);
    child.tap(forward);
    child.wait(1s);
    EXPECT_TRUE(child.shows("button_bg_11.png")) << "on to the clothing stage";
}

// Stages count from 1, the choice of a girl, to 6, the finale. One app goes through all twelve
// rounds, so each round also shows that the one before it left the menu usable.
TEST(Play, IsLeftFromEveryStageByButtonAndByBackKey) {
    Child child;
    for (const bool by_key : {false, true}) {
        for (int stage = 1; stage <= 6; ++stage) {
            SCOPED_TRACE(fmt::format("stage {}, by key {}", stage, by_key));
            child.start_a_play();
            // Stages 2 to 6 take girls 3, 1, 2, 3 and 1, so each girl gets a turn.
            if (stage > 1) child.pick_girl(stage % 3 + 1);
            // Picking a girl already leads to stage 2, so stage 6 needs four steps on.
            for (int at = 2; at < stage; ++at) child.go_on();

            by_key ? child.back() : child.tap(stage == 6 ? "button_home_11.png" : "button_home_21.png");
            child.wait(300ms);
            // The choice of a girl is left at once, the stages in between ask first, and the
            // finale shows its own closing title.
            EXPECT_EQ(child.shows("title_quit.png"), stage > 1 && stage < 6);
            EXPECT_EQ(child.shows("title_finished.png"), stage == 6);
            if (stage == 2) child.screenshot("quit_dialog");
            // A second press of the back key must do the same at the finale as the OK button does.
            if (stage == 6 && by_key) {
                child.back();
            } else if (stage > 1) {
                child.tap("button_ok_21.png");
            }
            child.wait_for_scene("menu");
        }
    }
    EXPECT_THAT(child.names(Kind::missing), IsEmpty());
}

}  // namespace
