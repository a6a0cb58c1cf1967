/*
 * Drives the full-screen gallery of promoted apps by touch and by the virtual clock, and reads the
 * result off the screen. Each test stores a promotion, makes the icon button and opens the gallery
 * at one app. Pages are then told apart by their picture names: one letter means a page at rest,
 * two letters a turn under way, and none a closed gallery. Views, clicks and opened links are read
 * from the recorded requests, events and addresses.
 */
#include "promo/icon/icon_rig.hpp"

namespace promo {
namespace {

constexpr Point left_arrow{20, 240};
constexpr Point right_arrow{300, 240};
constexpr const char* download_button = "xp_download_now_red.png";

// A rig whose gallery has been open for 200 ms when the test begins.
struct InTheGallery : IconRig {
    InTheGallery(const Json& data, const char* at, const Launch& launch = {})
        : IconRig(launch), gallery(open(data, at)) {
        wait(200ms);
    }

    // Runs while the members are being initialised: the base is complete, but the reference to the
    // gallery is not yet bound and must not be used here. The data is stored first, so that the
    // button finds it when it is made.
    shell::ManagedObject& open(const Json& data, const char* at) {
        store(data);
        make_button();
        return lib_crosspromo_icon.new_crosspromo(at);
    }

    /// The numbers of the pages that have been made.
    std::vector<int> pages_made() const {
        std::vector<int> made;
        for (const auto& [name, item] : gallery.items) {
            // The prefix has nine characters, so the rest of "creative_10" is read as 10. Sorting
            // the numbers puts 2 before 10, which sorting the names would not.
            if (name.starts_with("creative_")) made.push_back(std::stoi(name.substr(9)));
        }
        std::ranges::sort(made);
        return made;
    }

    shell::ManagedObject& gallery;

