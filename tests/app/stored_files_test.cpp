/*
 * Starts the game twice on the same simulated device and counts what a local server was asked, to
 * show that a stored file the game cannot use makes it ask again. The first run leaves two files;
 * between the runs each is spoilt or removed as the test's parameter says, and the second run
 * starts from the state in which the first one quit. The server outlives both runs, so its request
 * counts add up.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/data/json.hpp"
#include "shell/storage/table_files.hpp"
#include "support/app/app_rig.hpp"
#include "support/server/maker_server.hpp"

namespace {

using namespace support;
using engine::Json;

constexpr const char* settings_cache = "lib_ads_settings.json";
constexpr const char* promotion_date = "crosspromo_icon_local.json";

/// What becomes of a file that a run left; none to remove it.
using Spoil = std::function<std::optional<std::string>(const std::string& whole)>;

Spoil to(std::string content) {
    return [content = std::move(content)](const std::string&) { return content; };
}

/// Done to the ads settings, and to the promotion's date unless it means nothing there.
struct Damage {
    std::string name;
    Spoil spoil;
    bool to_the_date_too = true;
};

// The binary text gives its length, 11, because it holds zero bytes that would end a C string. The
// too long one is padded with spaces, so it remains valid JSON and fails by size alone.
const Damage damages[]{
    {"empty", to("")},
    {"cut_short", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
    {"binary", to(std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11))},
    {"a_list", to("[]")},
    {"a_text", to(R"("x")")},
    {"an_empty_record", to("{}")},
    {"no_time", to(R"({"last_update": "soon"})")},
    {"too_long",
     [](const std::string& whole) { return whole + std::string(shell::utils::longest_document, ' '); }},
    {"missing", [](const std::string&) { return std::nullopt; }},
    {"a_hook_without_its_pid",
     [](const std::string& whole) {
         Json document = Json::parse(whole);
         document["s"]["play"][0].erase("pid");
         return document.dump();
     },
     false},
};

/// The promotion is asked for five seconds after the game has begun.
void play_a_while(AppRig& game) {
    game.wait_for_scene("menu");
    game.tap("button_start.png");
    game.wait_for_scene("game");
    game.wait(8s);
}

class DamagedStoredFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStoredFiles, MakeTheGameAskAtTheNextStart) {
    const Damage& damage = GetParam();
    const MakerServer server;
    Launch launch = Launch::on_device(shell::Target::play).against(server).set("hide_gdpr_notice", "true");
    {
        AppRig first(launch);
        play_a_while(first);
        // The launch is replaced by what quitting returns, so the files read below and the second
        // start belong to the device the first run used.
        launch = first.quit(1min);
    }
    // These counts are the baseline: without exactly one request each, the totals at the end would
    // prove nothing.
    ASSERT_THAT(server.requests(endpoints::ads_settings), testing::SizeIs(1));
    ASSERT_THAT(server.requests(endpoints::promotion), testing::SizeIs(1));

    for (const char* name : {settings_cache, promotion_date}) {
        const std::string whole = launch.device.read(name);
        ASSERT_FALSE(whole.empty()) << name;
        if (name == promotion_date && !damage.to_the_date_too) continue;
        if (const auto spoilt = damage.spoil(whole)) {
            launch.device.write(name, *spoilt);
        } else {
            std::filesystem::remove(launch.device.options.documents / name);
        }
    }
    AppRig next(launch);
    play_a_while(next);
    EXPECT_THAT(server.requests(endpoints::ads_settings), testing::SizeIs(2));
    // Two means one request per run. Where the date was left whole it stays at one, as the second
    // run still relies on it.
    EXPECT_THAT(server.requests(endpoints::promotion), testing::SizeIs(damage.to_the_date_too ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(, DamagedStoredFiles, testing::ValuesIn(damages),
                         [](const auto& test) { return test.param.name; });

}  // namespace
