/*
 * Runs the menu of further games from its button to the store's address, with the network, the
 * clock and the stored documents all in the test's hands. A test sets what the server answers with
 * `serve`, or plants an earlier list and its icons with `store`. It then starts the feature with
 * `pop_in` or `open`, lets time pass with `wait`, and reads the display, the requests and the
 * documents. To play a later run of the app, it hands the `files.documents` of one rig to the
 * `Launch` of the next, so what carries over is what was stored.
 */
#include "promo/promo_rig.hpp"
#include "shell/storage/table_files.hpp"

namespace promo {
namespace {

// The list is one JSON object: `from_web` beside the games under the keys "1", "2" and so on. The
// version document holds `version` and `last_update`, in seconds.
constexpr const char* list_file = "crosspromo_v3.json";
constexpr const char* version_file = "crosspromo_v3_version_local.json";
constexpr const char* spinner = "cross_v3/loading.png";
constexpr const char* badge = "new_mini.png";
constexpr const char* fallback_icon = "cross_v3/crumbly_cottage.png";

/// A game for each letter. That of "a" has the icon "a.png".
Json games_of(std::string_view letters) {
    Json games = Json::array();
    for (const char letter : letters) {
        const std::string app{letter};
        games.push_back({{"app_id", app},
                         {"app_name", "App " + app},
                         {"url_icon", "cdn.test/icons/" + app + ".png"},
                         {"url_icon_hd", "cdn.test/icons/" + app + "-hd.png"},
                         {"url_store", "store.test/" + app}});
    }
    return games;
}

// Pictures are answered for the whole of cdn.test from the start, so a test sets up an icon's
// answer only where it should differ. The button is built with the rig, before a test can change a
// setting, and therefore starts hidden until `pop_in`.
struct MenuRig : PromoRig {
    explicit MenuRig(const Launch& launch = {}) : PromoRig(launch) { http.answer_with_picture("cdn.test"); }

    shell::ManagedObject& button = lib_crosspromo_v3.new_crosspromo_button(engine.stage());

    void serve(const Json& games) {
        http.answer("list.php", Json{{"version", "v8"}, {"games", games}}.dump());
    }

    /// Leaves a list and its icons on the device, as an earlier run would have.
    void store(std::string_view letters, engine::EpochSeconds last_update = today) {
        Json list{{"from_web", true}};
        for (const Json& game : games_of(letters)) {
            // `from_web` already counts in the size, so the first game gets the key "1" and not
            // "0".
            list.emplace(std::to_string(list.size()), game);
            // Only the `-hd` picture is stored, which is the one the default screen asks for. A
            // rig with `plain_screen` would fetch its icons anew.
            store_picture(game["app_id"].get<std::string>() + "-hd.png");
        }
        files.documents[list_file] = list.dump();
        // With `today` the list counts as fresh and opening it sends no request. With `yesterday`
        // it is due for a refresh, which sends the 7.
        files.documents[version_file] = Json{{"version", 7}, {"last_update", last_update}}.dump();
    }

    void pop_in() {
        switch_to(settings.more_tandrel_games, true);
        wait(300ms);
    }
    void open() {
        lib_crosspromo_v3.new_crosspromo();
        wait(200ms);
    }

