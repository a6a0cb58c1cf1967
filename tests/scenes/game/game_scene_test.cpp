/*
 * Plays whole games through the rig, from the choice of a girl to the finale, and checks what the
 * scene as a whole is responsible for. That covers the buttons and the zoom of each stage, the
 * background, the camera, mail and the clean-up on leaving. Several tests step frame by frame,
 * because a gap at the edge would show in the middle of a zoom and not at rest. Node counts taken
 * at rest serve as the measure for leftovers.
 */
#include <gmock/gmock.h>

#include "shell/system/storage_permission.hpp"
#include "shell/ui/layout.hpp"
#include "support/scenes/double_tap.hpp"
#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using support::near;
using support::ScenesRig;
using testing::ElementsAreArray;

// Returns the names in drawing order. Matching the start of the name leaves out the navigator's
// own buttons, whose names begin with "navigator_button_".
std::vector<std::string> round_buttons(const ScenesRig& rig) {
    std::vector<std::string> names;
    for (const engine::Sighting& seen : rig.all(".png")) {
        if (seen.name.starts_with("button_")) names.push_back(seen.name);
    }
    return names;
}

// Counts the whole stage, so that two moments of play can be compared and a node left behind shows
// up in the difference.
std::size_t node_count(ScenesRig& rig) { return engine::count_nodes(rig.engine.stage()); }

constexpr float salon_width = 691.84F;  // With the margin that it has beyond the design area.

// Shared edges count as covered, so an outer rectangle equal to the inner one passes.
bool covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

TEST(TheGirlChoice, PopsInGirlByGirlAndPicksWhereATouchBegins) {
    ScenesRig rig;
    rig.engine.scenes.go_to("game", {});
    // The girls come in one after another: at 400 ms the first is there and the second is not.
    // After another 600 ms the third can be picked.
    rig.wait(400ms);
    EXPECT_TRUE(rig.shows("girl_1.png"));
    EXPECT_FALSE(rig.shows("girl_2.png"));

    rig.wait(600ms);
    // The finger goes down away from the girls and slides to a point at x = 100. That must pick
    // nobody, so the third girl is still on offer.
    rig.drag({300, 20}, {100, 135}, 100ms);
    EXPECT_TRUE(rig.shows("girl_3.png"));

    // There is no lift here: the press alone picks the girl, and the choice has gone from the
    // stage by the next check.
    rig.down({100, 380});
    EXPECT_TRUE(rig.shows("head_3.png"));
    EXPECT_FALSE(rig.shows("girl_1.png") || rig.shows("menu_bg.png"));
}

TEST(TheGirlChoice, PicksNoToolOnATabletWhereTheFirstGirlLiesUnderTheNavigator) {
    engine::SystemInfo tablet = support::phone();
    tablet.pixel_width = 1536;
    tablet.pixel_height = 2048;
    // A point on the first girl that the navigator covers once she has been picked.
    static constexpr Point top_of_the_first_girl{60, 55};
    // The second tap of each pair comes 60 or 250 ms after the pick, at a spot where a tool now
    // lies under the finger.
    const std::vector<std::function<void(ScenesRig&)>> ways{
        [](ScenesRig& rig) { rig.tap(top_of_the_first_girl); },
        [](ScenesRig& rig) { support::double_tap(rig, top_of_the_first_girl, 60ms); },
        [](ScenesRig& rig) { support::double_tap(rig, top_of_the_first_girl, 250ms); },
    };
    for (const auto& tap : ways) {
        ScenesRig rig({.device = tablet});
        rig.play_to(Step::girl_choice);
        tap(rig);
        rig.wait(1s);
        EXPECT_TRUE(rig.shows("head_1.png"));
        // This picture marks a picked navigator entry, so its absence shows that no stray tap
        // reached a tool.
        EXPECT_FALSE(rig.shows("navigator_button_12.png")) << "a tool is picked";
    }
}

