/*
 * Plays touches on buttons and scroll views standing on a rigged engine's stage, and checks which
 * callbacks run, which pictures show and how far the content has scrolled. Touches are given in
 * stage coordinates, and waiting lets glides and bounces run out before an offset is compared.
 */
#include <gtest/gtest.h>

#include "engine/widgets/picture_button.hpp"
#include "engine/widgets/push_button.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct Widgets : testing::Test, support::EngineRig {
    /// 200 wide, around (100, 100), over content that scrolls by 800.
    ScrollView& row(bool bounces = true) {
        auto& view = engine.stage().add_at<ScrollView>(
            {100, 100}, ScrollViewOptions{
                            .size = {200, 50}, .margin_before = 10, .margin_after = 20, .bounces = bounces});
        // The margins count as content: 10 + 970 + 20 = 1000, less the 200 in view, leaves the 800
        // to scroll.
        view.content().add<Rectangle>(Size{970, 50}).anchor = anchors::top_left;
        return view;
    }
};

TEST_F(Widgets, AButtonActsOnlyOnATouchThatBeginsAndEndsInsideIt) {
    files.resources = {{"up.png", support::png_header(1, 1)}, {"down.png", support::png_header(1, 1)}};
    int releases = 0;
    engine.stage().add_at<PictureButton>({100, 100}, ButtonPictures{"up.png", "down.png", {40, 40}},
                                         [&] { ++releases; });

    down({100, 100});
    EXPECT_TRUE(shows("down.png"));
    move({200, 100});
    EXPECT_FALSE(shows("down.png"));
    up({200, 100});
    // The button covers x from 80 to 120, so this touch begins outside and ends inside.
    drag({200, 100}, {100, 100}, 50ms);
    EXPECT_EQ(releases, 0);

    drag({90, 100}, {110, 100}, 50ms);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(shows("up.png"));
}

TEST_F(Widgets, AButtonMayCloseTheDialogItStandsIn) {
    Owned dialog = own(engine.stage().add<Group>());
    // The handler destroys the button whose callback is still running.
    dialog->add_at<PushButton>({100, 100}, "Close", [&] { dialog.reset(); });
    tap("Close");
    EXPECT_FALSE(shows("Close"));
}

TEST_F(Widgets, AScrollViewFollowsTheFingerAndGlidesOnlyWhenThrown) {
    const ScrollView& view = row();
    down({150, 100});
    move({90, 100});
    // Resting before the release takes the speed out of the finger, so the offset stays at the 60
    // it was dragged.
    wait(200ms);
    up({90, 100});
    wait(1s);
    EXPECT_EQ(view.offset(), 60);

    drag({150, 100}, {90, 100}, 100ms);
    wait(3s);
    // The two drags alone make 120; the rest must come from the glide.
    EXPECT_GT(view.offset(), 220);
}

TEST_F(Widgets, AScrollViewSettlesAtItsEnds) {
    ScrollView& view = row();
    drag({20, 100}, {190, 100}, 200ms);
    EXPECT_LT(view.offset(), 0);
    wait(2s);
    EXPECT_EQ(view.offset(), 0);

    // Five drags of 180 make 900, more than the 800 there are, so the end is reached even without
    // a glide.
    for (int i = 0; i < 5; ++i) drag({190, 100}, {10, 100}, 80ms);
    wait(3s);
    // The view is 200 wide and keeps its margin of 20 after the content.
    EXPECT_EQ(view.content().bounds().right, 180);

    const ScrollView& stiff = row(/*bounces=*/false);
    drag({20, 100}, {190, 100}, 200ms);
    EXPECT_EQ(stiff.offset(), 0);
}

TEST_F(Widgets, AnItemHandsItsTouchToItsScrollView) {
    ScrollView& view = row();
    bool picked = false;
    view.content().children().front()->on_touch([&](const Touch& touch) {
        if (touch.moved()) view.take_touch(touch);
        picked = picked || touch.ended();
        return true;
    });
    down({150, 100});
    move({120, 100});
    move({80, 300});
    // Scrolling counts from where the view took the touch, 120 - 80 = 40, not from 150 where the
    // finger came down.
    EXPECT_EQ(view.offset(), 40);
    up({80, 100});
    EXPECT_FALSE(picked);
}

}  // namespace
}  // namespace engine