    // Spells the icons in the order of the display. Names of one letter before ".png" count, so
    // "a.png" adds an "a" while "new_big.png" is passed over. The display names an icon without
    // its `-hd`, although the stored document has it.
    std::string grid() const {
        std::string letters;
        for (const engine::Sighting& seen : survey(engine.display)) {
            if (seen.name.substr(1) == ".png") letters += seen.name.front();
        }
        return letters;
    }
    Point cell(char letter) const {
        for (const engine::Sighting& seen : survey(engine.display)) {
            if (seen.name == letter + std::string(".png")) return seen.bounds.centre();
        }
        throw std::runtime_error("no such cell");
    }
    // Works because the version is the last parameter of the address, so the rest of the address
    // is its value.
    Texts versions_asked() const { return requests_after("&version="); }
};

// The badge keeps its own offset for each size: (35, -12) from the full button, (21, -13) from the
// mini one and (11, -11) from the micro one.
TEST(TheMoreGamesButton, PlacesItselfAndItsBadgeBySizeAndOrientation) {
    for (const auto& [launch, size, place, badge_place] :
         {std::tuple{Launch{}, ButtonSize::full, Point{271, 530.5F}, Point{306, 518.5F}},
          {Launch{}, ButtonSize::mini, Point{287.5F, 555.5F}, Point{308.5F, 542.5F}},
          {landscape_screen(), ButtonSize::micro, Point{453, 475}, Point{464, 464}}}) {
        // A plain `PromoRig`, since `MenuRig` would put a second button on the stage. The setting
        // is turned on before the button is built, so no event is needed to show it.
        PromoRig rig(launch);
        rig.settings.more_tandrel_games = true;
        EXPECT_EQ(rig.lib_crosspromo_v3.new_crosspromo_button(rig.engine.stage(), size).position(), place);
        rig.engine.events.send(new_crosspromo_apps{true});
        EXPECT_EQ(rig.find(badge).bounds.centre(), badge_place);
        EXPECT_THAT(rig.http.requested, IsEmpty());
    }
}

TEST(TheMoreGamesButton, FetchesTheListAsItPopsInAndLeavesTheIconsForTheTap) {
    MenuRig rig;
    rig.serve(games_of("ab"));
    EXPECT_FALSE(rig.button.visible);
    rig.pop_in();
    // Long enough for icons to have been fetched as well, so the single request below proves that
    // they wait for the tap.
    rig.wait(11s);
    EXPECT_THAT(rig.http.requested,
                ElementsAre("https://tandrel.invalid/plovix/list.php?store=play&app=dovrelin&version=0"));
    EXPECT_EQ(rig.stored(list_file),
              (Json{{"1", games_of("a")[0]}, {"2", games_of("b")[0]}, {"from_web", true}}));
    EXPECT_EQ(rig.stored(version_file), (Json{{"version", "v8"}, {"last_update", today}}));

    rig.tap("more_tandrel_games.png");
    rig.wait(800ms);
    EXPECT_TRUE(rig.shows(spinner));
    rig.wait(150ms);
    EXPECT_EQ(rig.grid(), "ab");
    EXPECT_FALSE(rig.shows(spinner) || rig.shows("new_big.png"));
    EXPECT_THAT(rig.requests_after("https://cdn.test/"),
                ElementsAre("new_icons/a-hd.png", "new_icons/b-hd.png"));
    // Still one list request after the tap: the grid uses the list that the pop-in fetched.
    EXPECT_EQ(rig.versions_asked().size(), 1U);

    rig.switch_to(rig.settings.more_tandrel_games, false);
    rig.wait(150ms);
    EXPECT_FALSE(rig.button.visible);
}

TEST(TheMoreGamesButton, WearsItsBadgeUntilTheGridHasShownTheNewApp) {
    MenuRig earlier;
    earlier.store("ab", yesterday);
    // With the icon of "c" already on the device, the second run can show the whole grid without a
    // request, which the last line of the test checks.
    earlier.store_picture("c-hd.png");
    earlier.serve(games_of("acb"));
    earlier.pop_in();
    EXPECT_THAT(earlier.versions_asked(), ElementsAre("7"));
    EXPECT_TRUE(earlier.shows(badge));

    // The badge has to come from the documents here, as this run has no answer to learn of a new
    // app from.
    MenuRig rig({.documents = earlier.files.documents});
    rig.pop_in();
    EXPECT_TRUE(rig.shows(badge));
    rig.open();
    EXPECT_FALSE(rig.shows(badge));
    EXPECT_THAT(rig.find("new_big.png"), IsAt(rig.cell('c').x + 27, rig.cell('c').y - 36.56));

    // The first opening has shown "c", so the second one, in the same run, no longer marks it as
    // new.
    rig.lib_crosspromo_v3.destroy();
    rig.open();
    EXPECT_EQ(rig.grid(), "acb");
    EXPECT_FALSE(rig.shows("new_big.png"));
    EXPECT_THAT(rig.http.requested, IsEmpty());
}

TEST(TheMoreGamesList, HasFourColumnsInPortraitAndSixInLandscape) {
    Launch full_width;  // Shows the content from (-20, 0) to (340, 480).
    full_width.device.pixel_height = 960;
    MenuRig tall(full_width);
    tall.store("abcde");
    tall.open();
    EXPECT_THAT(tall.find("d.png"), IsAt(287.5, 160.4));
    EXPECT_THAT(tall.find("e.png"), IsAt(32.5, 265.2));
    EXPECT_FLOAT_EQ(tall.find("e.png").bounds.width(), 70);
    EXPECT_THAT(tall.find("tandrel.png"), IsAt(31, 20));
    EXPECT_THAT(tall.find("console_icon.png"), IsAt(13, 88));
    EXPECT_FLOAT_EQ(tall.find("More Tandrel games!").bounds.left, 33);

    MenuRig wide(landscape_screen());
    wide.store("abcdefh");
    wide.open();
    EXPECT_THAT(wide.find("f.png"), IsAt(408.33, 170.1));
    EXPECT_THAT(wide.find("h.png"), IsAt(-88.33, 294.3));
    EXPECT_THAT(wide.find("close_button.png"), IsAt(439, 23.5));
}

TEST(TheMoreGamesList, ScrollsUnderADragAndOpensTheStoreAtATap) {
    MenuRig rig;
    rig.store("abcdefghijklmnopqrstuvwxyz");
    rig.open();
    const Point start = rig.cell('f');
    // Eleven units make this a scroll, so no button sounds. The stroke of nine further down still
    // counts as a tap.
    rig.drag(start, start + Point{0, -11}, 1ms);
    rig.wait(1s);
    EXPECT_EQ(rig.button_sounds(), 0);

    // 26 games fill six rows of four and leave "y" and "z" in a seventh. The drag asks for more
    // than the list has left, so it comes to rest with the lower edge of that row, 40.6 below the
    // centre of "z", at 551.
    rig.drag(rig.cell('w'), {160, 0}, 300ms);
    rig.wait(1s);
    EXPECT_NEAR(rig.cell('z').y + 40.6, 560 - 9, 0.1);

    rig.drag(rig.cell('y'), rig.cell('y') + Point{0, 9}, 1ms);
    // This tap follows at once on the one that chose "y" and must open nothing: one address and
    // one logged event are expected.
    rig.tap(rig.cell('z'));
    rig.wait(300ms);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://store.test/y"));
    EXPECT_THAT(rig.logged_events(), ElementsAre(R"(crosspromo_v3 {"app_name":"App y"})"));
}

TEST(TheMoreGamesList, FallsBackAfterTenSecondsAndKeepsItsLinksWhenTheAnswerComesLate) {
    MenuRig rig(with_gate());
    rig.open();
    // `open` has already used 200 ms, so this ends at 9.95 s with the spinner still up, and the
    // next 50 ms reach the ten seconds.
    rig.wait(9750ms);
    EXPECT_TRUE(rig.shows(spinner));
    rig.wait(50ms);
    EXPECT_FALSE(rig.shows(spinner) || rig.has(list_file));
    EXPECT_THAT(rig.versions_asked(), ElementsAre("0"));

    // The list arrives after the fallback is on show, and the tap below must still find the
    // fallback's icon and its link.
    rig.serve(games_of("ab"));
    rig.wait(1s);
    rig.tap(fallback_icon);
    rig.wait(1s);
    EXPECT_THAT(rig.native.opened_urls, IsEmpty());
    // The grid goes away while the parental gate is still unsolved. The address has to outlive it,
    // as it is opened once the gate is solved.
    rig.lib_crosspromo_v3.destroy();
    rig.solve_gate();
    rig.wait(2s);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://play.store.invalid/tandrel/crumbly_cottage"));
}

TEST(TheMoreGamesList, KeepsSpinningWhereTheAppHasNoListOfItsOwn) {
    MenuRig rig;
    rig.settings.targetPlatform = shell::Target::nook;
    rig.open();
    // Past the ten seconds after which the fallback would appear on the default target.
    rig.wait(12s);
    EXPECT_TRUE(rig.shows(spinner));
}

TEST(TheMoreGamesList, FillsThoughTheRequestOfThePopInFailed) {
    MenuRig rig;
    rig.http.fail("list.php");
    rig.pop_in();
    rig.serve(games_of("ab"));
    rig.open();
    rig.wait(300ms);
    EXPECT_EQ(rig.grid(), "ab");
}

TEST(TheMoreGamesList, StopsAtABadIconAndAsksForTheWholeListInTheNextRun) {
    MenuRig rig;
    rig.serve(games_of("abc"));
    // Icons are fetched one after another in the order of the list. The bad answer for "b" ends
    // the chain, so "c" is not requested in this run.
    rig.http.answer("b-hd.png", "<html>", 404);
    rig.open();
    rig.wait(10s);
    EXPECT_THAT(rig.requests_after("new_icons/"), ElementsAre("a-hd.png", "b-hd.png"));
    EXPECT_TRUE(rig.shows(fallback_icon));

    MenuRig next({.documents = rig.files.documents});
    next.serve(games_of("abc"));
    next.open();
    next.wait(300ms);
    // The first run did receive version "v8", yet "0" is sent, so the server returns every game
    // again. The icon of "a" was stored before the failure and is not fetched twice.
    EXPECT_THAT(next.versions_asked(), ElementsAre("0"));
    EXPECT_THAT(next.requests_after("new_icons/"), ElementsAre("b-hd.png", "c-hd.png"));
    EXPECT_EQ(next.grid(), "abc");
}

TEST(TheMoreGamesList, SendsTheServersVersionBackAsOneValueOfTheQuery) {
    MenuRig rig;
    rig.store("ab", yesterday);
    // Unescaped, the "&" would start a second `app` parameter and the "#" would cut off the rest
    // as a fragment.
    rig.files.documents[version_file] = Json{{"version", "8&app=x#y"}, {"last_update", yesterday}}.dump();
    rig.open();
    EXPECT_THAT(
        rig.http.requested,
        ElementsAre(
            "https://tandrel.invalid/plovix/list.php?store=play&app=dovrelin&version=8%26app%3Dx%23y"));
}

TEST(TheMoreGamesList, KeepsTheStoredGamesWhenARefreshBringsNone) {
    // A body that parses settles the matter with one request, even if none of its games can be
    // used. "<html>" does not parse, so the list is asked for again, twenty times before the wait
    // is over. Each request repeats the stored version 7.
    for (const auto& [body, requests] : {std::pair{R"({"version": 7, "games": []})", 1U},
                                         {R"({"version": {}, "games": [1, {"url_icon": 2}]})", 1U},
                                         {"<html>", 20U}}) {
        MenuRig rig;
        rig.store("ab", yesterday);
        rig.http.answer("list.php", body);
        rig.open();
        rig.wait(11s);
        EXPECT_EQ(rig.grid(), "ab") << body;
        EXPECT_EQ(rig.versions_asked(), Texts(requests, "7")) << body;
    }
}

TEST(TheMoreGamesList, TakesAStoredListWithNoGameForMissingThoughItsVersionIsCurrent) {
    const std::string whole = [] {
        MenuRig earlier;
        earlier.store("ab");
        return earlier.files.documents[list_file];
    }();
    // The binary text is given its length of 11, since it holds zero bytes at which a plain
    // literal would end. The overlong one is still valid JSON, being the whole list with blanks
    // behind it, so its length alone makes it unusable.
    const std::pair<const char*, std::string> damaged[]{
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"no game", R"({"from_web": true})"},
        {"no usable game", R"({"from_web": true, "1": {"app_id": "a", "url_icon": 5}})"},
        {"too long to read within a frame", whole + std::string(shell::utils::longest_document, ' ')}};
    for (const auto& [name, stored] : damaged) {
        SCOPED_TRACE(name);
        MenuRig rig;
        rig.store("ab");
        rig.files.documents[list_file] = stored;
        rig.http.answer("list.php", R"({"version": 7, "games": []})");  // Nothing new since 7.
        rig.open();
        EXPECT_TRUE(rig.shows(spinner));
        rig.wait(10s);
        EXPECT_TRUE(rig.shows(fallback_icon));
        EXPECT_THAT(rig.versions_asked(), ElementsAre("0"));
        // If 7 were kept, the next run would ask for what is new since 7, get no games and never
        // fill the grid. The 0 makes it ask for the whole list.
        EXPECT_EQ(rig.stored(version_file)["version"], 0) << "the answer renewed a list that is lost";

        MenuRig next({.documents = rig.files.documents});
        next.serve(games_of("ab"));
        next.pop_in();
        next.open();
        EXPECT_EQ(next.grid(), "ab");
        EXPECT_THAT(next.versions_asked(), ElementsAre("0"));
    }
}

TEST(TheMoreGamesList, RefreshesAtOnceWhereTheDateOfTheStoredListCannotBeRead) {
    // Each of these leaves the age of the list unknown. A date two days ahead belongs here too:
    // taken at its word, it would keep the list fresh until that day had passed.
    const std::pair<const char*, std::string> damaged[]{
        {"empty", ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"a list", "[]"},
        {"no time", R"({"version": 7, "last_update": "soon"})"},
        {"two days ahead", Json{{"version", 7}, {"last_update", today + 2 * 86400}}.dump()}};
    for (const auto& [name, stored] : damaged) {
        SCOPED_TRACE(name);
        MenuRig rig;
        rig.store("ab");
        rig.files.documents[version_file] = stored;
        rig.serve(games_of("abc"));
        rig.open();
        rig.wait(2s);
        EXPECT_EQ(rig.versions_asked().size(), 1U);
        EXPECT_EQ(rig.grid(), "abc");

        MenuRig next({.documents = rig.files.documents});
        next.open();
        // The refresh has written a readable date, so the next run is content with what is stored.
        EXPECT_THAT(next.http.requested, IsEmpty());
    }
}

TEST(TheMoreGamesList, KeepsTheFirstHundredGamesAndFetchesTheirIconsAlone) {
    Json games = Json::array();
    for (int game = 0; game < 5'000; ++game) {
        const std::string app = fmt::format("g{:04}", game);
        games.push_back({{"app_id", app}, {"url_icon", "cdn.test/icons/" + app + ".png"}});
    }
    // These games have no `url_icon_hd`, and the plain screen uses `url_icon`.
    MenuRig rig(plain_screen());
    rig.serve(games);
    rig.open();
    rig.wait(2s);
    const Texts icons = rig.requests_after("new_icons/");
    ASSERT_EQ(icons.size(), 100U);
    EXPECT_EQ(icons.back(), "g0099.png");
    EXPECT_EQ(rig.stored(list_file).size(), 101U) << "with from_web";
    EXPECT_FALSE(rig.shows(spinner));

    // A longer list that was stored before is read as far, and needs no more icons.
    Json list{{"from_web", true}};
    for (std::size_t game = 0; game < 300; ++game) list.emplace(std::to_string(game + 1), games[game]);
    Launch again = plain_screen();
    again.documents = rig.files.documents;
    MenuRig later(again);
    later.files.documents[list_file] = list.dump();
    // Called directly, because `open` would also wait 200 ms and the first batch could not be told
    // from the next. Batches of twelve reach 96 after eight rounds, and the ninth decodes the last
    // four.
    later.lib_crosspromo_v3.new_crosspromo();
    EXPECT_EQ(later.graphics.decoded.size(), 12U);
    later.frame();
    EXPECT_EQ(later.graphics.decoded.size(), 24U) << "twelve a frame";
    later.wait(1s);
    EXPECT_EQ(later.graphics.decoded.size(), 100U);
    EXPECT_THAT(later.requests_after("new_icons/"), IsEmpty());
    EXPECT_FALSE(later.shows(spinner));
    const Json stored_again = later.stored(list_file);
    EXPECT_EQ(stored_again.size(), 101U) << "stored again cut, with from_web";
    // The keys begin at 1, so "100" holds the game numbered 99.
    EXPECT_EQ(stored_again["100"]["app_id"], "g0099");
}

TEST(TheMoreGamesList, DropsAGameWhoseIconHasNoSafeName) {
    MenuRig rig(plain_screen());
    Json games = games_of("abc");
    // An icon is stored under the last part of its address, so this one would land among the
    // documents as "lib_ads_settings.json".
    games[0]["url_icon"] = "cdn.test/icons/lib_ads_settings.json";
    games[2].erase("url_icon_hd");
    rig.serve(games);
    rig.open();
    rig.wait(300ms);
    EXPECT_EQ(rig.grid(), "bc");
    EXPECT_THAT(rig.requests_after("new_icons/"), ElementsAre("b.png", "c.png"));
}

TEST(TheMoreGamesList, StopsWaitingWhenItClosesWhileTheIconsGoOnArriving) {
    using Step = void (*)(MenuRig&);
    const std::vector<Step> ways_to_close{
        [](MenuRig& rig) { rig.tap("close_button.png"); },
        [](MenuRig& rig) { rig.back(); },
        [](MenuRig& rig) { rig.lib_crosspromo_v3.destroy(); },
    };
    for (const Step close : ways_to_close) {
        MenuRig rig;
        // The list is still answered but the icons are not, so the grid is closed while it waits
        // for the first of them.
        rig.http.forget_answers();
        rig.serve(games_of("ab"));
        rig.open();
        EXPECT_TRUE(rig.back_key.KEY_EVENT_BLOCKED);
        close(rig);
        rig.wait(700ms);
        EXPECT_FALSE(rig.shows("close_button.png") || rig.back_key.KEY_EVENT_BLOCKED);
        // A timer left behind would go on to bring up the fallback for a grid that is gone.
        EXPECT_EQ(rig.engine.timers.count() + rig.engine.tweens.count(), 0U);

        // Now the icons are answered. "b" follows "a", so its presence shows that the chain went
        // on without the grid.
        rig.http.answer_with_picture("cdn.test");
        rig.wait(100ms);
        EXPECT_TRUE(rig.has("b-hd.png"));
    }
}

}  // namespace
}  // namespace promo
