#pragma once

#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_adapter.hpp"
#include "ads/networks/frame/network_panel.hpp"

namespace ads {

/// The networks on Android whose plugin starts with `pid` and loads each ad by `pid` and `sid`: interstitials
/// and banners named by size, which it shows without ids. Until an `init` brings a `pid`, the next tries
/// again.
template <class Plugin>
class TwoIdNetwork : public NetworkAdapter {
protected:
    TwoIdNetwork(const NetworkServices& services, Network network)
        : NetworkAdapter(services, std::move(network)) {
        plugin_.SetDebugMode(settings_.debug);
        offer_init_awaiting_pid([this](auto& ids) { plugin_.init(ids.pid); });

        offer(load_interstitial, with_ids(),
              [this](auto& hook) { plugin_.load_interstitial(hook.pid, hook.sid); });
        offer(show_interstitial, plugin_.show_interstitial);

        offer(load_banner, with_ids(), [this](auto& hook) {
            plugin_.load_banner(hook.pid, hook.sid, banner_alignment(hook), banner_size_name(hook));
        });
        offer(show_banner, plugin_.show_banner);
        offer(hide_banner, plugin_.hide_banner);

        offer_system_events();
    }

    /// A load without both ids does nothing at all.
    static Manner with_ids() { return {.only_if = has_pid_and_sid}; }

    void fill(NetworkPanel& panel) override {
        panel.init_button();
        panel.plain_banner_buttons();
        panel.interstitial_buttons();
    }

    const Plugin plugin_{load_plugin(Plugin::name, Platforms::android)};
};

}  // namespace ads