TEST(TheGirlChoice, HasEveryGirlsBodyHeadAndBaseClothesDecodedAheadOfHerPick) {
    ScenesRig rig;
    rig.engine.scenes.go_to("game", {});
    // Time enough for the pictures to be decoded, while the girls are still to be chosen.
    rig.wait(100ms);
    for (const char* picture : {"images/head&body/body_1.png", "images/head&body/head_2.png",
                                "images/head&body/body_3.png", "images/head&body/basic_skirt.png",
                                "images/dress/basic_shirt.png", "images/background/scene_bg.png"}) {
        EXPECT_TRUE(rig.graphics.has_loaded(picture)) << picture;
    }
    // Decoding ahead must not put anything on the stage before a pick.
    EXPECT_FALSE(rig.shows("body_1.png") || rig.shows("head_2.png"));
}

TEST(TheStages, FollowEachOtherWithTheirButtonsAndTheirZoom) {
    struct Stage {
        std::vector<std::string> buttons;
        const char* first_entry;
        float scale;
        float body_top;
    };
    // The phone is tall enough to have her lowered by 35.02 from the clothing stage on.
    const std::vector<Stage> stages{
        {{"button_home_21.png", "button_makeup_11.png"}, "navigator_object_1.png", 0.7F, 380},
        {{"button_home_21.png", "button_clothing_11.png"}, "navigator_eye.png", 1, 390},
        {{"button_home_21.png", "button_bg_11.png"}, "navigator_dress.png", 0.53F, 366.02F},
        {{"button_home_21.png", "button_photo_21.png"}, "icon_1.png", 0.53F, 366.02F},
        {{"button_home_11.png", "button_photo_11.png"}, nullptr, 0.53F, 366.02F},
    };

    ScenesRig rig;
    rig.play_to(Step::hair);
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.buttons.back());
        EXPECT_THAT(round_buttons(rig), ElementsAreArray(stage.buttons));
        // The finale has no navigator, so its row holds a null pointer and the absence of the
        // navigator's buttons is checked instead.
        EXPECT_TRUE(stage.first_entry != nullptr ? rig.shows(stage.first_entry)
                                                 : !rig.shows("navigator_button_11.png"));
        EXPECT_NEAR(rig.find("body_1.png").bounds.top, stage.body_top, 0.01);
        EXPECT_NEAR(rig.find("body_1.png").bounds.width(), 305 * stage.scale, 0.01);
        EXPECT_NEAR(rig.find("scene_bg.png").bounds.width(), salon_width * stage.scale, 0.01);
        rig.tap(ScenesRig::forward);
        // One second lets the zoom to the next stage finish, as the sizes above are those at rest.
        rig.wait(1s);
    }
}

TEST(TheZoom, NeverShowsTheLowerEdgeOfTheGirl) {
    ScenesRig rig;
    rig.play_to(Step::girl_choice);
    rig.tap("girl_2.png");
    // Picking the girl starts the first zoom, and frames 60 and 120 move on to the next two
    // stages. The check comes before each step, so it sees the positions in between as well.
    for (int frame = 0; frame < 180; ++frame) {
        // The edge must stay at 560 or below, with 0.01 left for rounding.
        ASSERT_GE(rig.find("body_2.png").bounds.bottom, 559.99F) << "frame " << frame;
        frame == 60 || frame == 120 ? rig.next_step() : rig.frame();
    }
}

TEST(TheSalon, ReachesEveryEdgeOfAWideAndOfATallScreenAtEveryZoom) {
    // One screen has the proportions 3:4 and the other 9:20, so one is much wider and the other
    // much taller for its size.
    for (const auto& [width, height] : {std::pair{1536, 2048}, std::pair{1080, 2400}}) {
        engine::SystemInfo device = support::phone();
        device.pixel_width = width;
        device.pixel_height = height;
        ScenesRig rig({.device = device});
        // The salon has to fill the part of the design area that is visible, not whatever lies
        // beyond it.
        const engine::Rect shown =
            rig.engine.screen().visible.intersected(shell::Layout(rig.context).design_area());

        rig.play_to(Step::girl_choice);
        rig.tap("girl_1.png");
        for (int frame = 1; frame <= 300; ++frame) {  // On to the finale, where no place was picked.
            ASSERT_TRUE(covers(rig.find("scene_bg.png").bounds, shown))
                << width << " x " << height << ", frame " << frame;
            frame % 60 == 0 ? rig.next_step() : rig.frame();
        }
        EXPECT_TRUE(rig.shows("button_home_11.png"));
    }
}

