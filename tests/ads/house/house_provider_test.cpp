#include <gmock/gmock.h>

#include "ads/house/endpoint.hpp"
#include "house_rig.hpp"
#include "plugins/native_bridge.hpp"

namespace {

using ads::Action;
using engine::Json;
using engine::Response;
using support::HouseRig;
using namespace testing;
using namespace std::chrono_literals;

const std::string nil_id = "00000000-0000-0000-0000-000000000000";
const std::string endpoint = "https://tandrel.invalid/tandrel_xp.php";

/// As the fake cipher writes it.
std::string token(const std::string& plain, const std::string& key = "00000000-0000-0000-0000-00000000") {
    return "<" + plain + "@" + key + ">";
}

const std::string base = endpoint + "?o=portrait&s=play&aaid=" + token(nil_id) +
                         "&w=320&h=640&a=15&q=-hd&app_version=1.39&app_version_string=1.39.0&build=2026.1";

std::vector<std::string> cache_of(const HouseRig& rig) {
    std::vector<std::string> names;
    for (const auto& [name, content] : rig.files.documents) {
        if (name != "session.dat" && name != "wexa_ref.json") names.push_back(name);
    }
    return names;
}

TEST(HouseProvider, AnAdIsLoadedShownClickedAndReported) {
    HouseRig rig;
    rig.hook.url_params = "&a b=+";
    rig.show_ad();
    EXPECT_TRUE(rig.back_key.KEY_EVENT_BLOCKED);
    rig.tap("xpcache/button.png");

    EXPECT_THAT(
        rig.http.requested,
        ElementsAre(base + "&a b=+", base + "&tpl=plain.json", "https://png.invalid/mypng/button-hd.png",
                    base + "&cn=loaded&rid=77", base + "&cn=displayed&rid=77", "https://pixel.invalid/seen",
                    base + "&cn=clicked&rid=77&asku=" + token(nil_id + "com.tandrel.whale")));
    EXPECT_THAT(cache_of(rig), ElementsAre("xpcache/button-hd.png", "xpcache/plain.json"));
    EXPECT_THAT(rig.native.opened_urls, ElementsAre("https://store.invalid/whale"));

    const auto is = [](Action action, bool success = false) {
        return FieldsAre("tandrel", action, success, _, _, _);
    };
    const std::vector<ads::AdEvent> events(rig.ad_events.events.begin(), rig.ad_events.events.end());
    EXPECT_THAT(events, ElementsAre(is(Action::preload, true), is(Action::displayed), is(Action::clicked),
                                    is(Action::closed)));
    EXPECT_THAT(rig.logged.events,
                ElementsAre(Field(&shell::analytics_event::log_name, "interstitial_displayed"),
                            Field(&shell::analytics_event::log_name, "interstitial_clicked")));
    EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
    EXPECT_FALSE(rig.shows("button.png"));

    rig.provider.show_interstitial(rig.hook);
    EXPECT_THAT(rig.steps.events, SizeIs(4)) << "a creative shows once";
}

TEST(HouseProvider, TheQueryDescribesTheDeviceAndKeepsTheFirstAppId) {
    engine::SystemInfo device = support::phone(engine::Device::android);
    device.android_api_level = 19;
    device.pixel_width = 480;
    device.pixel_height = 960;
    device.safe_insets = {.top = 30, .bottom = 10.5F};
    HouseRig rig({.device = device});
    rig.lib_ads_utils.ADID = "short";
    ads::house::HouseProvider provider({rig.context, rig.back_key, rig.parental_gate}, rig.lib_ads_utils);
    rig.serve();

    provider.init({});
    provider.load_interstitial({});  // Asks for nothing, and does not fix the app id.
    provider.load_interstitial({.pid = "88"});
    provider.load_interstitial({.pid = "99"});
    rig.wait(100ms);

    EXPECT_EQ(rig.http.requested.at(2),
              "http://tandrel.invalid/tandrel_xp.php?o=portrait&s=play&aaid=<short@short>"
              "&w=320&h=599.5&a=88&q=&app_version=1.39&app_version_string=1.39.0"
              "&build=2026.1&api=19");
    EXPECT_THAT(rig.http.requested, Contains("http://png.invalid/mypng/button.png"));
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded")) << "the second load takes the place of the first";
}

TEST(HouseProvider, ReportsMakeDoWithoutRequestIdSkuOrPixel) {
    HouseRig rig;
    rig.creative.erase("sku");
    rig.creative["url_view"] = "";
    rig.answer.erase("request_id");
    rig.show_ad();
    rig.tap("button.png");

    const std::vector reports(rig.http.requested.begin() + 3, rig.http.requested.end());
    EXPECT_THAT(reports, ElementsAre(base + "&cn=loaded&rid=nil", base + "&cn=displayed&rid=nil",
                                     base + "&cn=clicked&rid=nil"));
}

TEST(HouseProvider, WhatTheServerNamesStaysOneValueOfTheQuery) {
    HouseRig rig;
    rig.hook.pid = "15&s=itunes";
    rig.answer["request_id"] = "7&cn=clicked";
    rig.creative["template"] = "plain&cn=displayed.json";
    rig.show_ad();

    const std::string escaped_base = endpoint + "?o=portrait&s=play&aaid=" + token(nil_id) +
                                     "&w=320&h=640&a=15%26s%3Ditunes&q=-hd&app_version=1.39"
                                     "&app_version_string=1.39.0&build=2026.1";
    EXPECT_THAT(rig.http.requested, IsSupersetOf({escaped_base + "&tpl=plain%26cn%3Ddisplayed.json",
                                                  escaped_base + "&cn=loaded&rid=7%26cn%3Dclicked",
                                                  escaped_base + "&cn=displayed&rid=7%26cn%3Dclicked"}));
    EXPECT_TRUE(rig.shows("xpcache/button.png"));
}

TEST(HouseProvider, AReadyCreativeAnswersInsideTheCall) {
    HouseRig rig;
    EXPECT_FALSE(rig.provider.is_interstitial_loaded());
    rig.serve();
    rig.load();
    rig.http.requested.clear();

    rig.provider.load_interstitial(rig.hook);
    EXPECT_TRUE(rig.ad_events.events.back().success);
    EXPECT_EQ(rig.ad_events.events.back().info, "already loaded");
    EXPECT_THAT(rig.http.requested, IsEmpty());
    EXPECT_TRUE(rig.provider.is_interstitial_loaded());
    EXPECT_EQ(rig.ad_events.events.back().action, Action::is_loaded);
}

TEST(HouseProvider, ACachedTemplateServesWhileItHasALayoutAndNoNewerOneIsNeeded) {
    struct Case {
        const char* stored;
        Json needed;
        bool fetched;
    };
    const std::vector<Case> cases{
        {R"({"version": 3, "layout": {}})", 3, false},
        {R"({"version": "3", "layout": {}})", "2", false},
        {R"({"version": 3, "layout": {}})", 4, true},
        {R"({"version": 3, "layout": {}})", "new", true},
        {R"({"version": "x", "layout": {}})", 1, true},
        {R"({"version": 3, "layout": {})", 3, true},
        {R"({"version": 3})", 3, true},
        {R"({"version": 3, "layout": 1})", 3, true},
    };
    for (const auto& [stored, needed, fetched] : cases) {
        SCOPED_TRACE(stored + needed.dump());
        HouseRig rig({.documents = {{"xpcache/plain.json", stored}, {"xpcache/button-hd.png", "old"}}});
        rig.creative["tpl_version"] = needed;
        rig.serve();
        rig.load();

        EXPECT_THAT(rig.statuses(), ElementsAre("loaded"));
        EXPECT_THAT(rig.http.requested, Contains(HasSubstr("&tpl=")).Times(fetched ? 1 : 0));
        EXPECT_EQ(rig.files.documents["xpcache/plain.json"] != stored, fetched);
        EXPECT_EQ(rig.files.documents["xpcache/button-hd.png"], "old");
    }
}

TEST(HouseProvider, APictureThatCannotBeDrawnIsFetchedAgainAtTheNextLoad) {
    HouseRig rig({.documents = {{"xpcache/button-hd.png", "\x89PNG\r\n"}}});
    rig.show_ad();
    EXPECT_THAT(rig.http.requested, Not(Contains(HasSubstr("button-hd.png"))));
    EXPECT_FALSE(rig.shows("xpcache/button.png"));
    rig.tap(HouseRig::close_button);

    rig.load();
    EXPECT_THAT(rig.http.requested, Contains(HasSubstr("button-hd.png")));
    rig.provider.show_interstitial(rig.hook);
    EXPECT_TRUE(rig.shows("xpcache/button.png"));
}

TEST(HouseProvider, FetchesOnlyThePicturesThatTheTemplateDraws) {
    const std::string stored = R"({"version": 3, "layout": {"items": {
        "button": {"asset": "button"}, "veil": {"type": "rect", "asset": "veil"}}}})";
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached);
        HouseRig rig(cached ? support::Launch{.documents = {{"xpcache/plain.json", stored}}}
                            : support::Launch{});
        rig.layout["items"]["veil"] = Json::parse(R"({"type": "rect", "asset": "veil"})");
        rig.creative["assets"]["veil"] = "png.invalid/veil.png";
        for (int unused = 0; unused < 5'000; ++unused) {
            rig.creative["assets"][fmt::format("unused_{}", unused)] =
                fmt::format("png.invalid/{}.png", unused);
        }
        rig.serve();
        rig.load();

        EXPECT_THAT(rig.statuses(), ElementsAre("loaded"));
        EXPECT_THAT(cache_of(rig), ElementsAre("xpcache/button-hd.png", "xpcache/plain.json"));
    }
}

