/*
 * Opens the quit dialog and the end dialog, mostly by playing the game up to them, and answers
 * them by button, back key, or a tap beside the frame. The checks follow what an answer leads to:
 * the scene, the ads shown and the flag that blocks notifications. Timing matters throughout,
 * since the end dialog holds its button back while an ad is due and both must ignore input that
 * comes after an answer. One rig owns its dialog directly, to free it in the middle of its own
 * callback.
 */
#include <gmock/gmock.h>

#include "ads/ad_events.hpp"
#include "scenes/game/dialogs/end_game_dialog.hpp"
#include "scenes/game/dialogs/exit_game_dialog.hpp"
#include "support/scenes/double_tap.hpp"
#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using support::ScenesRig;
using testing::ElementsAre;

// On the screen but off the dialog's frame, whereas {160, 150} lies on the frame.
constexpr Point beside_the_frame{160, 450};
constexpr Point confirm{205, 300};

// The dialog is already open when the constructor returns. Tests may still set has_ad afterwards,
// because this dialog looks for an ad once it is answered.
struct Quitting : ScenesRig {
    Quitting() {
        play_to(Step::makeup);
        tap(home);
    }
    bool is_asked() const { return shows("title_quit.png"); }
};

struct Finishing : ScenesRig {
    explicit Finishing(bool has_ad) {
        // Set before the dialog opens, because the end dialog offers its button at once when there
        // is no ad and holds it back when there is one.
        placements.has_ad = has_ad;
        play_to(Step::finale);
        tap("button_home_11.png");
    }
    bool offers_ok() const { return shows("button_ok_21.png"); }
};

/// A dialog on its own, whose owner frees it inside its answer. Without the frame's grace for removed nodes,
/// a dialog that read itself after the answer would be caught under the sanitizer.
struct FreedByItsOwner : ScenesRig {
    const GameServices services{context,    sounds,         analytics,
                                placements, icon_promotion, lib_notification.notifications_init_blocked,
                                [] {}};
    engine::Owned<GameDialog> dialog;
    std::vector<std::string> answers;

    // Runs inside the dialog's own callback. The answer is recorded first, then the dialog is
    // freed, and ending the frame here releases its removed nodes before control returns to the
    // dialog's code.
    void answer(std::string said) {
        answers.push_back(std::move(said));
        dialog.reset();
        engine.display.end_frame();
    }
    void ask() {
        dialog = engine::own(engine.stage().add<ExitGameDialog>(
            services, [this](bool confirmed) { answer(confirmed ? "yes" : "no"); }));
    }
    void finish() {
        dialog = engine::own(engine.stage().add<EndGameDialog>(services, [this] { answer("ok"); }));
    }
};

TEST(TheDialogs, ReadNothingOfThemselvesAfterAnAnswerThatFreesThem) {
    FreedByItsOwner rig;
    rig.placements.has_ad = true;
    // The order of these entries is the order of the recorded answers: the confirming tap says
    // yes, the next three say no, and the end dialog says ok.
    const std::vector<std::function<void()>> answers{
        [&] {
            rig.ask();
            rig.tap(confirm);
        },
        [&] {
            rig.ask();
            rig.tap("button_x_21.png");
        },
        [&] {
            rig.ask();
            rig.tap(beside_the_frame);
        },
        [&] {
            rig.ask();
            rig.dialog->onBackButtonPressed();
        },
        [&] {
            rig.finish();
            rig.dialog->onBackButtonPressed();
        },
    };
    for (const auto& give : answers) {
        give();
        // Lets whatever the freed dialog had under way run out before the next one is opened.
        rig.wait(1s);
    }
    EXPECT_THAT(rig.answers, ElementsAre("yes", "no", "no", "no", "ok"));
    // An ad was available for all five dialogs, yet just the confirmed exit showed one. The end
    // dialog was closed before its ad was due.
    EXPECT_THAT(rig.placements.shown, ElementsAre("minigame_exit"));
    EXPECT_TRUE(rig.lib_notification.notifications_init_blocked);
    EXPECT_FALSE(rig.shows("popup.png"));
}

TEST(TheDialogs, HaveTheMenuDecodedAheadAsTheyOfferTheWayBack) {
    EXPECT_EQ(Quitting().menus_expected, 1);
    EXPECT_EQ(Finishing(false).menus_expected, 1);
}

TEST(TheQuitDialog, IsCancelledByItsButtonTheBackKeyOrATapBesideIt) {
    const std::vector<std::function<void(Quitting&)>> ways{
        [](Quitting& rig) { rig.tap("button_x_21.png"); },
        [](Quitting& rig) { rig.back(); },
        [](Quitting& rig) { rig.tap(ScenesRig::forward); },
        [](Quitting& rig) {
            // The press begins beside the frame and is lifted at a negative x, outside the design
            // area. It still has to count as a tap beside the dialog.
            rig.down(beside_the_frame);
            rig.up(Point{-30, 240});  // On a tablet's black bar.
        },
    };
    for (const auto& cancel : ways) {
        Quitting rig;
        // With an ad at hand, an empty list of shown ads proves that cancelling skips the ad, not
        // that there was none to show.
        rig.placements.has_ad = true;
        cancel(rig);
        rig.wait(400ms);
        EXPECT_FALSE(rig.is_asked());
        // This is the forward button of the makeup stage, so it also proves that the cancelling
        // tap on the forward point did not move the game on.
        EXPECT_TRUE(rig.shows("button_clothing_11.png"));
        EXPECT_TRUE(rig.placements.shown.empty());
    }
}

