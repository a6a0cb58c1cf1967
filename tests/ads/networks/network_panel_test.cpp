/*
 * Taps the buttons of the panel that an adapter's test(8, 4) returns and checks what each tap
 * causes. NetworkRig builds the adapter over a fake plugin; the results are read from its log
 * transcript, from recorded info events and from the button labels. Reading the transcript empties
 * the log, so each comparison covers just what happened since the one before.
 */
#include "ads/networks/frame/network_panel.hpp"

#include <gmock/gmock.h>

#include "ads/networks/network_rig.hpp"

namespace {

using support::NetworkRig;
using testing::HasSubstr;

TEST(NetworkPanel, EveryButtonIsWithinReachAndDoesSomething) {
    // The counts are of the panel's direct children, so adding or dropping a button means changing
    // its network's number here.
    const std::map<std::string, std::size_t> buttons{
        {"adcolony", 9},   {"admob", 26},     {"applovin", 9},      {"appodeal", 11}, {"avocarrot", 11},
        {"chartboost", 7}, {"fyber", 8},      {"huawei", 23},       {"inmobi", 13},   {"ironsource", 18},
        {"kidoz", 7},      {"mintegral", 18}, {"mobvista", 10},     {"mytarget", 8},  {"onemobile", 5},
        {"smaato", 10},    {"startapp", 9},   {"superawesome", 16}, {"unityads", 8},  {"vungle", 11},
    };
    for (const auto& [key, count] : buttons) {
        NetworkRig rig;
        const support::Recorder<ads::info_event> info(rig.engine.events);
        // There is no init, so the buttons have to respond even on a network that was never
        // started.
        const engine::Group& panel = rig.make(key).test(8, 4);
        EXPECT_EQ(panel.children().size(), count) << key;
        for (const auto& child : panel.children()) {
            const auto& button = dynamic_cast<const engine::PushButton&>(*child);
            // A tap has to leave at least one trace: a new log line, a new info event or another
            // label.
            const auto signs = [&] {
                return std::tuple(rig.log.lines.size(), info.events.size(), button.label());
            };
            const auto before = signs();
            EXPECT_TRUE(
                (engine::Rect{0, 0, 320, 480}).contains({button.bounds().right, button.bounds().bottom}));
            rig.tap(button.bounds().centre());
            EXPECT_NE(signs(), before) << key << ": " << button.label();
        }
    }
}

TEST(NetworkPanel, InDemandOnlyModeIronSourceDrivesEachTestInstanceByItsOwnUnits) {
    NetworkRig rig(support::network_launch(shell::Target::play, {{"ironsource_mediation", "false"}}));
    const support::Recorder<ads::info_event> info(rig.engine.events);
    rig.start("ironsource").test(8, 4);
    for (const char* button :
         {"Int Load: 2", "Int Show: 2", "Int Ready: 2", "RV Load: 2", "RV Show: 2", "RV Ready: 2"}) {
        rig.tap(button);
    }
    const std::string interstitial = "(play-ironsource-interstitial2-sid)";
    const std::string rewarded = "(play-ironsource-rewarded2-sid)";
    // A Show button asks for readiness before it shows, while a Ready button only asks, so each
    // unit gets two readiness queries. The Load and Show taps also log an analytics action; the
    // Ready taps don't.
    EXPECT_EQ(rig.transcript(), "<interstitial_load> load_interstitial" + interstitial +
                                    " <interstitial_show> is_interstitial_loaded" + interstitial +
                                    " show_interstitial" + interstitial + " is_interstitial_loaded" +
                                    interstitial + " <rewarded_load> load_video" + rewarded +
                                    " <rewarded_show> is_video_loaded" + rewarded + " show_video" + rewarded +
                                    " is_video_loaded" + rewarded);
    EXPECT_EQ(info.events.size(), 2U);
    EXPECT_FALSE(rig.shows("Show banner")) << "Demand-only mode has no banners";
}

TEST(NetworkPanel, ReplacesABannerAndReportsReadiness) {
    NetworkRig rig;
    const support::Recorder<ads::info_event> info(rig.engine.events);
    engine::Group& panel = rig.start("ironsource").test(8, 4);

    rig.tap("Banner pos: top");
    rig.tap("Show banner CUSTOM");
    // The old banner goes at once and the new one follows within 100 ms, so the show call appears
    // only after the wait.
    EXPECT_EQ(rig.transcript(), "destroy_banner()");
    rig.wait(100ms);
    EXPECT_THAT(rig.transcript(), HasSubstr("bottom, CUSTOM, 400, 40)"));

    rig.tap("Banner sticker: ON");
    EXPECT_EQ(rig.transcript(), "set_auto_banner_sticker(false, 2) show_banner_sticker(false)");
    EXPECT_TRUE(rig.shows("Banner sticker: OFF"));

    rig.tap("Rewarded Ready");
    EXPECT_THAT(info.events,
                testing::ElementsAre(testing::FieldsAre("ironsource", std::nullopt, "true", std::nullopt)));

    rig.tap("Show banner");
    panel.remove();
    // Discards the immediate calls. The show still pending has to die with the panel, so a full
    // second brings nothing.
    rig.transcript();
    rig.wait(1s);
    EXPECT_EQ(rig.transcript(), "");
}

TEST(NetworkPanel, ASwitchHandsOverEachNewStateAndNamesTheNext) {
    NetworkRig rig;
    rig.start("superawesome").test(8, 4);

    rig.tap("Enable webview chk");
    EXPECT_EQ(rig.transcript(), "set_webview_check(true)");
    // Tapping by the new label works only if the first tap has renamed the button.
    rig.tap("Disable webview chk");
    EXPECT_EQ(rig.transcript(), "set_webview_check(false)");
    EXPECT_TRUE(rig.shows("Enable webview chk"));
}

}  // namespace
