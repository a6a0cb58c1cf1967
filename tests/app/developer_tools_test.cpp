/*
 * Tries out the debugging aids inside a running debug launch. The fixture is itself the rig, so
 * the tests call wait, tap and screenshot directly, and the menu has been reached before a test
 * body starts. The tools get a context made from the app's own engine and settings.
 */
#include <gmock/gmock.h>

#include "shell/debug/artist_tools.hpp"
#include "shell/debug/grid.hpp"
#include "shell/debug/memory_monitor.hpp"
#include "shell/debug/remote_config_panel.hpp"
#include "shell/storage/session.hpp"
#include "shell/ui/touch_ripple.hpp"
#include "support/app/app_rig.hpp"

namespace {

using support::Kind;
using support::Launch;

struct DeveloperTools : testing::Test, support::AppRig {
    DeveloperTools() : AppRig(Launch::on_device(shell::Target::play).debug().set("simulateAds", "true")) {
        wait_for_scene("menu");
    }

    // The order counts: context is built from settings, and both need the app and engine of the
    // base class, which is constructed first.
    shell::Settings settings = app.settings();
    shell::Context context{engine, settings};
};

TEST_F(DeveloperTools, AnErrorReachesAnalyticsAndTheConsoleAndTheAppGoesOn) {
    // The error below is thrown on purpose and must not fail the test.
    fails_on_errors = false;
    engine.timers.after(0ms, [] { throw std::runtime_error("the comb broke"); }).detach();
    wait(100ms);
    screenshot("console");

    EXPECT_TRUE(shows("> the comb broke"));
    EXPECT_THAT(
        entries(Kind::plugin, "LogError").at(0).args.at(0).get<std::string>(),
        testing::MatchesRegex("errorMessage: the comb broke stackTrace: .*developer_tools_test.cpp.*"));
}

TEST_F(DeveloperTools, TheOverlaysFindTheirPicturesAndSaveARealScreenshot) {
    shell::MemoryMonitor memory(context);
    shell::ArtistTools tools(context);
    {
        // The grid belongs to this block, which keeps it out of the later screenshots.
        const engine::Owned grid = own(shell::grid(context));
        screenshot("debug_grid");
    }
    tools.simulateAds();
    screenshot("debug_banner");
    tools.removeSimulateAds();

    const shell::Session session(context);
    const engine::Owned panel = own(shell::lib_remote_config::test(context, session, {20, 20}));
    auto& dot = engine.stage().add_at<engine::Circle>({60, 140}, 10.0F);
    tools.show_coords(dot, "dot");
    drag({60, 140}, {90, 150}, 100ms);
    memory.displayMemUsage();
    tools.show_loading(true);
    shell::touch_module::start(engine, {.at = engine::Point{250, 150}});
    wait(150ms);
    screenshot("debug_overlays");

    tools.screenshotButton();
    tap({160, -60});
    // Every JPEG begins with the bytes FF D8, so an empty file would not pass.
    EXPECT_THAT(device.read("shots_android_1.jpg"), testing::StartsWith("\xFF\xD8"));
    EXPECT_THAT(names(Kind::missing), testing::IsEmpty());
}

}  // namespace
