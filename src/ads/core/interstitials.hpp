#pragma once

#include <functional>
#include <string_view>

#include "ads/core/ad_audio.hpp"
#include "ads/core/full_screen.hpp"
#include "ads/core/interstitial_waterfall.hpp"
#include "ads/core/milestones.hpp"

namespace ads {

struct ShowOptions {
    bool force = false;  ///< Skips the show rule.
    bool disable_panel_next = false;
    Intent intent = Intent::show;
};

/// Answers the app's requests for an interstitial, and follows the ad until it closes.
class Interstitials {
public:
    Interstitials(Serving serving, InterstitialWaterfall& waterfall, ShowRule& rule, FullScreen& screen,
                  Milestones& milestones, const AdAudio& audio);

    double change_scene_max_counter;
    /// Hears each event after the core has dealt with it, in debug builds.
    std::function<void(const interstitial_event&)> on_interstitial_event_test;

    bool show_interstitial(std::string_view hook_name, ShowOptions options);
    bool check_will_show_interstitial(std::string_view hook_name, bool force);
    /// Only whether one is loaded: no hook name or show rule comes into it.
    bool is_interstitial_available() const;
    /// Shows an interstitial on every so many calls.
    bool change_scene(std::string_view hook_name);

private:
    bool is_hook_name_valid(std::string_view name) const { return state_.hook_names.contains(name); }
    bool accepts(std::string_view hook_name) const;
    void on_interstitial_event(const interstitial_event& event);
    void on_displayed(const AdEvent& event);
    void on_closed();

    Serving serving_;
    InterstitialWaterfall& waterfall_;
    ShowRule& rule_;
    FullScreen& screen_;
    Milestones& milestones_;
    const AdAudio& audio_;
    const CoreState& state_ = serving_.state;
    RoadMap& road_map_ = serving_.state.road_map[AdType::interstitial];
    shell::DebugLog debug_ = core_log(serving_.context);
    int change_scene_counter_ = 0;
    engine::Subscription events_;
};

}  // namespace ads