TEST(HouseProvider, EveryBadAnswerEndsTheLoadAndLeavesNoPicture) {
    struct Case {
        const char* url_part;
        Response response;
        const char* info;
        std::optional<std::string> details;
    };
    const std::string picture = support::png_header(8, 8);
    const std::map<std::string, std::string> png{{"content-type", "image/png"}};
    const std::vector<Case> cases{
        {"?o=", {.network_error = "No route"}, "No route"},
        {"?o=", {.status = 500}, "creative status: 500"},
        {"?o=", {.status = 200, .body = "<html>"}, "Creative request failed"},
        {"?o=",
         {.status = 304, .body = R"({"success": false, "info": "none"})"},
         "Creative request failed",
         "none"},
        {"?o=", {.status = 200, .body = R"({"success": 0})"}, "Error: template failed"},
        {"&tpl=", {.network_error = "Timed out"}, "Timed out"},
        {"&tpl=", {.status = 404}, "template status: 404"},
        {"&tpl=",
         {.status = 200, .body = R"({"success": 1, "info": 5})"},
         "Error: layout template failed",
         "5"},
        {"&tpl=", {.status = 200, .body = R"({"template": {}})"}, "Error: layout template failed"},
        {"&tpl=",
         {.status = 200, .body = R"({"success": 1, "template": {"version": 3}})"},
         "Error: layout template failed"},
        {"button", {.network_error = "Reset"}, "Reset"},
        {"button", {.status = 206, .headers = png, .body = picture}, "asset status: 206"},
        {"button",
         {.status = 200, .headers = {{"content-type", "text/html"}}, .body = picture},
         "asset content_type error: text/html"},
        {"button", {.status = 200, .headers = png, .body = "<html>"}, "Error: bad asset data"},
    };
    for (const auto& [url_part, response, info, details] : cases) {
        SCOPED_TRACE(info);
        HouseRig rig;
        rig.serve();
        rig.http.respond(url_part, response);
        rig.load();

        ASSERT_THAT(rig.statuses(), ElementsAre("noads"));
        EXPECT_EQ(rig.steps.events[0].details, details);
        ASSERT_THAT(rig.ad_events.events, SizeIs(1));
        EXPECT_FALSE(rig.ad_events.events[0].success);
        EXPECT_EQ(rig.ad_events.events[0].info, info);
        EXPECT_THAT(rig.http.requested, Each(Not(HasSubstr("&cn="))));
        EXPECT_THAT(cache_of(rig), Each(Not(EndsWith(".png"))));
    }
}

