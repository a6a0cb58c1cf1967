/*
 * Tests how the list of promoted apps is fetched, filtered, stored and renewed. Making the icon
 * button reads the stored list and its time stamp; if either is lacking, unreadable or too old,
 * the server is asked 5 s later, and the pictures that are lacking follow one by one. Most tests
 * therefore store or serve a list, make the button, wait 6 s, and look at the files, the requests
 * and the icon. A second rig built on the documents of the first plays the next run of the app.
 */
#include "promo/icon/icon_rig.hpp"
#include "promo/icon/promotion_files.hpp"
#include "shell/storage/table_files.hpp"

namespace promo {
namespace {

// The app names of the stored list run together in their stored order, or an empty text if there
// is no list.
std::string stored_apps(IconRig& rig) {
    std::string apps;
    if (!rig.has(data_file)) return apps;
    const Json data = rig.stored(data_file);
    for (const Json& each : data["assets_data"]) apps += each["app_sku"].get<std::string>();
    return apps;
}

TEST(ThePromotionFeed, AsksAfterFiveSecondsAndFetchesOnePictureAtATime) {
    IconRig rig;
    rig.settings.network_mode = "http://";
    // The entries come in the wrong order and are stored by position, "a" with 3 before "b" with
    // 7. The field beside them is no part of any entry and is kept.
    rig.serve({{"assets_data", {entry("b", 7), entry("a", 3)}}, {"note", "kept"}});
    rig.make_button();

    rig.wait(4950ms);
    EXPECT_THAT(rig.http.requested, IsEmpty());
    rig.wait(100ms);
    // The request goes out by https even though the setting names http.
    EXPECT_THAT(rig.http.requested,
                ElementsAre("https://tandrel.invalid/tandrel_igxp.php?s=play&a=com.tandrel.lumetta"));
    EXPECT_EQ(stored_apps(rig), "ab");
    EXPECT_EQ(rig.stored(data_file)["note"], "kept");
    // The stamp holds the time of the answer, five seconds into the run, and not that of the
    // start.
    EXPECT_EQ(rig.stored(stamp_file)["last_update"], today + 5);

    rig.wait(280ms);
    EXPECT_EQ(rig.requests_after("cdn.test/").size(), 3U);
    // Three of four pictures have been asked for. The icon appears only after the last, although
    // its own picture was the first to come.
    EXPECT_EQ(rig.icon(), "");
    rig.wait(100ms);
    EXPECT_THAT(rig.requests_after("cdn.test/"),
                ElementsAre("a_icon-hd.png", "a_tall-hd.png", "b_icon-hd.png", "b_tall-hd.png"));
    EXPECT_EQ(rig.icon(), "a");
}

TEST(ThePromotionFeed, FetchesOnlyWhatThisScreenShows) {
    // A plain screen takes the small pictures and the other one the "-hd" ones; the gallery
    // picture is the tall or the wide one, never both.
    for (const auto& [launch, pictures] : {std::pair{plain_screen(), Texts{"a_icon.png", "a_tall.png"}},
                                           {landscape_screen(), Texts{"a_icon-hd.png", "a_wide-hd.png"}}}) {
        IconRig rig(launch);
        rig.serve(promotion_of("a"));
        rig.make_button();
        rig.wait(6s);
        EXPECT_EQ(rig.requests_after("cdn.test/"), pictures);
        EXPECT_EQ(rig.icon(), "a");
    }
}

TEST(ThePromotionFeed, LeavesOutInstalledAppsUnlessAllAre) {
    // The app's own name "m" is dropped in every case. Installed names are compared whole, so "bb"
    // does not hide "b". With both others installed they are kept after all, and where "m" was the
    // only entry nothing is stored.
    for (const auto& [listed, installed, kept] :
         {std::tuple{"amb", "", "ab"}, {"amb", "x;a;bb", "b"}, {"amb", "a;b", "ab"}, {"m", "", ""}}) {
        IconRig rig;
        rig.settings.sku = "m";
        rig.installed = installed;
        rig.serve(promotion_of(listed));
        rig.make_button();
        rig.wait(6s);
        EXPECT_EQ(stored_apps(rig), kept) << listed << " with " << installed;
        // The first character of an empty text is 0, so this asks whether anything was kept.
        // Without a list there must be no stamp either.
        EXPECT_EQ(rig.has(stamp_file), *kept != 0);
    }
}

TEST(ThePromotionFeed, DropsAnEntryThatItCannotShowOrSafelyStore) {
    // Each case puts one value into the entry of "a" and names the apps that are then stored. A
    // position must be a number, though it may come as text: "3" puts "a" behind "b", which has 2.
    // What this screen has no use for, such as the wide picture or the small version of the tall
    // one, may be missing. A picture address that ends in the name of a JSON file, or climbs with
    // "..", costs the entry its place.
    const std::vector<std::tuple<const char*, Json, const char*>> cases{
        {"/position", nullptr, "b"},
        {"/position", "first", "b"},
        {"/position", "3", "ba"},
        {"/icon/image_hd", "https://cdn.test/gdpr_notice.json", "b"},
        {"/icon/image_hd", "https://cdn.test/..\\up.png", "b"},
        {"/icon", 5, "b"},
        {"/icon/width", 1e300, "ab"},
        {"/image_portrait/width", nullptr, "b"},
        {"/image_portrait/height", -1e300, "b"},
        {"/image_portrait/image", nullptr, "ab"},
        {"/image_landscape", nullptr, "ab"},
        {"/display_time", 1e308, "ab"},
        {"/app_url", Json::array(), "ab"},
        {"", "no record", "b"},
    };
    for (const auto& [path, value, kept] : cases) {
        IconRig rig;
        Json answer = promotion_of("ab");
        // An empty path points at the entry itself, so the last case replaces the whole record by
        // a text.
        answer["assets_data"][0][Json::json_pointer(path)] = value;
        rig.serve(answer);
        rig.make_button();
        rig.wait(6s);
        EXPECT_EQ(stored_apps(rig), kept) << path << " = " << value;
        // The first of the kept apps is the one shown.
        EXPECT_EQ(rig.icon(), std::string{*kept}) << path << " = " << value;
    }
}

TEST(ThePromotionFeed, IgnoresAnAnswerWithoutEntriesAndDoesNotAskAgain) {
    // From no JSON at all, through JSON of the wrong kind, to a list that holds no usable entry:
    // none of them may leave a list or a stamp behind.
    for (const char* body :
         {"<html>", "7", "[1]", "{}", R"({"assets_data": 4})", R"({"assets_data": [null, []]})"}) {
        IconRig rig;
        rig.http.answer("tandrel_igxp.php", body);
        rig.make_button().destroy();
        rig.wait(6s);
        rig.make_button();
        rig.wait(6s);
        EXPECT_FALSE(rig.has(data_file) || rig.has(stamp_file)) << body;
        // One request in all, although two buttons were made 6 s apart.
        EXPECT_EQ(rig.http.requested.size(), 1U) << body;
    }
}

TEST(ThePromotionFeed, StopsAtABadPictureAndGoesOnFromThereInTheNextRun) {
    // A lost connection, an error status whose body is nevertheless a picture, and a good status
    // with a body that is none. Each counts as a failure, so neither status nor body is enough by
    // itself.
    for (const engine::Response& bad : {engine::Response{.network_error = "Lost"},
                                        engine::Response{.status = 404, .body = support::png_header(1, 1)},
                                        engine::Response{.status = 200, .body = "<html>"}}) {
        IconRig rig;
        rig.serve(promotion_of("ab"));
        rig.http.respond("a_tall", bad);
        rig.make_button();
        rig.wait(10s);
        EXPECT_THAT(rig.requests_after("cdn.test/"), ElementsAre("a_icon-hd.png", "a_tall-hd.png"));
        EXPECT_EQ(rig.icon(), "");

        // Takes over the documents but not the prepared answers, so the same picture can now be
        // had. The list is not asked for again, since it was stamped in the first run, and the
        // icon of "a" is not fetched twice.
        IconRig next({.documents = rig.files.documents});
        next.make_button();
        next.wait(10s);
        EXPECT_THAT(
            next.requests_after("https://"),
            ElementsAre("cdn.test/a_tall-hd.png", "cdn.test/b_icon-hd.png", "cdn.test/b_tall-hd.png"));
        EXPECT_EQ(next.icon(), "a");
    }
}

TEST(ThePromotionFeed, ShowsStoredDataAtOnceAndRefreshesItAfterADay) {
    struct Case {
        std::optional<engine::EpochSeconds> last_update;
        bool debug;
        std::size_t requests;
    };
    // A stamp from exactly "yesterday" is old enough for a refresh and one a second younger is
    // not. No stamp counts as old, and a debug build asks even if the stamp is fresh.
    for (const auto& [last_update, debug, requests] :
         {Case{yesterday + 1, false, 0}, {yesterday, false, 1}, {std::nullopt, false, 1}, {today, true, 1}}) {
        IconRig rig({.build = {.debug = debug}});
        rig.store(promotion_of("a"), last_update.value_or(0));
        // store() always writes a stamp, so the case without one has to remove it.
        if (!last_update) rig.files.documents.erase(stamp_file);
        rig.make_button();
        EXPECT_EQ(rig.icon(), "a");
        rig.wait(6s);
        EXPECT_EQ(rig.http.requested.size(), requests);
    }
}

TEST(ThePromotionFeed, RefreshesAtOnceWhereTheDateOfTheStoredDataCannotBeRead) {
    const std::string stamp = Json{{"last_update", today}}.dump();
    // The list beside each stamp is good and stays on show; only its age is unknown. A date in the
    // future counts as unreadable too, for it would otherwise hold off refreshes until two days
    // had passed. The binary text is given its length because it contains zero bytes, at which a
    // plain literal would end.
    const std::pair<const char*, std::string> damaged_stamps[]{
        {"empty", ""},
        {"cut short", stamp.substr(0, stamp.size() - 4)},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"a list", "[]"},
        {"a text", R"("x")"},
        {"no time", R"({"last_update": "soon"})"},
        {"two days ahead", Json{{"last_update", today + 2 * 86400}}.dump()},
        {"longer than is read",
         Json{{"last_update", today}, {"x", std::string(shell::utils::longest_document, 'x')}}.dump()}};
    for (const auto& [name, damaged] : damaged_stamps) {
        SCOPED_TRACE(name);
        IconRig rig;
        rig.store(promotion_of("a"));
        rig.files.documents[stamp_file] = damaged;
        rig.serve(promotion_of("b"));
        rig.make_button();
        EXPECT_EQ(rig.icon(), "a");
        rig.wait(6s);
        EXPECT_EQ(rig.requests_after("tandrel_igxp.php").size(), 1U);
        EXPECT_EQ(stored_apps(rig), "b");
        // The refresh replaces the damaged stamp by a readable one, so the next run finds fresh
        // data and asks for nothing.
        EXPECT_EQ(rig.files.documents[stamp_file], Json({{"last_update", today + 5}}).dump());

        IconRig next({.documents = rig.files.documents});
        next.make_button();
        next.wait(6s);
        EXPECT_THAT(next.http.requested, IsEmpty());
    }
}

TEST(ThePromotionFeed, ReplacesAStoredFileThatHoldsNoListWhetherOrNotItIsStamped) {
    for (const char* damaged : {R"({"assets_data": [{"app_s)", "[1]", R"({"assets_data": 4})"}) {
        // A fresh stamp says nothing once the list beside it cannot be used, and must not hold
        // back the request.
        for (const bool stamped : {false, true}) {
            SCOPED_TRACE(testing::Message() << damaged << (stamped ? " stamped" : ""));
            IconRig rig;
            rig.files.documents[data_file] = damaged;
            if (stamped) rig.files.documents[stamp_file] = Json{{"last_update", today}}.dump();
            rig.serve(promotion_of("a"));
            rig.make_button();
            rig.wait(6s);
            EXPECT_EQ(rig.files.documents[data_file], promotion_of("a").dump());
            EXPECT_EQ(rig.icon(), "a");
        }
    }
}

TEST(ThePromotionFeed, StoresARefreshOnlyWhenItDiffers) {
    // Unknown fields inside an entry or its icon do not count as a difference, and neither does a
    // "control_data" that arrives empty. A changed or added value inside "control_data" does, and
    // so does null in its place. The path "/assets_data/2" points just past the two entries and so
    // appends a third.
    const std::vector<std::tuple<const char*, Json, bool>> cases{
        {"/assets_data/0/colour", "red", false},  {"/assets_data/0/icon/shape", "round", false},
        {"/control_data", Json::object(), false}, {"/assets_data/0/app_name", "Renamed", true},
        {"/assets_data/1/icon/width", 41, true},  {"/assets_data/1/image_landscape", nullptr, true},
        {"/assets_data/2", entry("c", 3), true},  {"/control_data/campaign", 2, true},
        {"/control_data/more", 1, true},          {"/control_data", nullptr, true},
    };
    for (const auto& [path, value, differs] : cases) {
        IconRig rig;
        rig.store(promotion_of("ab"), yesterday);
        Json answer = promotion_of("ab");
        answer[Json::json_pointer(path)] = value;
        rig.serve(answer);
        rig.make_button();
        rig.wait(6s);
        // Without a difference the old list stays as it was, unknown fields left out, but the
        // stamp is renewed, or the server would be asked again in every run.
        EXPECT_EQ(rig.stored(data_file), differs ? answer : promotion_of("ab")) << path;
        EXPECT_EQ(rig.stored(stamp_file)["last_update"], today + 5) << path;
    }
}

TEST(ThePromotionFeed, KeepsTheFirstFifteenAppsByPositionAndFetchesTheirPicturesAlone) {
    Json entries = Json::array();
    // Positions run against the order of the list: app 40 has position 1 and app 26 has position
    // 15, which makes it the last one kept.
    for (int app = 1; app <= 40; ++app) entries.push_back(entry(fmt::format("{:02}", app), 41 - app));
    IconRig rig;
    rig.serve({{"assets_data", entries}});
    rig.make_button();
    rig.wait(30s);

    const Json kept = rig.stored(data_file)["assets_data"];
    ASSERT_EQ(kept.size(), 15U);
    EXPECT_EQ(kept.front()["app_sku"], "40");
    EXPECT_EQ(kept.back()["app_sku"], "26");
    // Two pictures for each of the 15 apps, and none for the 25 left out.
    EXPECT_EQ(rig.requests_after("cdn.test/").size(), 30U);
    EXPECT_EQ(rig.requests_after("cdn.test/").front(), "40_icon-hd.png");
}

TEST(ThePromotionFeed, StoresALongerListFromAnEarlierBuildAgainCutOnItsFirstReading) {
    const std::string apps = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    Json entries = Json::array();
    for (std::size_t app = 0; app < apps.size(); ++app) {
        // The last of the 40 letters, "n", gets position 1. The first 15 positions thus run from
        // "n" back to "a", which is 14 letters, and end with "Z".
        entries.push_back(entry({apps[app]}, static_cast<int>(apps.size() - app)));
    }
    IconRig rig;
    rig.store({{"assets_data", entries}, {"control_data", {{"campaign", 1}}}});
    rig.make_button();
    EXPECT_EQ(rig.icon(), "n");

    const Json stored = rig.stored(data_file);
    // No time has passed since the button was made, so the shorter list was written by the reading
    // itself and not after an answer from the server. The control data survives the cut.
    EXPECT_EQ(stored_apps(rig), "nmlkjihgfedcbaZ");
    EXPECT_EQ(stored["control_data"]["campaign"], 1);
}

TEST(ThePromotionFeed, TakesAStoredListTooLongToReadWithinAFrameForNoneAndFetchesAnother) {
    Json entries = Json::array();
    for (int app = 0; app < 4'000; ++app) entries.push_back(entry(fmt::format("old{}", app), app));
    IconRig rig;
    rig.store({{"assets_data", entries}});
    // Makes sure that the list really is over the limit; if the limit were raised, the test would
    // otherwise go on without testing it.
    ASSERT_GT(rig.files.documents[data_file].size(), shell::utils::longest_document);
    rig.serve(promotion_of("ab"));
    rig.make_button();
    // The long list is stamped as fresh, yet it counts as no list at all: no icon appears, and the
    // server is asked.
    EXPECT_EQ(rig.icon(), "");
    rig.wait(6s);
    EXPECT_EQ(stored_apps(rig), "ab");
}

TEST(ThePromotionFeed, ReadsAListThatWasStoredUnderNumberedKeys) {
    IconRig rig;
    // An object with the keys "1" and "2" takes the place of the array. The order still comes from
    // the positions, so "a" under the key "2" is shown first.
    rig.store({{"assets_data", {{"1", entry("b", 2)}, {"2", entry("a", 1)}}}});
    rig.make_button();
    EXPECT_EQ(rig.icon(), "a");
}

TEST(ThePromotionFeed, KeepsAnyRecordOfClicksAndReadsNoneWhereThereIsNone) {
    constexpr const char* clicked_file = "crosspromo_clicked_local.json";
    IconRig rig;
    PromotionFiles files(rig.context);
    EXPECT_EQ(files.load_clicked(), Json::object());

    const Json clicks{{"com.tandrel.whale", {{"count", 2}}}};
    files.save_clicked(clicks);
    EXPECT_EQ(rig.stored(clicked_file), clicks);
    // A second object has nothing in memory yet, so what it answers must have come from the stored
    // file.
    EXPECT_EQ(PromotionFiles(rig.context).load_clicked(), clicks);

    // Valid JSON but a list, where a record by app name is expected; it is read as an empty
    // record, like a file that is not there.
    rig.files.documents[clicked_file] = "[1, 2]";
    EXPECT_EQ(files.load_clicked(), Json::object());
}

}  // namespace
}  // namespace promo
