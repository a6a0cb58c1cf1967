#pragma once

#include <optional>

#include "ads/core/ad_loading_screen.hpp"
#include "ads/core/banners.hpp"
#include "ads/core/panels.hpp"
#include "ads/core/show_rule.hpp"

namespace ads {

/// The screen, as interstitials and rewarded videos take it from the game and give it back.
class FullScreen {
public:
    FullScreen(Serving serving, Banners& banners, Panels& panels, ShowRule& rule)
        : serving_(serving), banners_(banners), panels_(panels), rule_(rule) {}

    /// The type of the ad that has been shown and has not closed yet.
    std::optional<AdType> fullscreen_adverisment_type() const { return type_; }

    /// Hides the banner and the panels.
    void make_room();
    void skip_next_panel(bool skip) { panels_.panel_disabled_on_next_show = skip; }

    /// Shows the current hook of a road map with a provider's operation, and counts it.
    void show(AdType type, const ProviderLibrary::Operation& operation);
    void on_ad_ended();
    void bring_banner_back() { serving_.gate.set_preload_timer(AdType::banner, Timings::banner_after_ad); }

    /// Acts only where the setting asks for the screen, unless it is forced.
    void show_ad_loading_screen(bool on, bool force = false);

private:
    Serving serving_;
    Banners& banners_;
    Panels& panels_;
    ShowRule& rule_;
    std::optional<AdType> type_;
    engine::Owned<AdLoadingScreen> ad_loading_screen_;
};

}  // namespace ads
