/*
 * Connects the Mintegral plugin to the common ad hooks. Loads, full-screen shows and readiness
 * queries pass through `can_name`, which wants a plugin and both ids, while showing, hiding and
 * destroying a banner take no id. `start` asks the consent service for its flags, initialises the
 * plugin and then starts the banner sticker. The panel built by `fill` adds a banner size that
 * `shape_of` works out from the screen.
 */
#include "plugins/ad_networks/mintegral.hpp"

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_panel.hpp"
#include "ads/networks/makers.hpp"
#include "shell/privacy/consent_service.hpp"
#include "shell/ui/layout.hpp"

namespace ads {
namespace {

/// Interstitials, rewarded videos and banners on Android. Every call names its ad by `sid` and `tid`, and
/// the consent flags come from the consent service.
class Mintegral final : public NetworkAdapter {
public:
    explicit Mintegral(const NetworkServices& services)
        : NetworkAdapter(services, {"mintegral", "MintegralEvent", "MINTEGRAL ADS EVENT:"}) {
        plugin_.set_debug_mode(settings_.debug);
        offer_init([this](auto& ids) { start(ids); });

        // Shared by the three loads. The condition also logs "missing params" when an id is
        // absent, so the handlers need no check of their own.
        const Manner with_ids{.only_if = [this](auto& hook) { return can_name(hook); }};
        offer(load_interstitial, with_ids,
              [this](auto& hook) { plugin_.load_interstitial(hook.sid, hook.tid); });
        offer(show_interstitial, [this](auto& hook) {
            if (can_name(hook)) plugin_.show_interstitial(hook.sid, hook.tid);
        });

        // Serves both as the condition for showing and as the readiness answer, so the two cannot
        // disagree. The ids are tested first, and the plugin is asked only about an ad that can be
        // named.
        const auto has_video = [this](auto& hook) {
            return can_name(hook) && plugin_.is_video_loaded(hook.sid, hook.tid);
        };
        offer(load_rewarded_video, with_ids, [this](auto& hook) { plugin_.load_video(hook.sid, hook.tid); });
        offer(show_rewarded_video, {.only_if = has_video},
              [this](auto& hook) { plugin_.show_video(hook.sid, hook.tid); });
        offer_readiness(Entry::announced, has_video);

        offer(load_banner, with_ids, [this](auto& hook) {
            const BannerShape banner = shape_of(hook);
            plugin_.load_banner(hook.sid, hook.tid, banner.alignment, banner.size, banner.width,
                                banner.height);
        });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);
        offer(destroy_banner, plugin_.destroy_banner);

        offer_system_events();
    }

private:
    void start(const InitParams& ids) const {
        debug_("use_cmp_consent!");
        // Both flags are read afresh at each init and come from the consent service, not from the
        // `utils_` flags that other adapters pass.
        const bool request = services_.lib_cmp.is_subject_to_gdpr();
        const bool consent = services_.lib_cmp.is_consent_accepted();
        debug_("gdpr_request: {}", request);
        debug_("gdpr_consent: {}", consent);
        // Tested after the flags are logged, so the log shows them even when a missing `pid` stops
        // the init.
        if (!ids.pid) {
            debug_("missing params");
            return;
        }
        // Consent goes before request, the reverse of the order they are read in. Both are bools,
        // so the compiler would not notice a swap.
        plugin_.init(ids.pid, {settings_.mintegral_app_key}, consent, request);
        sticker_.start(debug_);
    }

    // Silent without a plugin, but logs when an id is missing: a hook with a `sid` and no `tid`
    // gives "missing params" and false.
    bool can_name(const Hook& hook) const {
        if (!plugin_) return false;
        if (hook.sid && hook.tid) return true;
        debug_("missing params");
        return false;
    }

    bool is_interstitial_ready(const Hook& hook) const {
        debug_("is_interstitial_ready");
        const bool ready = can_name(hook) && plugin_.is_interstitial_loaded(hook.sid, hook.tid);
        debug_("is_interstitial_ready: {}", ready);
        return ready;
    }

    // Changes only the size named "CALCULATED", which gets the visible screen width and the usual
    // height: a visible width of 1280 gives a banner 1280 wide. The size name itself stays as it
    // is and reaches the plugin along with the numbers.
    BannerShape shape_of(const Hook& hook) const {
        BannerShape banner(hook, settings_);
        if (banner.size == "CALCULATED") {
            banner.width = shell::Layout(services_.context).visible().width();
            banner.height = BannerShape::usual_height;
        }
        return banner;
    }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.interstitial_buttons();
        // The hook is copied into the query, which therefore does not depend on the panel's
        // parameters staying alive or unchanged.
        panel.interstitial_report("Interstitial Ready", [this, hook = panel.params.interstitial_params] {
            return is_interstitial_ready(hook);
        });
        panel.rewarded_load_and_show();
        panel.rewarded_report("Rewarded Ready", panel.params.rewarded_video_params);
        panel.banner_position_toggle();
        panel.banner_size_buttons({400, 40});
        // The second text must match the one `shape_of` compares with, or the width and height are
        // not worked out.
        panel.banner_size_button("Show banner CALCULATED", "CALCULATED");
        panel.banner_visibility_buttons();
        panel.sticker_toggle(sticker_);
    }

    const plugins::Mintegral plugin_{load_plugin(plugins::Mintegral::name, Platforms::android)};
    // Built from `plugin_`, so it has to stay declared after it.
    BannerSticker sticker_{plugin_, settings_};
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_mintegral(const NetworkServices& services) {
    return std::make_unique<Mintegral>(services);
}

}  // namespace ads