TEST(HouseProvider, ACreativeCannotChooseOtherFilesThanPictures) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"template": "../gdpr_notice.json"})", "Error: template failed"},
        {R"({"template": ".."})", "Error: template failed"},
        {R"({"assets": null})", "Error: missing assets data"},
        {R"({"assets": {"x": "png.invalid/"}})", "Error: bad asset datapng.invalid/"},
        {R"({"assets": {"x": "png.invalid/plain.json"}})", "Error: bad asset datapng.invalid/plain.json"},
        {R"({"assets": {"x": "png.invalid/..\\a.png"}})", R"(Error: bad asset datapng.invalid/..\a.png)"},
    };
    for (const auto& [change, info] : cases) {
        SCOPED_TRACE(change);
        HouseRig rig;
        rig.creative.merge_patch(Json::parse(change));
        rig.serve();
        rig.load();

        ASSERT_THAT(rig.statuses(), ElementsAre("noads"));
        EXPECT_EQ(rig.steps.events[0].info, info);
        EXPECT_THAT(rig.http.requested, Each(Not(HasSubstr("png.invalid"))));
    }
}

TEST(HouseProvider, ATemplateThatCannotBeStoredIsNoFill) {
    HouseRig rig({.documents = {{"xpcache/button-hd.png", "old"}}});
    rig.serve();
    rig.provider.init({});
    rig.files.disk_full = true;
    rig.load();
    EXPECT_THAT(rig.statuses(), ElementsAre("noads"));
}

