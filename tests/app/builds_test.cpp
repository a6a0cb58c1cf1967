/*
 * Runs the built program as a child process once for each build, has a script play it through, and
 * judges the run by what it leaves on disk: a journal of JSON lines and finale.json. A Build value
 * pairs the command-line options with what the journal must then show. The fixture's temporary
 * folder is the child's working directory, so the relative file names on its command line end up
 * there and are read back afterwards.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "engine/data/json.hpp"
#include "support/host/process.hpp"

namespace {

using namespace testing;
using Words = std::vector<std::string>;

struct Build {
    std::string name;
    Words options;
    std::string sound_format;
    std::set<std::string> plugins;
    bool has_camera = true;
};

/// The names of one kind's entries in a journal file.
Words names(const std::string& journal, std::string_view kind) {
    // Entries keep the journal's order and their repeats, which the scene and camera checks below
    // depend on. An empty journal gives no names at all, so it would pass the checks for errors
    // but fail the one for scenes.
    Words found;
    std::istringstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
        const auto entry = engine::Json::parse(line);
        if (entry.at("kind") == kind) found.push_back(entry.at("name"));
    }
    return found;
}

std::set<std::string> plugins_called(const std::string& journal) {
    std::set<std::string> plugins;
    // The plugin is whatever stands before the first colon, so "plugin.x:init" counts as
    // "plugin.x". Without a colon, find gives npos and the whole name is kept.
    for (const std::string& call : names(journal, "plugin")) plugins.insert(call.substr(0, call.find(':')));
    return plugins;
}

class EachBuild : public TestWithParam<Build> {
protected:
    std::string read(const std::string& name) const {
        // An absent file reads as empty text, so it shows up as a failed match in the test.
        return host::Disk().read(folder.path() / name).value_or("");
    }

    host::TemporaryFolder folder;
};

TEST_P(EachBuild, OfTheRealProgramIsPlayedToTheFinaleAndBack) {
    const Build& build = GetParam();
    Words command{"env", "--chdir", folder.path(), VELMORA_PROGRAM, "--documents", "documents"};
    command.insert(command.end(), {"--script", VELMORA_SCRIPTS "/whole_play.script", "--journal", "journal"});
    command.insert(command.end(), build.options.begin(), build.options.end());
    support::Process game(command);
    // The journal of a run that broke off proves nothing, so the test stops here.
    ASSERT_EQ(game.exit_code(), 0) << game.errors();

    const std::string journal = read("journal");
    EXPECT_THAT(names(journal, "error"), IsEmpty());
    EXPECT_THAT(names(journal, "missing"), IsEmpty());
    EXPECT_THAT(names(journal, "scene"), ElementsAre("menu", "game", "menu"));
    // The sets must be equal: a plugin too many fails as much as one too few, and a build with an
    // empty set must call none.
    EXPECT_EQ(plugins_called(journal), build.plugins);
    // A .wav file is accepted in any build. The camera sound must be there exactly once, as
    // sfx/camera.ogg for play, and not at all in a build without a camera.
    EXPECT_THAT(names(journal, "sound"),
                AllOf(Each(AnyOf(EndsWith(build.sound_format), EndsWith(".wav"))), Contains("sfx/shower.wav"),
                      Contains("sfx/camera" + build.sound_format).Times(build.has_camera ? 1 : 0)));
    for (const char* chosen :
         {"head_2", "h2-eyeshadow4", "h2-lips3", "dress_3", "headwear_2", "background_4"}) {
        // The slash and the ending pin down the whole file name, so dress_31.png would not pass
        // for dress_3.
        EXPECT_THAT(read("finale.json"), HasSubstr(std::string("/") + chosen + ".png"));
    }
}

const std::string singular = "plugin.tandrel.singular";
const std::string firebase = "plugin.firebaseAnalytics";
const std::string reminders = "plugin.tandrel.notifications_v2";
const std::string native_utils = "plugin.tandrel.nativeutils";
const std::string ad_quality = "plugin.tandrel.ironsource.adquality";

INSTANTIATE_TEST_SUITE_P(
    Builds, EachBuild,
    Values(Build{"play",
                 {"--target", "play", "--device", "android"},
                 ".ogg",
                 {singular, firebase, reminders, native_utils, ad_quality}},
           Build{"itunes",
                 {"--target", "itunes", "--device", "ios"},
                 ".caf",
                 {singular, firebase, "plugin.tandrel.sfbx", native_utils, ad_quality}},
           Build{
               "amazon",
               {"--target", "amazon", "--device", "android"},
               ".ogg",
               {singular, "plugin.googleAnalytics", reminders, native_utils, "plugin.tandrel.lib_ads.admob"}},
           Build{"windows", {"--target", "windows", "--device", "winphone"}, ".ogg", {native_utils}, false},
           Build{"marvesta", {"--target", "marvesta", "--device", "android"}, ".ogg", {}},
           Build{"simulator", {}, ".caf", {}}, Build{"simulator_debug", {"--debug"}, ".caf", {}}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