    // The apps whose pages are on screen, from left to right.
    std::string pages() const {
        std::string apps = apps_showing("_tall.png");
        std::ranges::sort(apps, {}, [this](char app) { return page_x(app); });
        return apps;
    }
    // How far a page lies from the middle of a screen 320 points wide: 0 at rest, -320 or 320 when
    // it is one page away.
    float page_x(char app) const { return find(app + std::string("_tall.png")).bounds.centre().x - 160; }
    Texts views() const { return requests_after("views.test/"); }
};

TEST(TheGallery, LaysItsControlsOutInsideTheInsets) {
    Launch notched;
    notched.device.safe_insets.top = 30;
    const InTheGallery tall(promotion_of("abc"), "c", notched);
    EXPECT_THAT(tall.find("xp_cancel.png"), IsAt(295, -25));
    EXPECT_THAT(tall.find(download_button), IsAt(160, 506.2));
    EXPECT_THAT(tall.find("xp_spot_full.png"), IsAt(175, 550));
    EXPECT_EQ(tall.find("c_tall.png").uncovered, (engine::Rect{0, -80, 320, 560}));

    // An app that the promotion does not list opens the gallery at the first page.
    const InTheGallery wide(promotion_of("abc"), "unknown", landscape_screen());
    EXPECT_THAT(wide.find("a_wide.png"), IsAt(160, 240));
    EXPECT_THAT(wide.find("xp_cancel.png"), IsAt(443, 25));
    EXPECT_THAT(wide.find(download_button), IsAt(376, 444.2));
    EXPECT_THAT(wide.find("xp_arrow.png"), IsAt(448, 240));
    EXPECT_THAT(wide.find("xp_ad_sticker.png"), IsAt(-121.5, 461.5));
}

TEST(TheGallery, MakesAPageOnlyWhenItComesBesideTheMiddle) {
    InTheGallery rig(promotion_of("abcdefghij"), "a");
    // The pages form a ring, so the first of ten has the tenth to its left.
    EXPECT_THAT(rig.pages_made(), ElementsAre(1, 2, 10));
    // Sorted, because the order in which the three were decoded does not matter here.
    std::string decoded = rig.decoded("_tall-hd.png");
    std::ranges::sort(decoded);
    EXPECT_EQ(decoded, "abj");

    std::string seen = "a";
    for (int turn = 0; turn < 10; ++turn) {
        rig.tap(right_arrow);
        rig.wait(500ms);
        seen += rig.pages();
        // Still three after each turn: the page that comes near is made and the one left behind is
        // dropped. Ten turns to the right lead once round, back to "a".
        ASSERT_EQ(rig.pages_made().size(), 3U) << turn;
    }
    EXPECT_EQ(seen, "abcdefghija");
    EXPECT_THAT(rig.pages_made(), ElementsAre(1, 2, 10));
}

TEST(TheGallery, ShowsAsManyDotsAsItKeepsApps) {
    std::string apps;
    for (char app = 'A'; app <= 'Z'; ++app) apps += app;
    // Of the 26 apps the first 15 are kept, and "O" is the fifteenth. Its own dot is the full one,
    // which leaves 14 empty ones.
    const InTheGallery rig(promotion_of(apps), "O");
    const auto dots = survey(rig.engine.display);
    EXPECT_EQ(
        std::ranges::count_if(dots, [](const auto& seen) { return seen.name.ends_with("_spot_empty.png"); }),
        14);
    EXPECT_EQ(rig.pages(), "O");
}

TEST(TheGallery, OfOneAppDoesNotMove) {
    InTheGallery rig(promotion_of("a"), "a");
    EXPECT_FALSE(rig.shows("xp_arrow.png") || rig.shows("xp_spot_full.png"));
    rig.down({100, 100});
    rig.move({200, 100});
    EXPECT_EQ(rig.page_x('a'), 0);
    EXPECT_THAT(rig.views(), ElementsAre("a"));
}

TEST(TheGallery, GoesRoundWithTheArrowsOnePageAtATime) {
    // With two apps the same page is the neighbour on both sides, yet it has to come in from the
    // side of the arrow that was tapped.
    for (const auto& [apps, arrow, halfway, arrival] : {std::tuple{"abc", left_arrow, "ca", "c"},
                                                        {"abc", right_arrow, "ab", "b"},
                                                        {"ab", left_arrow, "ba", "b"},
                                                        {"ab", right_arrow, "ab", "b"}}) {
        InTheGallery rig(promotion_of(apps), "a");
        rig.tap(arrow);
        // This tap falls into the turn begun by the first and does nothing: the gallery arrives
        // one page on, and one button sound is heard.
        rig.tap(arrow);
        rig.wait(200ms);
        EXPECT_EQ(rig.pages(), halfway);
        // A turn takes 400 ms, so after 200 ms the page is half of its 320 points away, to either
        // side.
        EXPECT_NEAR(std::abs(rig.page_x('a')), 160, 0.1);
        rig.wait(250ms);
        EXPECT_EQ(rig.pages(), arrival);
        EXPECT_EQ(rig.button_sounds(), 1);

        rig.tap(arrow == left_arrow ? right_arrow : left_arrow);
        rig.wait(500ms);
        EXPECT_THAT(rig.views(), ElementsAre("a", arrival, "a"));
    }
}

TEST(TheGallery, TurnsAtAFlickOrPastHalfAPageAndElseSnapsBack) {
    struct Case {
        const char* what;
        Point movement;
        engine::Milliseconds time;
        const char* arrival;
    };
    // A movement to the right brings the page before, one to the left the page after. The flicks
    // of 94 points in 200 ms and 20 in 50 ms, 0.47 and 0.4 points per ms, turn the page; 80 in 250
    // ms, or 0.32, does not. At 1 s for 170 points the drag is slow, but it passes the 160 points
    // of half a page.
    for (const auto& [what, movement, time, arrival] : {Case{"flick", {94, 34}, 200ms, "b"},
                                                        {"flick leftward", {-20, -5}, 50ms, "d"},
                                                        {"too slow", {80, 0}, 250ms, "c"},
                                                        {"too short", {15, 0}, 50ms, "c"},
                                                        {"too steep", {-80, 50}, 100ms, "c"},
                                                        {"flick past half", {170, 0}, 100ms, "b"},
                                                        {"drag past half", {-170, 0}, 1s, "d"}}) {
        InTheGallery rig(promotion_of("abcde"), "c");
        // Starts near the side that the finger moves away from, so that even 170 points stay on
        // the screen.
        const Point start{movement.x > 0 ? 60.0F : 260.0F, 100};
        rig.drag(start, start + movement, time);
        rig.wait(500ms);
        EXPECT_EQ(rig.pages(), arrival) << what;
        // A page that snaps back is not counted as viewed again.
        EXPECT_EQ(rig.views(), *arrival == 'c' ? Texts{"c"} : (Texts{"c", arrival})) << what;
        EXPECT_EQ(rig.button_sounds(), 0) << what;
    }
}

TEST(TheGallery, SnapsBackInTimeWithTheDistanceHoweverOftenItIsDragged) {
    InTheGallery rig(promotion_of("abcde"), "c");
    for (int i = 0; i < 12; ++i) {
        // 80 points in 400 ms is too slow for a flick and a quarter of a page, so the page goes
        // back. It is still on its way after 150 ms and home one frame later, in the twelfth round
        // as in the first, so nothing adds up between drags.
        rig.drag({60, 100}, {140, 100}, 400ms);
        rig.wait(150ms);
        ASSERT_EQ(rig.pages(), "bc");
        rig.frame();
        ASSERT_EQ(rig.pages(), "c");
    }
}

TEST(TheGallery, LetsAFingerCatchAMovingPageAndFreesTheArrows) {
    InTheGallery rig(promotion_of("abc"), "a");
    rig.tap(right_arrow);
    rig.wait(100ms);
    rig.down({160, 100});
    rig.wait(1s);
    // The finger holds the page where it was caught, a quarter of the way to "b", for as long as
    // it stays down.
    EXPECT_EQ(rig.pages(), "ab");
    rig.up({160, 100});
    rig.tap(left_arrow);
    rig.wait(500ms);
    // The neighbour to the left of "a": the caught turn to "b" was given up, and the arrows work
    // again right after the release.
    EXPECT_EQ(rig.pages(), "c");
}

TEST(TheGallery, OpensTheLinkOfThePageIfItHasOne) {
    // The second app has no link, and an empty address for its views.
    Json data = promotion_of("ab");
    data["assets_data"][1].erase("app_url");
    data["assets_data"][1]["view_url"] = "";
    InTheGallery rig(data, "a");
    for (int page = 0; page < 2; ++page) {
        rig.tap(download_button);
        // Tapped straight after the button, this must not close the gallery; the turn that follows
        // would otherwise find no page to move.
        rig.tap("xp_cancel.png");
        rig.wait(250ms);
        rig.tap(right_arrow);
        rig.wait(500ms);
    }
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://store.test/a"));
    EXPECT_THAT(rig.logged_events(), ElementsAre(R"(crosspromo_creative_touched {"app_name":"App a"})",
                                                 R"(crosspromo_creative_touched {"app_name":"App b"})"));
    // The two turns lead from "a" to "b" and back, so "a" is reported twice. With the total below,
    // nothing was asked for on behalf of "b".
    EXPECT_THAT(rig.requests_after("https://"), ElementsAre("views.test/a", "views.test/a"));
    EXPECT_EQ(rig.http.requested.size(), 2U);
}

TEST(TheGallery, MayCloseUnderTheGate) {
    InTheGallery rig(promotion_of("ab"), "b", with_gate());
    rig.tap(download_button);
    rig.wait(1s);
    EXPECT_THAT(rig.native.opened_urls, IsEmpty());

    // The gallery goes while the gate is still unsolved. The link has to open afterwards all the
    // same, so whatever waits for the gate must not need the gallery.
    rig.lib_crosspromo_icon.destroy();
    rig.solve_gate();
    rig.wait(2s);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://store.test/b"));
}

TEST(TheGallery, LeavesNothingBehindWheneverItCloses) {
    using Step = void (*)(InTheGallery&);
    // Closes the gallery by its button, by the back key during a turn, during the bounce of the
    // download button and, pressed twice, during a drag, and by destroying it while it is already
    // closing.
    const std::vector<Step> ways_to_close{
        [](InTheGallery& rig) { rig.tap("xp_cancel.png"); },
        [](InTheGallery& rig) { rig.tap(right_arrow), rig.back(); },
        [](InTheGallery& rig) { rig.tap(download_button), rig.back(); },
        [](InTheGallery& rig) { rig.down({60, 100}), rig.move({90, 100}), rig.back(), rig.back(); },
        [](InTheGallery& rig) { rig.tap("xp_cancel.png"), rig.lib_crosspromo_icon.destroy(); },
    };
    for (const Step close : ways_to_close) {
        InTheGallery rig(promotion_of("abc"), "a");
        rig.wait(100ms);
        EXPECT_TRUE(rig.back_key.KEY_EVENT_BLOCKED);
        close(rig);
        rig.wait(450ms);
        // The finger that one of the ways left on the screen is lifted after the gallery has gone,
        // and must not reach anything of it.
        rig.up({90, 100});
        EXPECT_EQ(rig.pages(), "");
        EXPECT_EQ(rig.engine.tweens.count(), 0U);
        EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
    }
}

}  // namespace
}  // namespace promo