TEST(HouseProvider, TheNextLoadMayStartInsideAFailure) {
    HouseRig rig;
    rig.serve();
    rig.http.fail("button");
    const auto waterfall = rig.engine.events.listen<ads::interstitial_event>([&](const auto& event) {
        if (event.success) return;
        rig.serve();
        rig.provider.load_interstitial(rig.hook);
    });
    rig.load();
    rig.wait(100ms);
    EXPECT_THAT(rig.statuses(), ElementsAre("noads", "loaded"));
}

TEST(HouseProvider, AShowThatFailsIsNotPassedOn) {
    for (const bool file_gone : {true, false}) {
        HouseRig rig;
        rig.show_ad();
        rig.load();
        rig.files.documents["xpcache/plain.json"] = R"({"version": 3})";
        if (file_gone) rig.files.documents.erase("xpcache/plain.json");
        rig.provider.show_interstitial(rig.hook);

        EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "loaded", "display_error"));
        EXPECT_EQ(rig.steps.events.back().info,
                  file_gone ? "Creative data error" : "Creative creation error");
        EXPECT_THAT(rig.ad_events.events, SizeIs(3));
        EXPECT_FALSE(rig.shows("button.png")) << "the earlier ad is gone";
        EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
    }
}

TEST(HouseProvider, StartsOnceAndOnlyWithItsCacheFolder) {
    HouseRig rig({.documents = {{"xpcache", "a file in the way"}}});
    const support::Recorder<ads::house::lib_ads_event> starts(rig.engine.events);
    rig.load();
    EXPECT_EQ(rig.ad_events.events.at(0).info, "not initialized");
    EXPECT_FALSE(rig.provider.check_initialized());

    rig.files.documents.erase("xpcache");
    rig.provider.init({.pid = "88"});
    rig.provider.init({.pid = "88"});
    const auto start = [](bool success, const char* app_id, const std::optional<std::string>& info) {
        return FieldsAre(success, nil_id, token(nil_id), app_id, info);
    };
    EXPECT_THAT(starts.events, ElementsAre(start(false, "15", "Cache directory error"),
                                           start(false, "15", "Not initialized"), start(true, "88", {}),
                                           start(true, "88", "Already inititalized")));
    EXPECT_THAT(rig.http.requested, SizeIs(1));
}

