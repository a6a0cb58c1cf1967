/*
 * Checks scripts from parsing to effect. Building a Script parses the whole text and throws a
 * UsageError that names the bad line, before any step has run. Running one on a rig turns its
 * steps into touches, waits and alert answers, and a step that fails ends the run with a runtime
 * error. The last two tests cover the dump and the monkey.
 */
#include "host/script/script.hpp"

#include <gmock/gmock.h>

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/widgets/push_button.hpp"
#include "host/usage_error.hpp"
#include "support/host/host_rig.hpp"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Script, ABadLineIsNamedBeforeAnythingRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump 1", R"(unknown command "jump")"},
        {"tap", R"(expected "tap X Y" or "tap NAME")"},
        {"back 1", R"(expected "back")"},
        {"wait soon", R"("soon" is not a number)"},
        {"down 1 nan", R"("nan" is not a number)"},
        {"wait -1", "-1 is out of range"},
        {"alert 0", "0 is out of range"},
        {"monkey 1e99", "1e99 is out of range"},
        {"monkey 1.5", "1.5 is not a whole number"},
        {"tap \"two words", "a quote is not closed"},
        {"tap \"\"", "a name is empty"},
    };
    // The comment, the empty line and "back" come first, so the bad line is the fourth: comments
    // and empty lines count.
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&line = line] { host::Script("# A comment\n\nback\n" + line, "file"); },
                    ThrowsMessage<host::UsageError>(StrEq("file:4: " + reason)));
    }
}

TEST(Script, TouchesTakeAFrameEachAndTheWallClockRunsOnWhileSuspended) {
    HostRig rig;
    const EpochSeconds start = rig.engine.system.epoch_seconds();
    std::vector<std::pair<long, float>> steps;
    rig.engine.stage().add<Rectangle>(Size{2000, 2000}).on_touch([&](const Touch& touch) {
        steps.emplace_back(std::lround(rig.engine.clock.uptime() / rig.host.frame_time()), touch.at.x);
        return true;
    });

    // The wait ends at frame 60, down, move and up take 60 to 62, and suspending adds no frames,
    // so the tap has 63 and 64. The drag's 33 ms are two frames, moving from 10 over 20 to 30,
    // before the up at 68.
    rig.run("wait 1000\r\n  down 1 0 # here\nmove 2 0\nup 3 -4\nsuspend 3600\ntap 5 0\ndrag 10 0 30 0 33");
    using Step = std::pair<long, float>;
    EXPECT_THAT(steps, ElementsAre(Step{60, 1}, Step{61, 2}, Step{62, 3}, Step{63, 5}, Step{64, 5},
                                   Step{65, 10}, Step{66, 20}, Step{67, 30}, Step{68, 30}));
    // 3600 s suspended and 69 frames, or 1.15 s, give 3601 whole seconds.
    EXPECT_EQ(rig.engine.system.epoch_seconds() - start, 3601);
}

TEST(Script, AStepThatFailsEndsTheRunAndSaysWhy) {
    HostRig rig;
    int pressed = 0;
    rig.engine.stage().add_at<PushButton>({100, 100}, "No #1", [&] { ++pressed; });
    rig.engine.stage().add_at<PushButton>({100, 200}, "7", [] { throw std::logic_error("oops"); });

    // A name must match in full, so "No" does not find "No #1"; quotes keep the # from starting a
    // comment. On Linux, writing to /dev/full fails as on a full disk.
    const std::pair<std::string, std::string> cases[] = {
        {"tap No", R"(nothing on screen is called "No")"},
        {"alert 1", "no alert is open"},
        {"tap 7", "uncaught error: oops"},
        {"dump /dev/full", "cannot write /dev/full"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string script = "tap \"No #1\"\n" + line + "\ntap \"No #1\"";
        EXPECT_THAT([&] { rig.run(script); },
                    ThrowsMessage<std::runtime_error>(StrEq("script:2: " + reason)));
    }
    // The first line of each of the four scripts presses once; the third is not reached.
    EXPECT_EQ(pressed, 4);
}

TEST(Script, ADumpListsWhatIsVisibleInDrawingOrder) {
    HostRig rig;
    auto& group = rig.engine.stage().add_at<Group>({100, 100});
    group.alpha = 0.5F;
    group.add<Image>("logo.png").visible = false;
    auto& image = group.add<Image>("logo.png", Size{40, 20});
    // Turned by 90 degrees, the 40 wide image is 40 high, from 80 to 120. Its height of 20 shrinks
    // by 0.7 to 14, from 93 to 107.
    image.rotation = 90;
    image.yScale = 0.7F;
    image.fill = {1, 0.2F, 0};
    const auto card = rig.host.overlay().show_card({"Above"}, {});

    rig.dump(rig.device.options.documents / "dump.json");
    const Json dump = Json::parse(rig.device.read("dump.json"));
    // The hidden image is left out, and the card comes last as it is drawn on top.
    ASSERT_EQ(dump.size(), 2U);
    EXPECT_EQ(dump[0], Json::parse(R"({"image": "logo.png", "bounds": [93, 80, 107, 120], "rotation": 90,
                                       "scale_y": 0.7, "alpha": 0.5, "tint": [1, 0.2, 0]})"));
    EXPECT_EQ(dump[1]["text"], "Above");
}

TEST(Script, TheMonkeyFindsEvenASmallButtonAndAnswersAlerts) {
    HostRig rig;
    Request question;
    int answered = 0;
    // An open alert takes the touches, so the button cannot be pressed again before an answer: ten
    // answers need ten hits on the small button.
    const auto ask = [&] { question = rig.engine.native.show_alert({"Sure?"}, [&](int) { ++answered; }); };
    rig.engine.stage().add_at<PushButton>({300, 500}, "x", ask, PushButtonStyle{.size = {14, 14}});
    rig.run("monkey 100");
    EXPECT_GE(answered, 10);
}

}  // namespace
