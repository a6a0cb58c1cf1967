/*
 * Connects Huawei ads to the app's common adapter operations through the Android plugin. Loads
 * pick a slot id, either the hook's own or a test id if the settings ask for it, and shows first
 * check that an ad is ready. Banner operations share one condition that refuses them when banners
 * are disabled. Banner loads are answered by the adapter itself, since its status table has no
 * banner rows.
 */
#include "plugins/ad_networks/huawei.hpp"

#include <array>

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"

namespace ads {
namespace {

constexpr std::array interstitial_test_ids{"testq4n8w1zk6d", "testm7c2v9xh3p"};
constexpr const char* rewarded_test_id = "testr5j0b8yf2s";
constexpr const char* banner_test_id = "testg1t6e3ua9l";

StatusTable statuses() {
    return displaying_statuses(
        {ad_type::rewardedVideo, "show_video_cancelled", outcome::no_reward, "rewarded_cancelled"});
}

/// Interstitials, rewarded videos and banners on Android. Loads name a slot by `pid`, or by a test id.
class Huawei final : public NetworkAdapter {
public:
    explicit Huawei(const NetworkServices& services)
        : NetworkAdapter(services, {"huawei", "HuaweiAdsEvent", "HUAWEI ADS EVENT:", statuses()}) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init([this](auto&) {
            // The consent values are read when init runs, not when the adapter is built, so they
            // must be set by then.
            plugin_.init(utils_.gdpr_consent, utils_.gdpr_request);
            sticker_.start(debug_);
        });

        offer(load_interstitial, {.only_if = has_pid}, [this](auto& hook) {
            // The test id is an argument and so is worked out on each such load, which advances
            // the rotation even when `slot` then returns the hook's pid.
            if (plugin_) plugin_.load_interstitial(slot(hook, "interstitial", next_interstitial_test_id()));
        });
        offer(show_interstitial, [this] {
            if (plugin_)
                plugin_.is_interstitial_loaded() ? plugin_.show_interstitial()
                                                 : debug_("interstitial not ready");
        });

        offer(load_rewarded_video, {.only_if = has_pid}, [this](auto& hook) {
            if (plugin_) plugin_.load_video(slot(hook, "rewarded video", rewarded_test_id));
        });
        offer(show_rewarded_video, [this](auto& hook) {
            // The claim decides whether the video is shown, so it has to come before the plugin
            // call.
            if (plugin_) claim_rewarded_video(hook) ? plugin_.show_video() : debug_("rewarded not ready");
        });
        offer_readiness(Entry::silent, plugin_.is_video_loaded);

        // One condition for all four banner operations. `banners_on_` is fixed at construction, so
        // a later change of the setting does not reach it.
        const Manner while_banners_on{.only_if = [this](auto&) {
            if (!banners_on_) debug_("banners disabled");
            return banners_on_;
        }};
        offer(load_banner, while_banners_on, [this](auto& hook) {
            plugin_.load_banner ? hand_over_banner(hook)
                                : debug_("callback not found: huawei_ads.load_banner");
        });
        offer(show_banner, while_banners_on, plugin_.show_banner);
        offer(hide_banner, while_banners_on, plugin_.hide_banner);
        offer(destroy_banner, while_banners_on, plugin_.destroy_banner);
    }

private:
    plugins::Id slot(const Hook& hook, std::string_view kind, const char* test_id) const {
        // Test ids replace the pid only here, after `has_pid` has been checked, so interstitial
        // and rewarded loads need a pid in either mode.
        if (!settings_.huawei_ads_test_ids) return hook.pid;
        debug_("Warning: using test id for {} - {}", kind, test_id);
        return test_id;
    }

    const char* next_interstitial_test_id() {
        // Cycles through the ids: with two of them the index goes 0, 1, 2, 1, and the calls return
        // the first, the second, then the first again. The remainder is taken before adding 1,
        // which keeps the index within 1 to 2 and the subtraction below from going under zero.
        test_pid_index_ = test_pid_index_ % interstitial_test_ids.size() + 1;
        return interstitial_test_ids[test_pid_index_ - 1];
    }

    /// The plugin's word on a banner is not heard, yet the core is owed an answer: handed over counts as
    /// shown.
    void hand_over_banner(const Hook& hook) const {
        const BannerShape banner(hook, settings_);
        plugin_.load_banner(slot(hook, "banner", banner_test_id), banner.alignment, banner.size, banner.width,
                            banner.height);
        // Sent straight after the call, whatever becomes of the banner. `displaying_statuses`
        // drops the banner rows, so a plugin status cannot add a second answer through the table.
        send(ad_type::banner, {.action = Action::show, .success = true});
    }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        // Ten of the 23 buttons added here depend on banners. All 23 take one full column of 14
        // and 9 places of the next; without banners, 13 fit in one column.
        if (banners_on_) {
            panel.banner_position_toggle();
            panel.sticker_toggle(sticker_);
            panel.banner_size_buttons({320, 50});
            panel.banner_visibility_buttons();
        }
        // Uses the ordinary interstitial load, but with the hook of the video unit, so only the
        // ids and the unit type differ.
        panel.button("Load video interstitial", load_interstitial, panel.params.video_params);
        panel.interstitial_buttons();
        panel.interstitial_report("Interstitial Ready", plugin_.is_interstitial_loaded);
        panel.rewarded_load_and_show();
        panel.rewarded_report("Rewarded Ready", panel.params.rewarded_video_params);
        // The empty rating is labelled "none" and passed to the plugin as no value. `bind_front`
        // copies each rating, which matters because the array is gone once the loop ends.
        for (const plugins::Id& rating : std::array<plugins::Id, 5>{"W", "PI", "J", "A", std::nullopt}) {
            panel.button("Content rating: " + rating.value_or("none"),
                         std::bind_front(plugin_.set_content_rating, rating));
        }
    }

    const plugins::Huawei plugin_{load_plugin(plugins::Huawei::name, Platforms::android)};
    const bool banners_on_ = !settings_.banners_disabled;
    // Takes `plugin_` when it is built, so it must stay declared after it.
    BannerSticker sticker_{plugin_, settings_};
    std::size_t test_pid_index_ = 0;  ///< From 1.
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_huawei(const NetworkServices& services) {
    return std::make_unique<Huawei>(services);
}

}  // namespace ads