TEST(ASecondPlay, StartsFreshEvenAfterQuittingInTheMiddleOfAZoom) {
    ScenesRig rig;
    rig.play_to(Step::hair);
    // Taken on the hair stage of the first play, as the measure for the second play on the same
    // stage.
    const std::size_t first_nodes = node_count(rig);
    const engine::Rect first_head = rig.find("head_1.png").bounds;

    rig.next_step();
    rig.pick_entry("navigator_lips.png");
    rig.pick_item("menu-lips3.png");
    rig.next_step();
    // Pressed straight after moving on, so the game is left while the zoom to the clothing stage
    // is still running.
    rig.back();
    rig.tap("button_ok_21.png");
    rig.wait(350ms);
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_TRUE(round_buttons(rig).empty()) << "nothing of the game stands over the menu";
    rig.wait(1s);

    rig.play_to(Step::girl_choice);
    EXPECT_THAT(round_buttons(rig), testing::ElementsAre("button_home_21.png"));
    rig.tap("girl_1.png");
    // The girl's entrance and the zoom have to be over before nodes and bounds can be compared
    // exactly with the first play.
    rig.wait(2s);
    EXPECT_EQ(node_count(rig), first_nodes);
    EXPECT_EQ(rig.find("head_1.png").bounds, first_head);
    // The lips picked in the first play are forgotten, and she has her own first pair again.
    EXPECT_TRUE(rig.shows("h1-lips1.png"));
}

TEST(TheBackgrounds, ReplaceTheSalonBehindEverything) {
    ScenesRig rig;
    rig.play_to(Step::background);
    rig.pick_entry("icon_2.png");
    rig.pick_entry("icon_8.png");
    // The first picture found is the one drawn furthest back, so nothing may lie behind the chosen
    // background.
    EXPECT_EQ(rig.all(".png").front().name, "images/background/background_8.png");
    EXPECT_EQ(rig.find("background_8.png").bounds, (engine::Rect{-20, -112, 340, 592}));
    EXPECT_FALSE(rig.shows("scene_bg.png") || rig.shows("background_2.png"));
    // The mark of the picked entry lies over its icon.
    EXPECT_TRUE(rig.stacked({"icon_8.png", "icon_8_on.png"}));
    EXPECT_EQ(rig.find("icon_8.png").bounds.width(), 54);

    // Takes the chosen place away and brings the salon back at the zoom of this stage, 691.84 *
    // 0.53 = 366.68 wide.
    rig.game().reset_background();
    EXPECT_NEAR(rig.find("scene_bg.png").bounds.width(), salon_width * 0.53, 0.01);
    EXPECT_FALSE(rig.shows("background_8.png"));
}

TEST(TheFinale, CelebratesAndCanBeTakenBack) {
    ScenesRig rig;
    rig.play_to(Step::background);
    rig.next_step();
    EXPECT_TRUE(rig.last_played("success1"));

    int blinks = 0;
    for (int frame = 0, was_open = 1; frame < 110; ++frame, rig.frame()) {
        const int open = rig.shows("h1-eyelashes1.png") ? 1 : 0;
        // The exchange returns the state of the frame before, so a blink is counted when the eyes
        // go from open to closed. The states 1, 1, 0, 0, 1 count once, however long the eyes stay
        // shut.
        if (std::exchange(was_open, open) > open) ++blinks;
    }
    EXPECT_EQ(blinks, 6);
    EXPECT_NEAR(static_cast<double>(rig.engine.particles.find("EndShineEmmiter")->particle_count()), 75, 2);

    // Taking the finale back must remove its sparkles altogether and bring the buttons and the
    // navigator of the background stage back.
    rig.game().back_to_backgrounds();
    rig.wait(1s);
    EXPECT_EQ(rig.engine.particles.find("EndShineEmmiter"), nullptr);
    EXPECT_THAT(round_buttons(rig), testing::ElementsAre("button_home_21.png", "button_photo_21.png"));
    EXPECT_TRUE(rig.shows("icon_1.png"));
}

