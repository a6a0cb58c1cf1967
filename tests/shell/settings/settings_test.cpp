/*
 * Evaluates the settings for a build and a device and compares them with what each target, device
 * and debug switch should give. Values pass through three stages: the target and device choose the
 * defaults, textual overrides replace them, and dependent values such as ReviewURL are worked out
 * last. A bad override stops the evaluation with an exception.
 */
#include <gmock/gmock.h>

#include "shell/settings/build.hpp"
#include "support/engine/engine_rig.hpp"

namespace shell {
namespace {

using engine::Device;
using support::phone;
using testing::HasSubstr;

TEST(BuildSettings, FollowTheTarget) {
    struct Case {
        Target target;
        // Optional because a target may leave ads undecided, as windows does, which differs from
        // switching them off.
        std::optional<bool> showAds;
        bool plugins, firebase, google_analytics, mediation, consent, attribution, notifications;
        const char* review_store;
    };
    for (const Case& c : {
             Case{Target::play, true, true, true, false, true, false, true, true, "play."},
             Case{Target::itunes, true, true, true, false, true, true, true, true, "itunes."},
             Case{Target::amazon, true, true, false, true, false, false, true, true, "amazon."},
             Case{Target::windows, {}, true, false, false, false, false, false, true, "/review/"},
             Case{Target::marvesta, false, false, false, false, false, false, false, false, ""},
         }) {
        SCOPED_TRACE(to_text(c.target));
        const Settings s = evaluate_settings({c.target}, phone());
        EXPECT_EQ(s.showAds, c.showAds);
        // The two ties pair their members by position, so a setting added to one needs its
        // counterpart at the same place in the other.
        EXPECT_EQ(std::tie(s.orvaneEnterprise, s.google_firebase, s.google_analytics, s.ironsource_mediation,
                           s.show_cmp, s.singular_enabled, s.push_notifications),
                  std::tie(c.plugins, c.firebase, c.google_analytics, c.mediation, c.consent, c.attribution,
                           c.notifications));
        EXPECT_THAT(s.ReviewURL, HasSubstr(c.review_store));
        EXPECT_EQ(s.ReviewURL.empty(), c.target == Target::marvesta);
        // Two values follow from ads_on() for every target: a provider mode exists exactly when
        // ads are on, and the iOS link ends in "ad-free" exactly when they are off.
        EXPECT_EQ(s.ads_provider_mode.has_value(), s.ads_on());
        EXPECT_EQ(s.IOSURL.ends_with("ad-free"), !s.ads_on());
        EXPECT_THAT(s.email_message, HasSubstr("URL:\n" + s.IOSURL + "\n\nAndroid"));
        EXPECT_FALSE(s.parental_gate);
    }
}

TEST(BuildSettings, FollowTheDeviceAndTheDebugSwitch) {
    // Level 19 alone falls back to plain http; its neighbours 18 and 20 show that this is not a
    // threshold.
    for (const int level : {18, 19, 20}) {
        const Settings s = evaluate_settings({}, {.device = Device::android, .android_api_level = level});
        EXPECT_EQ(s.endpoint("/x"), level == 19 ? "http://tandrel.invalid/x" : "https://tandrel.invalid/x");
    }
    EXPECT_FALSE(evaluate_settings({}, phone()).show_ad_loading_screen);
    EXPECT_TRUE(evaluate_settings({}, {.safe_insets = {.top = 44}}).show_ad_loading_screen);

    const Build debug{.target = Target::itunes, .debug = true};
    EXPECT_TRUE(evaluate_settings(debug, phone()).force_simulated_ads);
    // A debug build on an iOS device uses test ads instead of the simulated ones that the default
    // phone gets.
    const Settings on_device = evaluate_settings(debug, phone(Device::ios));
    EXPECT_FALSE(on_device.force_simulated_ads);
    EXPECT_TRUE(on_device.ads_test_mode);
    EXPECT_EQ(on_device.push_notifications_delay, 60);
}

TEST(BuildSettings, OverridesHaveTheLastWordAndWhatIsDerivedFollowsThem) {
    // Each text is read by the type of its setting: "null" empties an optional, "1.40" stays text
    // with its final zero, "5" becomes a number and the JSON array a list. ReviewURL is not
    // overridden itself, yet it follows the new AndroidURL.
    const Settings s = evaluate_settings({.overrides = {{"showAds", "null"},
                                                        {"app_version", "1.40"},
                                                        {"time_between_ads", "5"},
                                                        {"AndroidURL", "https://shop.invalid/a"},
                                                        {"singular_forwarded_events", R"(["errors"])"}}},
                                         phone());
    EXPECT_EQ(s.showAds, std::nullopt);
    EXPECT_EQ(s.app_version, "1.40");
    EXPECT_EQ(s.time_between_ads, 5);
    EXPECT_EQ(s.ReviewURL, "https://shop.invalid/a");
    EXPECT_THAT(s.singular_forwarded_events, testing::ElementsAre("errors"));
}

TEST(BuildSettings, AnUnknownKeyOrAValueOfTheWrongTypeIsRefused) {
    // In turn: a misspelt key, a word that is no boolean, a number out of range, an unknown target
    // and a list of the wrong element type. Each must throw, not fall back to a default.
    for (const Override& bad :
         {Override{"shoAds", "true"}, Override{"debug", "yes"}, Override{"ads_offset", "1e99"},
          Override{"targetPlatform", "moon"}, Override{"notifications", "[1]"}}) {
        EXPECT_THROW(evaluate_settings({.overrides = {bad}}, phone()), std::invalid_argument) << bad.key;
    }
}

}  // namespace
}  // namespace shell
