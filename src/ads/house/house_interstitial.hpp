#pragma once

#include <optional>
#include <string>

#include "ads/house/creative_loader.hpp"
#include "ads/house/view/creative_view.hpp"

namespace shell {
class BackKey;
class ParentalGate;
}  // namespace shell

namespace ads::house {

class Tokens;

/// What the provider needs to put an ad on the screen.
struct Surroundings {
    shell::Context context;
    shell::BackKey& back_key;
    shell::ParentalGate& parental_gate;
};

/// Loads and shows one house ad after another. It tells the app of each step by a `TandrelAdsEvent`, and
/// the server of loads, displays and clicks.
class HouseInterstitial {
public:
    HouseInterstitial(Surroundings surroundings, const Tokens& tokens, const std::string& app_id);

    void load_creative(const Hook& hook);
    void show_creative();
    bool is_ready() const { return ready_.has_value(); }
    void cancel_request() { loader_.cancel(); }

    /// Switches the listener of `debug_close_creative`, in debug builds.
    void start(bool on);
    void destroy();

private:
    void on_loaded(const Creative& creative);
    void open_view(const Creative& creative, const LayoutTemplate& layout);
    void on_close(bool clicked);
    void remove_view();

    void notify(Status status, const Failure& failure = {});
    void notify_ad_server(Status status);
    void on_displayed();

    shell::Context context_;
    shell::BackKey& back_key_;
    shell::ParentalGate& parental_gate_;
    const Tokens& tokens_;
    shell::DebugLog debug_;
    std::string base_query_;
    CreativeLoader loader_;

    std::optional<Creative> ready_;  ///< From a whole load until the next show or load.
    engine::Owned<engine::Node> backdrop_;
    engine::Owned<CreativeView> view_;
    engine::Subscription debug_close_;
};

}  // namespace ads::house