TEST(HouseProvider, TheReferrerIsCheckedAtEveryRunUntilOneCheckSucceeds) {
    const std::string check = endpoint + "?ref=ref&asku=" + token(nil_id + "com.tandrel.lumetta");
    std::map<std::string, std::string> documents;
    const auto run = [&documents](const Response& response) {
        HouseRig rig({.documents = documents});
        rig.http.respond("ref=ref", response);
        rig.provider.init({});
        rig.frame();
        documents = rig.files.documents;
        return rig.http.requested;
    };
    EXPECT_THAT(run({.network_error = "No route"}), ElementsAre(check));
    EXPECT_THAT(run({.status = 500, .body = R"({"success": 1})"}), ElementsAre(check));
    EXPECT_THAT(run({.status = 200, .body = R"({"success": false})"}), ElementsAre(check));
    EXPECT_THAT(run({.status = 200, .body = R"({"success": 1})"}), ElementsAre(check));
    EXPECT_THAT(run({}), IsEmpty());
    EXPECT_EQ(documents["wexa_ref.json"], R"({"checked":true})");

    for (const char* damaged : {"", R"({"checked":tr)", "[true]", R"({"checked": "soon"})"}) {
        documents["wexa_ref.json"] = damaged;
        EXPECT_THAT(run({.status = 200, .body = R"({"success": 1})"}), ElementsAre(check)) << damaged;
    }
}

TEST(HouseProvider, ADeveloperDrivesItFromThePanelAndClosesTheAdByEvent) {
    HouseRig rig({.build = {.debug = true}});
    rig.serve();
    rig.provider.test({10, 10}, rig.hook);
    for (const char* button : {"Init", "Load interstitial", "Interstitial ready", "Show interstitial"}) {
        rig.tap(button);
        rig.wait(100ms);
    }
    rig.engine.events.send(ads::debug_close_creative{.clicked = true});
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "clicked", "closed"));
    EXPECT_THAT(rig.native.opened_urls, IsEmpty());
}

TEST(HouseInterstitial, ShowsNothingUnreadyAndADestroyEndsTheLoadAndTheDebugClose) {
    HouseRig rig({.build = {.debug = true}});
    rig.serve();
    rig.provider.init({.pid = rig.hook.pid});  // It makes the cache folder.
    const ads::house::Tokens tokens(rig.engine.cipher, std::nullopt);
    ads::house::HouseInterstitial house({rig.context, rig.back_key, rig.parental_gate}, tokens, "15");
    house.show_creative();
    EXPECT_THAT(rig.statuses(), ElementsAre("display_error"));
    EXPECT_EQ(rig.steps.events[0].info, "Creative not ready");
    rig.steps.events.clear();

    house.load_creative(rig.hook);
    house.destroy();
    rig.wait(200ms);
    EXPECT_FALSE(house.is_ready());
    EXPECT_THAT(rig.statuses(), IsEmpty());

    house.load_creative(rig.hook);
    rig.wait(200ms);
    house.show_creative();
    house.destroy();
    rig.engine.events.send(ads::debug_close_creative{.clicked = true});
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed"));
    EXPECT_TRUE(rig.shows("button.png"));

    rig.tap(HouseRig::close_button);
    EXPECT_THAT(rig.statuses(), ElementsAre("loaded", "displayed", "closed"));
}

TEST(HouseProvider, CanNameTheInstalledAppsInOneKeyWhereTheBridgeTellsThem) {
    struct Bridge final : plugins::NativeBridge {
        std::optional<std::string> packages;
        std::optional<std::string> Packages(std::string_view command) override {
            return command == "get" ? packages : std::nullopt;
        }
    } bridge;
    EXPECT_EQ(ads::house::installed_apps_query(nullptr), "");
    EXPECT_EQ(ads::house::installed_apps_query(&bridge), "");
    bridge.packages = "com.tandrel.whale;com.tandrel.owl";
    EXPECT_EQ(ads::house::installed_apps_query(&bridge), "&ia=com.tandrel.whale,com.tandrel.owl");
}

}  // namespace
