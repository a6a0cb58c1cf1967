/*
 * Runs the built program as a separate process and judges it by its exit code, its output and the
 * files it leaves. Each test has a temporary folder that is both working and data folder, so
 * relative names in options and scripts land there and can be counted or read back. The plain
 * fixture hides any display; the derived one starts a virtual X server and steers the window with
 * xdotool, using the journal file to learn when the game has got far enough for the next step.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <iterator>

#include "engine/data/json.hpp"
#include "support/app/app_rig.hpp"
#include "support/host/process.hpp"

namespace {

using namespace support;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using Words = std::vector<std::string>;

constexpr const char* start_button = "menu/button_start.png";

/// The real program, run in a folder of its own, which is also its user's data folder.
struct Program : testing::Test {
    host::TemporaryFolder folder;
    Words environment;

    // Builds the command line around env, which changes the folder and drops the display variables
    // before it applies the assignments. A DISPLAY put into environment therefore still takes
    // effect although the same name is unset here. The program comes after the assignments and its
    // options last.
    Words command(const Words& options) const {
        Words words{"env",
                    "--chdir",
                    folder.path(),
                    "--unset=DISPLAY",
                    "--unset=WAYLAND_DISPLAY",
                    "--unset=XDG_RUNTIME_DIR",
                    "--unset=SDL_VIDEODRIVER",
                    "SDL_AUDIODRIVER=none",
                    "XDG_DATA_HOME=" + folder.path().string()};
        words.insert(words.end(), environment.begin(), environment.end());
        words.emplace_back(VELMORA_PROGRAM);
        words.insert(words.end(), options.begin(), options.end());
        return words;
    }

    void write(const std::string& name, std::string_view content) const {
        ASSERT_TRUE(host::Disk().write(folder.path() / name, content));
    }
    // A file that cannot be read gives an empty string, so comparing with "" also covers a file
    // that was never written.
    std::string read(const std::string& name) const {
        return host::Disk().read(folder.path() / name).value_or("");
    }
    auto file_count() const {
        return std::ranges::distance(std::filesystem::directory_iterator(folder.path()));
    }
};

TEST_F(Program, BadUsageGivesOneLineAndExitCode2AndTouchesNoFile) {
    write("good", "wait 1000");
    write("bad", "wait 1000\nshot a.png\nwiat 5");
    // Each case pairs the options with a word that the message must contain. "bad:3" points at the
    // third line of the bad script, where "wiat" is misspelt.
    const std::pair<Words, std::string> cases[] = {
        {{"--nonsense"}, "--nonsense"},
        {{"--target", "moon"}, "moon"},
        {{"--device", "toaster"}, "toaster"},
        {{"--api-level", "new"}, "--api-level"},
        {{"--screen", "720"}, "--screen"},
        {{"--screen", "0x1440"}, "--screen"},
        {{"--insets", "1,2,3"}, "--insets"},
        {{"--seed", "-1"}, "--seed"},
        {{"--ca-file", "absent.pem"}, "absent.pem"},
        {{"--set", "showAds"}, "KEY=VALUE"},
        {{"--set", "no_such_key=1", "--set", "showAds=true"}, "no_such_key"},
        {{"--set", "showAds=[1]"}, "showAds"},
        {{"--script", "absent"}, "absent"},
        {{"--script", "."}, "cannot read"},
        {{"--script", "bad"}, "bad:3"},
        {{"--journal", "absent/journal"}, "absent/journal"},
    };
    // The pair is taken by value because the options are added to below.
    for (auto [options, culprit] : cases) {
        // A good script and a journal go in front, so the case's own option is the one at fault.
        // If the program opened the journal before it had checked everything, a third file would
        // appear beside the two scripts.
        options.insert(options.begin(), {"--script", "good", "--journal", "journal"});
        Process game(command(options));
        EXPECT_EQ(game.exit_code(), 2) << culprit;
        EXPECT_THAT(game.errors(), MatchesRegex("velmora: [^\n]+\n"));
        EXPECT_THAT(game.errors(), HasSubstr(culprit));
        EXPECT_EQ(file_count(), 2) << culprit;
    }
}

TEST_F(Program, AScriptRunsOnTheChosenBuildAndDeviceUntilAStepFails) {
    // The fourth step names something that is not on screen, so the run ends there and late.json
    // must not come to exist.
    write("script", "wait 1500\nshot menu.png\ndump menu.json\ntap nothing.png\ndump late.json");
    Process game(
        command({"--script", "script", "--journal", "journal", "--target", "amazon", "--device", "android",
                 "--api-level", "19", "--screen", "300x500", "--set", "maker_host=elsewhere.invalid"}));

    EXPECT_EQ(game.exit_code(), 1);
    EXPECT_EQ(game.errors(), "velmora: script:4: nothing on screen is called \"nothing.png\"\n");
    EXPECT_THAT(read("journal"), ContainsRegex("http://elsewhere.invalid/[^\n]*amazon"));
    // A PNG header holds width and height as big-endian 32-bit numbers after "IHDR": 300 is 0x012C
    // and 500 is 0x01F4. The length 12 is given because the text contains zero bytes, at which a
    // plain C string would end.
    EXPECT_THAT(read("menu.png"), HasSubstr(std::string("IHDR\0\0\x01\x2C\0\0\x01\xF4", 12)));
    EXPECT_THAT(read("menu.json"), HasSubstr(start_button));
    EXPECT_EQ(read("late.json"), "");
    EXPECT_THAT(read("velmora/session.dat"), HasSubstr("first_run"));
}

TEST_F(Program, TakesTheSafeAreaAndTheSeedFromTheCommandLine) {
    write("script", "wait 1500\ndump menu.json");
    Process game(command({"--script", "script", "--insets", "44,0,34,0", "--seed", "7"}));
    ASSERT_EQ(game.exit_code(), 0) << game.errors();

    const engine::Json seen = engine::Json::parse(read("menu.json"));
    const auto logo =
        std::ranges::find(seen, "logo.png", [](const engine::Json& each) { return each.value("image", ""); });
    ASSERT_NE(logo, seen.end());
    // The top of this screen is at -80, so an inset of 44 puts the logo's upper edge at -36.
    EXPECT_EQ((*logo)["bounds"][1], -80 + 44) << "The logo keeps below the top inset.";
}

TEST_F(Program, NamesItsOptionsWhenAskedAndDoesNothingElse) {
    Process game(command({"--help"}));
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_THAT(game.output(), HasSubstr("--insets TOP,LEFT,BOTTOM,RIGHT"));
    EXPECT_EQ(file_count(), 0);
}

TEST_F(Program, WithNoDisplayItSaysSo) {
    Process game(command({}));
    EXPECT_EQ(game.exit_code(), 1);
    EXPECT_THAT(game.errors(), MatchesRegex("velmora: no display[^\n]+\n"));
    EXPECT_EQ(file_count(), 0);
}

/// The same on a display that nobody sees.
struct ProgramOnADisplay : Program {
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so no fixed number can clash with another server.
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-noreset"}};

    void SetUp() override {
        // The newline ends the number. Reading earlier could catch no digits or only some of them.
        ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
        environment = {fmt::format("DISPLAY=:{}", std::stoi(server.output()))};
    }

    /// Chains xdotool's commands, which name the game's window as %1.
    void xdotool(const std::string& commands) const {
        Words words{"env", environment[0], "xdotool", "search", "--name", "^Velmora$"};
        // The commands are split at white space, so no single argument can contain a blank.
        std::istringstream rest(commands);
        words.insert(words.end(), std::istream_iterator<std::string>(rest), {});
        Process tool(words);
        EXPECT_EQ(tool.exit_code(), 0) << tool.errors();
    }

    bool journal_comes_to(const std::string& pattern) const {
        // The file is read afresh at each try, since the game is still writing to it.
        return eventually([&] { return testing::Value(read("journal"), ContainsRegex(pattern)); });
    }
};

TEST_F(ProgramOnADisplay, AResizedWindowAnswersTheMouseAndEscapeAndClosesCleanly) {
    // A second copy of the app, inside the test, serves only to tell where the start button
    // stands.
    AppRig same_screen;
    same_screen.wait_for_scene("menu");
    // In a window of 700 x 400 the screen's 320 x 640 units take 200 x 400 pixels.
    const engine::Point button =
        same_screen.find(start_button).bounds.centre() * 0.625F + engine::Point{250, 50};

    Process game(command({"--journal", "journal"}));
    ASSERT_TRUE(journal_comes_to(R"("scene","name":"menu")")) << game.errors();

    xdotool("windowmove %1 20 20 windowsize --sync %1 700 400 windowfocus --sync %1");
    // The button is in window pixels by now: the picture, 200 wide, is centred with (700 - 200) /
    // 2 = 250 to its left, and zero lies 80 units, or 50 pixels, below the top.
    xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", button.x, button.y));
    ASSERT_TRUE(journal_comes_to(R"("scene","name":"game")"));

    // Window 0 makes xdotool type into whichever window has the focus, which the game's window was
    // given above.
    xdotool("key --window 0 Escape");
    // The sound has to stand after the game scene in the journal, so one written before the scene
    // does not count for Escape.
    EXPECT_TRUE(journal_comes_to(R"("scene","name":"game".*"sound","name":"sfx/button)"));

    game.signal(SIGTERM);
    EXPECT_EQ(game.exit_code(), 0);
    EXPECT_EQ(game.errors(), "No sound device: the game plays without sound.\n");
}

}  // namespace
