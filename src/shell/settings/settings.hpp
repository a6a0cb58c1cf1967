#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/settings/target.hpp"

namespace shell {

struct NotificationText {
    struct Custom {
        std::string msg = "bar";
    };

    std::string alert;
    int badge = 1;
    Custom custom;
    int category = 1;
    bool disabled = false;
};

/// Everything that differs between builds, and every fixed text, identifier and link. A setting is
/// optional only where a reader tells "unset" from every value. Times are seconds unless said otherwise.
///
/// It is never saved. At run time only the remote configuration and `remove_ads` change it.
struct Settings {
    // The build.
    Target targetPlatform = Target::play;
    bool debug = false;
    bool orvaneEnterprise = true;  ///< Native plugins are part of the build.
    bool premium_version = false;
    bool game_services_enabled = true;
    std::string app_version = "1.39";
    std::string appName = "Velmora";
    std::string appLongName = "Velmora";
    std::string sku = "com.tandrel.lumetta";
    std::string more_games_app_id = "dovrelin";

    // The screen.
    double design_game_width = 360;
    double design_game_height = 704;
    std::string orientation = "portrait";
    double lib_system_ui_min_api = 19;

    // Files.
    std::string session_data_file = "session.dat";
    std::string credits_data_file = "credits.dat";
    std::string minigame_data_file = "minigame.dat";

    // The maker's endpoints and pages. Out of the box they lead nowhere.
    std::string network_mode = "https://";
    std::string maker_host = "tandrel.invalid";  ///< A host, or host:port.
    std::string development_host = "development.tandrel.invalid";
    std::string appURL = "https://tandrel.invalid/";
    bool disable_remote_config = false;

    // Store links.
    std::string AndroidURL = "https://play.store.invalid/details?id=com.tandrel.lumetta";
    std::string IOSURL = "https://itunes.store.invalid/app/velmora";
    std::string AmazonURL = "https://amazon.store.invalid/app/com.tandrel.lumetta";
    std::string WindowsURL = "https://windows.store.invalid/app/velmora";
    std::string WindowsReviewURL = "https://windows.store.invalid/review/velmora";
    std::string ReviewURL;

    // Sharing and rating.
    std::string attachment_filename = "lumetta.jpg";
    std::string email_subject = "Velmora";
    std::string email_message;
    std::string gallery_save_message = "Your picture was saved to the gallery.";
    bool rateDialog = false;
    double rate_after_days = 1;
    std::optional<double> rate_after_first_run = 86400;
    std::string rate_dialog_title = "Rate Velmora";
    std::string rate_dialog_message =
        "If you enjoy using Velmora, would you mind taking a moment to rate it? It wouldn't take more than a "
        "minute. Thanks for your support!";

    // Privacy.
    bool parental_gate = false;
    bool hide_gdpr_notice = false;
    bool hide_privacy_button = false;
    bool show_cmp = false;
    std::string cmp_sfbx_appkey;
    bool lib_ads_wait_consent = false;
    bool gdpr_request = false;  ///< Read in debug builds only, as is the next.
    bool gdpr_consent = false;
    bool coppa = false;

    // Analytics and attribution.
    bool google_analytics = false;
    bool google_firebase = false;
    std::string gaId;
    std::optional<double> firebase_remote_config_timeout;
    std::string gameanalytics_game_key;
    std::string gameanalytics_secret_key;
    bool ios_use_vendor_identifier_for_gameanalytics = false;
    bool singular_enabled = false;
    std::string singular_api_key = "qorvex_5b1d0c82";
    std::string singular_secret = "5e1b0c9a2d8f6e3b7a4c1d0e9f2b8a6c";
    std::vector<std::string> singular_forwarded_events;

    // Local notifications.
    bool push_notifications = true;
    double push_notifications_delay = 0;
    bool push_notifications_duplicates = false;
    bool push_notifications_smart = false;
    bool notifications_request_allow_while_init_blocked = false;
    double notifications_request_min_seconds_running = 60;
    std::vector<NotificationText> notifications;

