/*
 * Checks that no answer from the server, however spoilt, keeps the game from being played or
 * spoils its next start. An Endpoint pairs a kind of request with the outing that makes the game
 * send it; `survive` runs that outing against a LoopbackServer whose matching answers go through a
 * spoiler, then starts the game again with good ones. BadAnswers spoils whole answers,
 * MutatedAnswers one field role at a time, and BadTemplate breaks the close button of an ad.
 * good_answer supplies what all of them start from.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <set>

#include "ads/core/ads_core.hpp"
#include "engine/data/json.hpp"
#include "support/app/outings.hpp"
#include "support/server/maker_server.hpp"

namespace {

using namespace support;
using engine::Json;
using Pointer = Json::json_pointer;
using Spoiler = std::function<void(Answer&)>;

/// No build shows the house banner: banners are off, and it gives way to a network's. Here they are on once
/// the ads settings have come, and the developer panel asks for it.
bool see_the_house_banner(AppRig& game, outings::Look look) {
    game.wait(2s);
    ads::AdsCore& core = game.app.lib_ads();
    // Set only after the wait, when the ads settings have come.
    core.banners().tandrel_banner_disabled = false;
    {
        // The inner block removes the panel again before the banner is looked for.
        const engine::Owned panel = own(core.test({80, -40}));
        game.tap("Tandrel banner");
    }
    game.wait(2s);
    look(game);
    return game.shows("drumble_dino_portrait.png");
}

struct Endpoint {
    std::string name;
    std::string path;  ///< Or its beginning.
    std::string key;   ///< Of the query, where requests share a path.
    bool (*outing)(AppRig&, outings::Look);

    /// Every exchange costs a handshake.
    void spare_the_others(Launch& launch) const {
        // Switches off what the outing does not need. For the creative, whose outing is see_an_ad,
        // that is the remote config, the notice, the list of more games and the promotion icon.
        if (path != endpoints::remote_config) launch.set("disable_remote_config", "true");
        if (outing == see_the_house_banner) launch.set("banners_disabled", "false");
        if (outing != outings::read_the_notice) launch.set("hide_gdpr_notice", "true");
        // With the remote config itself under test, the two switches below are left unset.
        if (path == endpoints::remote_config) return;
        launch.set("more_tandrel_games", outing == outings::browse_more_games ? "true" : "false");
        launch.set("show_crosspromo_icon", outing == outings::browse_the_gallery ? "true" : "false");
    }

    bool takes(const ServedRequest& request) const {
        if (!request.path.starts_with(path)) return false;
        // Several kinds of request share the house ads path and are told apart by a query key: one
        // with tpl belongs to the template, one with cn to the report, and one with none of the
        // three to the creative.
        if (!key.empty()) return request.value(key).has_value();
        return !request.value("tpl") && !request.value("cn") && !request.value("ref");
    }
};

// The endpoints that answer with JSON; MutatedAnswers parses their answers and changes single
// fields. Those in `others` go through BadAnswers alone.
const std::vector<Endpoint> documents{
    {"remote_config", endpoints::remote_config, "", outings::browse_more_games},
    {"privacy_notice", endpoints::gdpr_config, "", outings::read_the_notice},
    {"ads_settings", endpoints::ads_settings, "", outings::see_an_ad},
    {"creative", endpoints::house_ads, "", outings::see_an_ad},
    {"template", endpoints::house_ads, "tpl", outings::see_an_ad},
    {"promotion", endpoints::promotion, "", outings::browse_the_gallery},
    {"app_list", endpoints::app_list, "", outings::browse_more_games},
    {"house_banner", endpoints::house_banner, "", see_the_house_banner},
};
const std::vector<Endpoint> others{
    {"report", endpoints::house_ads, "cn", outings::see_an_ad},
    {"referrer_check", endpoints::house_ads, "ref", outings::see_an_ad},
    {"view_pixel", endpoints::view_pixel, "", outings::see_an_ad},
    {"ad_picture", "/house/", "", outings::see_an_ad},
    {"promotion_picture", "/promotion/", "", outings::browse_the_gallery},
    {"list_icon", "/new_icons/", "", outings::browse_more_games},
    {"banner_picture", "/plovix/banners/", "", see_the_house_banner},
};

/// The maker's answer, with its lists of apps cut to two, and a banner among the ads' hooks, for the runs in
/// which banners are on. A name that tries to escape is served as well.
Answer good_answer(const ServedRequest& request) {
    // A real picture comes back for such a path, so the game has something to store and `survive`
    // can see where it went.
    if (request.path.find("escape") != std::string::npos) {
        return MakerServer::default_answer({.path = "/house/ad_close.png"});
    }
    // Whichever template is asked for, the same one is served; that also holds for the bare tpl=1
    // with which MutatedAnswers fetches its sample.
    if (request.value("tpl")) {
        return MakerServer::default_answer({.path = request.path, .query = "tpl=poster.json"});
    }
    Answer answer = MakerServer::default_answer(request);
    if (request.path == endpoints::promotion || request.path == endpoints::app_list) {
        Json document = Json::parse(answer.body);
        Json& apps = document[request.path == endpoints::promotion ? "assets_data" : "games"];
        // The default list must hold at least two apps, or the iterator would pass its end.
        apps.erase(apps.begin() + 2, apps.end());
        answer.body = document.dump();
    }
    if (request.path == endpoints::ads_settings) {
        Json document = Json::parse(answer.body);
        Json& hooks = document["s"]["play"];
        // Goes in second place, so the list must already have a hook and its first one stays
        // first.
        hooks.insert(hooks.begin() + 1, Json{{"p", "ironsource"},
                                             {"pid", "ironsource-pid"},
                                             {"sid", "ironsource-sid"},
                                             {"pr", 1},
                                             {"s", 1},
                                             {"ty", "banner"},
                                             {"yAlign", "bottom"}});
        answer.body = document.dump();
    }
    return answer;
}

/// Answers whether the outing found what it went for.
bool go_out_and_play(AppRig& game, const Endpoint& endpoint, outings::Look look = outings::glance) {
    game.wait_for_scene("menu");
    const bool found = endpoint.outing(game, look);
    // Whatever the outing found, the game must still be playable up to the hair.
    outings::get_to_the_hair(game);
    return found;
}

/// One run while the endpoint's answers are spoilt, and the next one with whatever that has stored.
/// Answers whether the first found what it went for.
bool survive(const Endpoint& endpoint, const Spoiler& spoil, outings::Look look = outings::glance,
             std::chrono::milliseconds time_limit = host::HttpOptions{}.time_limit) {
    // Both are shared with the server's handler, which answers while the game runs, hence atomic;
    // they are declared before the server so that they outlive it.
    std::atomic<bool> mended = false;
    std::atomic<int> spoilt = 0;
    const LoopbackServer server([&](const ServedRequest& request) {
        Answer answer = good_answer(request);
        if (!mended && endpoint.takes(request)) {
            spoil(answer);
            ++spoilt;
        }
        return answer;
    });
    Launch launch = outings::small_phone(server);
    endpoint.spare_the_others(launch);
    launch.device.options.http.time_limit = time_limit;
    const host::Path home = launch.device.folder->path();
    // Three folders deep, so that a file stored under a name with ../../ in it still lands inside
    // `home`: from the documents folder itself that would be home/deep/escape.png, which the walk
    // at the end finds and rejects.
    launch.device.options.documents = home / "deep" / "down" / "documents";

    bool found = false;
    EXPECT_NO_THROW({
        AppRig game(launch);
        found = go_out_and_play(game, endpoint, look);
        launch = game.quit();
    });
    EXPECT_GT(spoilt, 0) << "the endpoint was never asked";

    // From here on answers are good, so any trouble in the second run comes from what the first
    // has stored.
    mended = true;
    EXPECT_NO_THROW({
        AppRig next(launch);
        go_out_and_play(next, endpoint);
    });
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (entry.is_directory()) continue;
        // Joining an empty name adds the closing slash, so a neighbour whose name merely begins
        // with "documents" does not pass.
        EXPECT_THAT(entry.path().string(), testing::StartsWith(launch.device.options.documents / ""));
    }
    return found;
}

// nested(3) is "[[[]]]". At the depth used below, code that calls itself once for each level would
// need a very deep stack.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class BadAnswers : public testing::TestWithParam<Endpoint> {};

TEST_P(BadAnswers, LeaveTheGamePlayableAndItsNextStartSound) {
    const Endpoint& endpoint = GetParam();
    // The control run: if a good answer did not lead to the thing looked for, the spoilt runs
    // would show nothing.
    ASSERT_TRUE(survive(endpoint, [](Answer&) {})) << "even a good answer is not shown";

    // The phone is set up for the server inside `survive`, not for these two. Redirects lead here,
    // and at the end neither may have received a request.
    const LoopbackServer stranger(good_answer);
    const LoopbackServer in_clear(good_answer, LoopbackServer::Scheme::http);
    // Blanks after a JSON document leave it valid, so the two answers padded with them differ from
    // a good one in size alone: the first adds 1,048,576 bytes, the second as many as the default
    // limit allows in all.
    const std::size_t size_limit = host::HttpOptions{}.size_limit;
    const std::pair<const char*, Spoiler> spoilers[] = {
        {"error status", [](Answer& answer) { answer = {.status = 500, .body = "<h1>Sorry</h1>"}; }},
        {"empty", [](Answer& answer) { answer.body.clear(); }},
        {"connection cut", [](Answer& answer) { answer.delivery = Answer::Delivery::cut_off; }},
        {"half a body", [](Answer& answer) { answer.body.resize(answer.body.size() / 2); }},
        {"deep", [](Answer& answer) { answer.body = R"({"success":1,"a":)" + nested(100'000) + "}"; }},
        {"large", [](Answer& answer) { answer.body.append(std::size_t{1} << 20U, ' '); }},
        {"too large", [&](Answer& answer) { answer.body.append(size_limit, ' '); }},
        {"untrusted certificate",
         [&](Answer& answer) { answer = {.status = 302, .headers = {{"Location", stranger.url("/")}}}; }},
        {"redirect to plain HTTP",
         [&](Answer& answer) { answer = {.status = 302, .headers = {{"Location", in_clear.url("/")}}}; }},
    };
    for (const auto& [name, spoil] : spoilers) {
        SCOPED_TRACE(name);
        // Whether the outing found its aim is not asked, as the padded answer may well be
        // accepted.
        survive(endpoint, spoil);
    }
    EXPECT_THAT(stranger.requests(), testing::IsEmpty());
    EXPECT_THAT(in_clear.requests(), testing::IsEmpty());

    // Only the first request waits out the time limit, which passes in real time.
    SCOPED_TRACE("silence");
    // exchange returns the old value, so the first answer is held and later ones are cut off at
    // once. One wait of 3s is then all that the silence costs.
    std::atomic<bool> waited = false;
    const auto keep_silent = [&](Answer& answer) {
        answer.delivery = waited.exchange(true) ? Answer::Delivery::cut_off : Answer::Delivery::held;
    };
    survive(endpoint, keep_silent, outings::glance, 3s);
}

// Shared by both suites; the names become parts of test names and so must differ within a list.
const auto name_of_endpoint = [](const auto& test) { return test.param.name; };
INSTANTIATE_TEST_SUITE_P(Document, BadAnswers, testing::ValuesIn(documents), name_of_endpoint);
INSTANTIATE_TEST_SUITE_P(Other, BadAnswers, testing::ValuesIn(others), name_of_endpoint);

struct Mutation {
    std::string name;
    std::optional<Json> (*of)(const Json& good);  ///< None to leave the field out.
    // A closer look costs time, so only the enormous numbers are taken as far as being drawn.
    outings::Look look = outings::glance;
};

/// An address keeps its server, so that the picture does arrive.
std::optional<Json> a_path(const Json& good) {
    const std::string text = engine::json::text(good).value_or("");
    // Keeps everything up to the last slash: /house/a.png becomes /house/../../escape.png. Without
    // a slash, rfind gives npos and npos + 1 wraps to 0, so a plain name, or a value that is no
    // text, becomes just ../../escape.png.
    return text.substr(0, text.rfind('/') + 1) + "../../escape.png";
}

const std::vector<Mutation> mutations{
    {"missing", [](const Json&) { return std::optional<Json>(); }},
    {"null", [](const Json&) { return std::make_optional<Json>(nullptr); }},
    {"wrong_type",
     [](const Json& good) {
         // A list or an object turns into a text, and a single value into a list.
         return std::make_optional(good.is_structured() ? Json("x") : Json::array({1}));
     }},
    {"negative", [](const Json&) { return std::make_optional<Json>(-7); }},
    {"enormous", [](const Json&) { return std::make_optional<Json>(1e300); }, outings::draw},
    {"a_path", a_path},
};

/// The fields of a document by their role. A list's first and last entries stand for the others, for code
/// may trust the rest once the first is sound; and a key has one role in all the items of a template.
void collect_fields(const Json& value, const Pointer& at, std::map<std::string, std::vector<Pointer>>& roles,
                    const std::string& role = "") {
    // The document as a whole has an empty pointer and is not collected, so only its parts are
    // changed.
    if (!at.empty()) roles[role].push_back(at);
    if (value.is_array() && !value.empty()) {
        // The set merges both indices for a list of one, and the check for an empty list keeps
        // size() - 1 from wrapping round.
        for (const std::size_t index : std::set<std::size_t>{0, value.size() - 1}) {
            collect_fields(value[index], at / index, roles, role + "/" + std::to_string(index));
        }
    }
    if (!value.is_object()) return;
    for (const auto& [key, inner] : value.items()) {
        // The settings hold hooks by store, and only those of play are gone through.
        if (role == "/s" && key != "play") continue;
        const bool is_like_its_siblings = role.ends_with("/items") || role == "/assets/assets";
        collect_fields(inner, at / key, roles, role + "/" + (is_like_its_siblings ? "*" : key));
    }
}

void mutate(Json& document, const Pointer& field, const Mutation& mutation) {
    // The field must exist: indexing with a pointer would otherwise add it as null.
    Json& parent = document[field.parent_pointer()];
    if (const auto value = mutation.of(document[field])) {
        document[field] = *value;
    } else if (parent.is_array()) {
        // In a list the last part of the pointer is an index, and the entries behind it move up by
        // one.
        parent.erase(std::stoul(field.back()));
    } else {
        parent.erase(field.back());
    }
}

class MutatedAnswers : public testing::TestWithParam<std::tuple<Endpoint, Mutation>> {};

TEST_P(MutatedAnswers, LeaveTheGamePlayableAndItsNextStartSound) {
    const auto& [endpoint, mutation] = GetParam();
    // Asks for a sample as the game would get it: tpl=1 for the template, while an empty key gives
    // "=1", which matches none of the special queries.
    const Answer good = good_answer({.path = endpoint.path, .query = endpoint.key + "=1"});
    std::map<std::string, std::vector<Pointer>> roles;
    collect_fields(Json::parse(good.body), Pointer(), roles);
    ASSERT_FALSE(roles.empty());
    RecordProperty("cases", static_cast<int>(roles.size()));

    for (const auto& role : roles) {
        SCOPED_TRACE(role.first);
        survive(
            endpoint,
            [&role, how = mutation](Answer& answer) {
                Json document = Json::parse(answer.body);
                for (const Pointer& field : role.second) {
                    // An answer may lack a field that the sample had, and `mutate` needs it to be
                    // there.
                    if (document.contains(field)) mutate(document, field, how);
                }
                answer.body = document.dump();
            },
            mutation.look);
    }
}

INSTANTIATE_TEST_SUITE_P(FieldByField, MutatedAnswers,
                         testing::Combine(testing::ValuesIn(documents), testing::ValuesIn(mutations)),
                         [](const auto& test) {
                             return std::get<0>(test.param).name + "_" + std::get<1>(test.param).name;
                         });

// Each change spoils one property of the template's close item. A tap at the edge of the screen
// must still close the ad, without opening the address it advertises.
TEST(BadTemplate, LeavesAWayOutOfTheAdOnAPhoneWithoutABackKey) {
    const std::pair<const char*, Json> changes[] = {
        {"touch_id", nullptr},
        {"asset", "unknown"},
        {"offset_x", 1e300},
        {"w", 0},
        {"custom_params", {{"alpha", 0}}},
    };
    for (const auto& [key, value] : changes) {
        SCOPED_TRACE(key);
        const LoopbackServer server([change = Json{{key, value}}](const ServedRequest& request) {
            Answer answer = good_answer(request);
            if (!request.value("tpl")) return answer;
            Json document = Json::parse(answer.body);
            // update replaces the one key and leaves the rest of the item as it was.
            document["template"]["layout"]["items"]["close"].update(change);
            return Answer{.body = document.dump()};
        });
        AppRig game(Launch::on_device(shell::Target::itunes).against(server).set("show_cmp", "false"));
        game.wait(15s);
        // The spoilt template must not keep the ad from being shown, or there would be nothing to
        // get out of.
        ASSERT_TRUE(game.app.lib_ads().show_interstitial("minigame_exit"));
        game.wait_for("xpcache/play_button.png");

        game.tap(engine::Point{10, 240});
        EXPECT_FALSE(game.shows("xpcache/play_button.png"));
        EXPECT_THAT(game.names(Kind::url), testing::IsEmpty());
    }
}

}  // namespace
