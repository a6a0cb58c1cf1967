/*
 * Exercises the debug overlays on a fake 320 by 640 screen whose top edge lies at -80, judging
 * them by the nodes shown, the log lines and the files saved. The fixture gives each test a fresh
 * memory monitor and set of artist tools on one rig.
 */
#include <gmock/gmock.h>

#include "engine/display/rectangle.hpp"
#include "shell/debug/artist_tools.hpp"
#include "shell/debug/grid.hpp"
#include "shell/debug/memory_monitor.hpp"
#include "support/shell/shell_rig.hpp"

namespace {

struct Overlays : testing::Test, support::ShellRig {
    shell::MemoryMonitor memory{context};
    shell::ArtistTools tools{context};
};

TEST_F(Overlays, TheMemoryBandGoesAndTheFrameRateStays) {
    memory.displayMemUsage();
    memory.displayMemUsage();
    // One slow frame of 50 ms gives the minimum of 1000 / 50 = 20 frames a second; with the 29
    // normal ones it makes 30 frames.
    engine.frame(50ms);
    wait(29 * support::frame_time);
    EXPECT_TRUE(shows("MEM: 2.04800000"));
    EXPECT_TRUE(shows("high: 3.00000000"));
    EXPECT_TRUE(shows("FPS: 60 (min: 20)"));

    memory.displayMemUsage(true);
    frame();
    ASSERT_EQ(survey(engine.display).size(), 1);
    EXPECT_TRUE(shows("FPS: 60 (min: 60)"));
}

TEST_F(Overlays, TheMemoryLineIsPrintedEveryFrameUntilStopped) {
    // A second start must not double the output: that would give 1 + 2 lines for the first two
    // frames instead of 2.
    for (const bool remove : {false, false, true}) {
        memory.monitorMem(remove);
        frame();
    }
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_EQ(memory.memUsage("now "),
              "now | MEM: 2.04800000 - high: 2.04800000 | TEX: 3.000000 - high: 3.000000 |");
}

TEST_F(Overlays, TheGridHasAtMostAHundredLabelledLinesEachWay) {
    shell::grid(context, 160, 1);
    EXPECT_EQ(survey(engine.display).size(), 2 + 100);  // The last label lies off the screen.
    EXPECT_TRUE(shows("-80"));
}

TEST_F(Overlays, EachTouchOnTheBandSavesANumberedScreenshot) {
    tools.screenshotButton();
    tap({160, -35});
    tap({160, -25});
    tap({10, -70});
    // Number 2 without a number 3 means that two of the three taps hit the band.
    EXPECT_EQ(files.documents["shots_android_2.jpg"], support::png_header(320, 640));
    EXPECT_FALSE(files.documents.contains("shots_android_3.jpg"));
}

TEST_F(Overlays, ADebugBuildCanDragANodeAndReadItsPlace) {
    auto& node = engine.stage().add_at<engine::Rectangle>({50, 50}, engine::Size{20, 20});
    EXPECT_FALSE(tools.show_coords(node, "box"));
    settings.debug = true;
    EXPECT_TRUE(tools.show_coords(node, "box", {1000, 0}));

    // The drag moves by (50, -30), taking the node from (50, 50) to (100, 20); the offset of 1000
    // is added to the shown x alone.
    drag({55, 55}, {105, 25}, 10ms);
    EXPECT_EQ(node.position(), (engine::Point{100, 20}));
    EXPECT_TRUE(shows("id: box") && shows("x: 1100") && shows("y: 20"));
    EXPECT_EQ(log.lines.back(), "coords: x = 1100, y = 20");
}

TEST_F(Overlays, ThePlaceholderBannerNeedsItsSetting) {
    tools.simulateAds();
    EXPECT_FALSE(shows("tandrel_banner-vertical.png"));
    settings.simulateAds = true;
    tools.simulateAds();
    EXPECT_EQ(find("tandrel_banner-vertical.png").bounds, (engine::Rect{-20, -80, 340, -30}));
}

}  // namespace