    // Cross-promotion.
    bool hide_crosspromo = false;
    bool force_show_crosspromo_icon = false;

    // Unset until the remote configuration answers, and what stands in for a delay that is no number.
    std::optional<bool> more_tandrel_games;
    std::optional<bool> show_crosspromo_icon;
    std::optional<double> fo_delay_notification;
    std::optional<double> fo_delay_banner;
    std::optional<double> fo_delay_interstitial;
    double fo_delay_notification_default_value = 0;
    double fo_delay_banner_default_value = 0;
    double fo_delay_interstitial_default_value = 0;

    // The advertising core.
    std::optional<bool> showAds;  ///< Also gates analytics and cross-promotion.
    bool ads_free = true;
    std::optional<std::string> ads_provider_mode;
    std::optional<std::string> lib_ads_config;  ///< JSON that replaces the built-in provider configuration.
    double ads_offset = 50;
    bool ads_black_bar = true;
    bool ads_test_mode = false;
    bool force_simulated_ads = false;
    bool simulateAds = false;
    bool show_ad_loading_screen = false;
    bool force_show_rewarded = false;
    bool rewarded_videos_disabled = false;
    bool banners_disabled = false;
    bool banner_border = false;
    double change_scene_max_counter = 7;
    std::optional<double> time_between_ads;
    std::optional<double> preload_time_banner;
    std::optional<double> preload_time_interstitial;
    std::optional<double> preload_time_video;
    std::optional<double> preload_time_panel;
    std::optional<bool> lib_ads_apply_audio_fix;
    bool lib_ads_logging_disabled = false;
    bool nativeutils_disabled = false;

    // The ad networks.
    bool child_directed = true;
    bool dff = false;
    bool dff_interstitials = false;
    std::string banner_size = "BANNER";
    double banner_sticker = 2;
    bool admob_mediation = false;
    bool applovin_max = false;
    bool huawei_ads_test_ids = false;
    bool ironsource_mediation = false;
    std::optional<bool> ironsource_demandOnly;
    bool ironsource_disable_dff = false;
    std::optional<bool> ironsource_level_play_listeners;
    std::optional<bool> ironsource_rv_manual_mode;
    bool ironsource_test_suite = false;
    bool ironsource_impressions_log_singular = false;
    bool ironsource_impressions_log_firebase = false;
    bool ironsource_adquality = false;
    std::string ironsource_adquality_app_key;
    std::string inmobi_account_id = "7c41e9a05b3d48f2a6d0c98e1f57b324";
    std::string mintegral_app_key = "e83b60d1f49a47c5b2079ad6c1e5f8a3";  ///< Mobvista's too.

    // What the networks' developer panels start with.
    std::string appodeal_test_app_key = "3f9c17e0a85b42d6c7e1904fb2a6d58e0c73b19f4ea2d680";
    std::string avocarrot_test_banner_id = "5d2e8a41-7b03-4c96-a1f8-30e6c9b7d254";
    std::string avocarrot_test_interstitial_id = "a90c4f17-e2d5-48b3-96a0-7f1b3e58c6d2";
    std::string avocarrot_test_rewarded_id = "18b7d3e6-0f4a-4925-8c6e-d5a2917f0b43";
    std::string fyber_test_app_id = "48213";
    std::string fyber_test_security_token = "b05f72c8e1d94a36f8b4270ce6a9135d";
    std::string startapp_test_app_id = "204817365";

    bool ads_on() const { return showAds == true; }

    /// The address of one of the maker's endpoints.
    std::string endpoint(std::string_view path) const {
        return network_mode + maker_host + std::string(path);
    }

    /// The same for those that never go without TLS.
    std::string secure_endpoint(std::string_view path) const {
        return "https://" + maker_host + std::string(path);
    }
};

}  // namespace shell
