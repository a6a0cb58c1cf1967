/*
 * Works out the full settings of a run from the chosen build, the device and the overrides.
 * `evaluate_settings` starts from the defaults, applies the overrides, lets the device and then
 * the target fill in what depends on them, composes the texts that quote other settings, and
 * applies the overrides again. The helpers change the one `Settings` object in place, so a later
 * step wins over an earlier one, and moving a step can change the result.
 */
#include "shell/settings/build.hpp"

#include <fmt/core.h>

#include <array>

#include "shell/settings/overrides.hpp"

namespace shell {
namespace {

/// The one Android version whose TLS cannot reach the maker's servers.
constexpr int api_level_without_tls = 19;

constexpr const char* analytics_property = "UA-00000000-1";
constexpr const char* ad_free_edition_url = "https://itunes.store.invalid/app/velmora-ad-free";

constexpr std::array notification_texts{
    "Lumetta's hair is all tangled! Can you help? 💇‍♀️",
    "The salon is open. Who gets a new look today? ✨",
    "Curly, wavy or straight? You choose! 💖",
    "Amara and Mei are waiting for their party dresses! 👗🎀",
    "Rainbow hair, anyone? 🌈",
    "Bubbles, bubbles everywhere. It's time for a wash! 🛁",
    "Mei can't decide which wings to wear! 🦋",
    "Snip, snip! Try a brand-new haircut. ✂️",
    "A crown is waiting for its princess. 👑",
    "Smile for the camera! 📸🌟",
};

void follow_the_device(Settings& s, const engine::SystemInfo& device) {
    // Insets at the top or bottom turn the loading screen on: 44 + 34 > 0 does, 0 + 0 does not.
    s.show_ad_loading_screen = device.safe_insets.top + device.safe_insets.bottom > 0;
    s.force_simulated_ads = s.debug && device.device == engine::Device::simulator;
    // An exact match: levels 18 and 20 keep the network mode they have.
    if (device.device == engine::Device::android && device.android_api_level == api_level_without_tls) {
        s.network_mode = "http://";
    }
}

// Shared by the three targets that show ads. It overwrites what the first round of overrides put
// into these settings; the second round puts it back.
void earn_from_ads(Settings& s) {
    s.showAds = true;
    s.ads_free = false;
    s.ads_provider_mode = "config";
    s.banners_disabled = true;
    s.singular_enabled = true;
    s.gaId = analytics_property;
}

// Each store passes its own key; the switches are the same for both.
void mediate_through_ironsource(Settings& s, std::string adquality_app_key) {
    s.ironsource_mediation = true;
    s.ironsource_impressions_log_singular = true;
    s.ironsource_impressions_log_firebase = true;
    s.ironsource_adquality = true;
    s.ironsource_adquality_app_key = std::move(adquality_app_key);
}

// Turns off ads, pushes, game services, cross-promotion, the privacy notice and button, and remote
// configuration together. `ReviewURL` is left as it was.
void strip_for_the_partner(Settings& s) {
    s.premium_version = true;
    s.orvaneEnterprise = false;
    s.showAds = false;
    s.banners_disabled = true;
    s.push_notifications = false;
    s.game_services_enabled = false;
    s.hide_crosspromo = true;
    s.hide_gdpr_notice = true;
    s.hide_privacy_button = true;
    s.disable_remote_config = true;
}

void follow_the_target(Settings& s) {
    // The target may itself come from an override, since the first round has already run.
    switch (s.targetPlatform) {
        case Target::play:
            earn_from_ads(s);
            mediate_through_ironsource(s, "b2e8a1d0");
            s.google_firebase = true;
            s.dff_interstitials = true;
            // Copied after the first round of overrides, so an overridden store address also
            // becomes the review address.
            s.ReviewURL = s.AndroidURL;
            break;
        case Target::itunes:
            earn_from_ads(s);
            mediate_through_ironsource(s, "e4f1c9b8");
            s.google_firebase = true;
            s.parental_gate = s.ads_free;
            // `debug` can be overridden too, and the shorter delay then follows it.
            s.push_notifications_delay = s.debug ? 60 : 180;
            s.show_cmp = true;
            s.cmp_sfbx_appkey = "3c8e0f5a-6b21-4d9e-8c07-1a2b5f9d6e30";
            s.ReviewURL = s.IOSURL;
            break;
        case Target::amazon:
            earn_from_ads(s);
            s.google_analytics = true;
            s.ReviewURL = s.AmazonURL;
            break;
        case Target::windows: s.ReviewURL = s.WindowsReviewURL; break;
        case Target::marvesta: strip_for_the_partner(s); break;
        // These targets keep the defaults and whatever the first round of overrides set.
        case Target::huawei:
        case Target::nook: break;
    }
}

}  // namespace

Settings evaluate_settings(const Build& build, const engine::SystemInfo& device) {
    // Overrides go in twice: first so that what is derived follows them, last so that they have the last
    // word.
    Settings s{.targetPlatform = build.target, .debug = build.debug};
    for (const Override& given : build.overrides) apply_override(s, given);

    s.ads_test_mode = s.debug;
    s.ads_offset = 0;
    follow_the_device(s, device);
    follow_the_target(s);
    // Must come before the mail text, which quotes `IOSURL`.
    if (s.ads_free) s.IOSURL = ad_free_edition_url;
    s.email_message = fmt::format(
        "iPad and iPhone game download URL:\n{}\n\nAndroid game download URL:\n{}\n\n"
        "Amazon Kindle Fire game download URL:\n{}",
        s.IOSURL, s.AndroidURL, s.AmazonURL);
    // Adds to any list the first round of overrides has set. The second round clears the list and
    // reads it anew, so overridden notifications end up without these ten.
    for (const char* text : notification_texts) s.notifications.push_back({.alert = text});

    // With `showAds` overridden to false on the Play target, `earn_from_ads` has just set it to
    // true, and this round makes it false again. What was derived above is not worked out a second
    // time.
    for (const Override& given : build.overrides) apply_override(s, given);
    return s;
}

}  // namespace shell