TEST(TheQuitDialog, StaysForADoubleTapOnHomeAndLetsADoubleTapBesideItOnlyCancel) {
    // The gaps bring the second tap down at different moments after the first, while the dialog is
    // coming or going.
    for (const engine::Milliseconds gap : {60ms, 150ms, 250ms}) {
        SCOPED_TRACE(gap.count());
        ScenesRig rig;
        rig.play_to(Step::makeup);
        support::double_tap(rig, ScenesRig::home, gap);
        rig.wait(1s);
        EXPECT_TRUE(rig.shows("title_quit.png"));

        // The first tap cancels the dialog and the second lands on the forward button that it
        // uncovers, which must not take it for a press.
        support::double_tap(rig, ScenesRig::forward, gap);
        rig.wait(1s);
        EXPECT_FALSE(rig.shows("title_quit.png"));
        EXPECT_TRUE(rig.shows("button_clothing_11.png")) << "still on the makeup stage";
    }
}

TEST(TheQuitDialog, CancelledBesideItHoldsOnlyWhatLayUnderTheFinger) {
    Quitting rig;
    rig.tap(beside_the_frame);
    rig.wait(300ms);
    // This tap falls on another spot than the one that cancelled, so the forward button has to
    // accept it just 300 ms later.
    rig.tap(ScenesRig::forward);
    rig.wait(1s);
    EXPECT_TRUE(rig.shows("button_bg_11.png")) << "on to the clothing stage";
}

TEST(TheQuitDialog, IgnoresItsFrameAndAFingerThatLeavesTheButton) {
    Quitting rig;
    rig.tap(Point{160, 150});
    rig.down(confirm);
    EXPECT_FALSE(rig.shows("button_ok_21.png")) << "it looks pressed";
    // Moving 26 on both axes is 36.8 from the point pressed. A button 68 wide has a radius of 34,
    // so the finger is outside the circle but within 34 on either axis.
    rig.move(confirm + Point{26, 26});  // Inside its square, outside its circle.
    EXPECT_TRUE(rig.shows("button_ok_21.png"));
    // Lifting the finger out there must not count as an answer, so the dialog is still asked a
    // second later.
    rig.up(confirm + Point{26, 26});
    rig.wait(1s);
    EXPECT_TRUE(rig.is_asked());
}

TEST(TheQuitDialog, TakesOneAnswerAndShowsItsAdOverTheMenu) {
    for (const bool has_ad : {false, true}) {
        Quitting rig;
        rig.placements.has_ad = has_ad;
        rig.tap(confirm);
        // The confirming tap has already settled the answer. Neither the back key nor a tap beside
        // the frame may turn it into a cancel, and the dialog stays in view until the scene
        // changes.
        rig.back();
        rig.tap(beside_the_frame);
        EXPECT_TRUE(rig.is_asked());

        rig.wait(300ms);
        EXPECT_EQ(rig.scene(), "menu");
        // Builds a list of one name when there is an ad and an empty list when there is none.
        EXPECT_EQ(rig.placements.shown, std::vector<std::string>(has_ad ? 1 : 0, "minigame_exit"));
        EXPECT_EQ(rig.lib_notification.notifications_init_blocked, has_ad);
    }
}

TEST(TheEndDialog, OffersItsButtonAtOnceWithoutAnAdAndOnlyThatClosesIt) {
    Finishing rig(false);
    rig.wait(200ms);
    // Unlike the quit dialog, this one is not closed by a tap beside it, so it must still be there
    // after two more seconds.
    rig.tap(beside_the_frame);
    rig.wait(2s);
    rig.tap("button_ok_21.png");
    EXPECT_EQ(rig.scene(), "game");
    rig.wait(350ms);
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_TRUE(rig.placements.shown.empty());
}

TEST(TheEndDialog, HoldsItsButtonBackUntilTheAdHasClosed) {
    Finishing rig(true);
    // The ad comes up between 950 ms and one second after the home button was tapped.
    rig.wait(950ms);
    EXPECT_TRUE(rig.placements.shown.empty());
    rig.wait(50ms);
    EXPECT_THAT(rig.placements.shown, ElementsAre("minigame_finished"));
    EXPECT_FALSE(rig.offers_ok());

    rig.engine.events.send(ads::interstitialClose{});
    rig.wait(200ms);
    // The full width shows that the button has finished popping in 200 ms after the ad closed.
    EXPECT_FLOAT_EQ(rig.find("button_ok_21.png").bounds.width(), 68);
}

TEST(TheEndDialog, GivesUpOnAnAdAfterSixSeconds) {
    Finishing rig(true);
    // No closing event is sent here, so the button can come from the timeout alone, which must
    // fall between 5.95 and 6.05 seconds.
    rig.wait(5950ms);
    EXPECT_FALSE(rig.offers_ok());
    rig.wait(100ms);
    EXPECT_TRUE(rig.offers_ok());
}

TEST(TheEndDialog, IsClosedByTheBackKeyWhileItsButtonIsHidden) {
    // The second time, the wait runs out while the button bounces.
    for (const auto& [after, ads] : {std::pair{100ms, 0}, std::pair{5900ms, 1}}) {
        Finishing rig(true);
        rig.wait(after);
        rig.back();
        EXPECT_TRUE(rig.offers_ok());
        rig.wait(2s);
        EXPECT_EQ(rig.scene(), "menu");
        EXPECT_EQ(rig.placements.shown.size(), ads);
    }
}

}  // namespace
}  // namespace scenes
