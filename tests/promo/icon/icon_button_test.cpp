/*
 * Watches the icon button as it rotates through the promoted apps, appears and vanishes with a
 * setting or an event, and opens the gallery. An app stays for 60 s unless its entry says
 * otherwise, so a wait of 61 s brings up the second one. Checks just before and just after a
 * change pin down its moment, and several tests depend on the sum of all the waits so far.
 */
#include "promo/icon/icon_rig.hpp"

namespace promo {
namespace {

TEST(ThePromotionIcon, ShowsEachAppForItsOwnTimeEvenWhileHidden) {
    IconRig rig;
    Json data = promotion_of("ab");
    data["assets_data"][0]["display_time"] = 10;
    // The icon of "b" then falls back on a width of 34: times the scale of 1.5 that makes 51,
    // where the 40 of "a" makes 60.
    data["assets_data"][1]["icon"].erase("width");
    rig.store(data);
    rig.make_button();

    rig.wait(9950ms);
    EXPECT_EQ(rig.find("a_icon.png").bounds.size(), (engine::Size{60, 45}));
    rig.wait(100ms);
    EXPECT_EQ(rig.find("b_icon.png").bounds.size(), (engine::Size{51, 45}));
    // Now 69.95 s have passed. "b" came at 10 s and is due to go at 70 s, which falls into the 100
    // ms of hiding below; the rotation runs on unseen.
    rig.wait(59900ms);
    EXPECT_EQ(rig.icon(), "b");

    rig.engine.events.send(show_crosspromo_icon{.mode = false});
    EXPECT_EQ(rig.icon(), "");
    rig.wait(100ms);
    rig.engine.events.send(show_crosspromo_icon{.mode = true});
    EXPECT_EQ(rig.icon(), "a");
    rig.engine.events.send(change_crosspromo_icon{});
    EXPECT_EQ(rig.icon(), "b");
}

TEST(ThePromotionIcon, PopsInWithTheSettingAndShrinksAwayForGood) {
    IconRig rig;
    rig.settings.show_crosspromo_icon.reset();
    rig.store(promotion_of("a"));
    const engine::Node& button = rig.make_button();
    EXPECT_FALSE(button.visible);

    rig.switch_to(rig.settings.show_crosspromo_icon, true);
    EXPECT_FLOAT_EQ(button.xScale, 0.01F);
    rig.wait(150ms);
    // The pop-in grows from 0.01 to 1.1 within 150 ms and settles at 1 after 300 ms.
    EXPECT_FLOAT_EQ(button.xScale, 1.1F);
    rig.wait(150ms);
    EXPECT_FLOAT_EQ(button.xScale, 1);
    rig.engine.events.send(show_crosspromo_icon{.mode = true, .bounce = true});
    EXPECT_FLOAT_EQ(button.xScale, 0.01F);

    rig.switch_to(rig.settings.show_crosspromo_icon, false);
    rig.wait(130ms);
    EXPECT_TRUE(button.visible);
    rig.frame();
    rig.switch_to(rig.settings.show_crosspromo_icon, true);
    // Once the button has shrunk away, switching the setting on again does not bring it back.
    EXPECT_FALSE(button.visible);
}

TEST(ThePromotionIcon, ShowsWithoutAdsOnlyWhenForced) {
    for (const bool forced : {false, true}) {
        IconRig rig;
        rig.settings.showAds = false;
        rig.settings.force_show_crosspromo_icon = forced;
        rig.store(promotion_of("a"));
        const engine::Node& button = rig.make_button();
        rig.switch_to(rig.settings.show_crosspromo_icon, true);
        EXPECT_EQ(button.visible, forced);
    }
}

TEST(ThePromotionIcon, TakesUpARefreshAtItsNextChange) {
    IconRig rig;
    rig.store(promotion_of("ab"), yesterday);
    rig.serve(promotion_of("cde"));
    rig.make_button();
    rig.wait(59s);
    EXPECT_EQ(rig.icon(), "a");
    rig.wait(2s);
    // The new list arrived long before, but is taken up at the change after 60 s. The rotation
    // goes on from its place in the old list, so the second app of the new one follows "a".
    EXPECT_EQ(rig.icon(), "d");
}

TEST(ThePromotionIcon, IsContinuedByTheNextButtonWithoutAPopIn) {
    IconRig rig;
    rig.store(promotion_of("abc"));
    auto& first = rig.make_button();
    rig.wait(61s);
    rig.tap("b_icon.png");
    // The button goes while its tap still bounces, so the gallery that the tap asked for must
    // never open.
    first.destroy();

    EXPECT_FLOAT_EQ(rig.make_button().xScale, 1);
    rig.wait(6s);
    // "b" came at 60 s and had until 120 s, yet 67 s into the run its successor is showing.
    EXPECT_EQ(rig.icon(), "c");
    EXPECT_FALSE(rig.shows("xp_cancel.png"));
    EXPECT_THAT(rig.http.requested, IsEmpty());
}

TEST(ThePromotionIcon, OpensTheGalleryOnceAndMovesOnWhenThatCloses) {
    IconRig rig;
    const support::Recorder<on_crosspromo_open> opened(rig.engine.events);
    rig.store(promotion_of("abc"));
    rig.make_button();
    rig.wait(61s);

    // A drag that begins on the button is no tap.
    rig.drag({280, 0}, {200, 0}, 100ms);
    EXPECT_EQ(rig.button_sounds(), 0);
    rig.tap("b_icon.png");
    rig.tap("b_icon.png");
    // Longer than the minute of "b", which is nevertheless still the icon when the gallery closes:
    // the rotation stands still meanwhile. The change to "c" comes between 430 and 480 ms after
    // the back key.
    rig.wait(100s);
    EXPECT_EQ(rig.button_sounds(), 1);
    EXPECT_EQ(rig.apps_showing("_tall.png"), "b");
    EXPECT_THAT(rig.logged_events(), ElementsAre(R"(crosspromo_opened {"opened":true})"));

    rig.back();
    rig.wait(430ms);
    EXPECT_EQ(rig.icon(), "b");
    rig.wait(50ms);
    EXPECT_EQ(rig.icon(), "c");
    EXPECT_THAT(opened.events, ElementsAre(testing::FieldsAre(true), testing::FieldsAre(false)));
}

// Else the gallery's first frame would wait for it.
TEST(ThePromotionIcon, HasTheFirstPageOfTheGalleryDecodedWhileTheTapBounces) {
    IconRig rig;
    rig.store(promotion_of("abc"));
    rig.make_button();
    rig.wait(61s);
    ASSERT_EQ(rig.icon(), "b");

    rig.tap("b_icon.png");
    // Checked without any wait: the tap itself starts the decoding of the page it will open,
    // before the gallery exists.
    EXPECT_EQ(rig.decoded("_tall-hd.png"), "b");
    EXPECT_FALSE(rig.shows("xp_cancel.png"));
    rig.wait(300ms);
    EXPECT_EQ(rig.apps_showing("_tall.png"), "b");
    std::string decoded = rig.decoded("_tall-hd.png");
    std::ranges::sort(decoded);
    // Each letter stands there once, so "b" was not decoded a second time for the gallery.
    EXPECT_EQ(decoded, "abc") << "and the gallery took it over";
}

}  // namespace
}  // namespace promo