TEST(TheCamera, FlashesForEveryPressAndForAGrantedPermission) {
    ScenesRig rig;
    rig.play_to(Step::finale);
    const std::size_t at_rest = node_count(rig);

    rig.tap("button_photo_11.png");
    // The second press comes at once, before the first flash has faded, and gets a flash of its
    // own. Both are there after 700 ms and gone by 800.
    rig.tap("button_photo_11.png");
    EXPECT_TRUE(rig.last_played("camera"));
    rig.wait(700ms);
    EXPECT_EQ(node_count(rig), at_rest + 2);
    rig.wait(100ms);
    EXPECT_EQ(node_count(rig), at_rest);

    // A refusal must not flash, while the approval below takes one more picture without another
    // press.
    rig.engine.events.send(shell::gotStoragePermissionEvent{"denied"});
    rig.frame();
    EXPECT_EQ(node_count(rig), at_rest);
    rig.engine.events.send(shell::gotStoragePermissionEvent{"approved"});
    rig.frame();
    EXPECT_EQ(node_count(rig), at_rest + 1);
    // None of these flashes leaves a temporary file behind.
    EXPECT_TRUE(rig.files.temporary.empty());
}

TEST(TheCamera, IsNotOfferedOnWindows) {
    ScenesRig rig({.build = {.target = shell::Target::windows}});
    rig.play_to(Step::background);
    // On this target the background stage leads on by a next button where other builds show the
    // photo button, and the finale is left with the home button alone.
    rig.tap("button_next_11.png");
    EXPECT_THAT(round_buttons(rig), testing::ElementsAre("button_home_11.png"));
}

TEST(SharingByMail, AttachesAPhotoOnlyWhenOneCouldBeSaved) {
    ScenesRig rig;
    rig.play_to(Step::finale);
    // With a full disk the photo cannot be written, and then no mail may be opened at all.
    rig.files.disk_full = true;
    rig.game().share_by_mail();
    EXPECT_TRUE(rig.native.mails.empty());

    rig.files.disk_full = false;
    rig.game().share_by_mail();
    ASSERT_EQ(rig.native.mails.size(), 1);
    EXPECT_EQ(rig.native.mails[0].attachment, (engine::File{"lumetta.jpg", engine::Directory::temporary}));
    EXPECT_TRUE(rig.files.temporary.contains("lumetta.jpg"));
    // Taking the photo must leave the finale as it was, with its two buttons in place and no small
    // logo over it.
    EXPECT_EQ(round_buttons(rig).size(), 2);
    EXPECT_FALSE(rig.shows("logo_small.png"));
}

TEST(TheControls, KeepClearOfANotch) {
    engine::SystemInfo device = support::phone();
    device.safe_insets = {.top = 90, .bottom = 45};
    ScenesRig rig({.device = device});
    // The insets above are given in the device's own pixels. The screen's value is used here
    // because the positions below are in design units.
    const float inset = rig.engine.screen().safe_insets.top;
    ASSERT_GT(inset, 0);

    rig.play_to(Step::hair);
    // The navigator moves down by the whole top inset. The home button moves up by half of it,
    // because the bottom inset of 45 is half the top one of 90.
    EXPECT_TRUE(near(rig.find("navigator_object_1.png").bounds.centre(), Point{40, -46 + inset}));
    EXPECT_TRUE(near(rig.find("button_home_21.png").bounds.centre(), Point{35, 525 - inset / 2}));
}

}  // namespace
}  // namespace scenes
