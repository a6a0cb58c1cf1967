#include "plugins/ad_networks/smaato.hpp"

#include "ads/networks/makers.hpp"
#include "ads/networks/two_id_network.hpp"

namespace ads {
namespace {

/// Interstitials and banners on Android, and skippable and rewarded videos loaded by the same two ids. The
/// plugin is never asked whether a video is ready.
class Smaato final : public TwoIdNetwork<plugins::Smaato> {
public:
    explicit Smaato(const NetworkServices& services)
        : TwoIdNetwork(services, {"smaato", "SmaatoEvent", "SMAATO ADS EVENT:"}) {
        offer(load_video, with_ids(),
              [this](auto& hook) { plugin_.load_skippable_video(hook.pid, hook.sid); });
        offer(show_video, plugin_.show_skippable_video);

        offer(load_rewarded_video, with_ids(),
              [this](auto& hook) { plugin_.load_video(hook.pid, hook.sid); });
        offer(show_rewarded_video, [this](auto& hook) {
            if (plugin_ && claim_rewarded_video(hook)) plugin_.show_video();
        });
        offer_readiness(Entry::announced, [this] { return rewarded_video_preloaded; });
    }

private:
    void fill(NetworkPanel& panel) override {
        TwoIdNetwork::fill(panel);
        panel.rewarded_buttons();
        panel.video_buttons();
    }
};

}  // namespace

std::unique_ptr<NetworkAdapter> lib_ads_smaato(const NetworkServices& services) {
    return std::make_unique<Smaato>(services);
}

}  // namespace ads
