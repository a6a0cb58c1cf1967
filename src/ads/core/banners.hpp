#pragma once

#include "ads/ad_events.hpp"
#include "ads/core/banner_border.hpp"
#include "ads/core/first_open_delay.hpp"
#include "ads/core/rerun.hpp"

namespace ads {

enum class Hiding { keep, destroy };

/// Walks the banner hooks until one fills. A provider loads and shows a banner in one step.
class Banners {
public:
    Banners(Serving serving, const shell::Session& session);

    bool keep_banner_hidden = false;
    bool destroy_banner_on_no_fill = false;
    bool tandrel_banner_disabled = true;  ///< Set again by every fill: the house banner gives way.

    bool are_enabled() const {
        return serving_.gate.ad_unit_enabled(AdType::banner) && !serving_.state.banners_disabled;
    }

    /// False when it is refused, or when the pass is over.
    bool show_banner(Step step = Step::stay, Asker asker = Asker::app);
    void hide_banner(Hiding hiding = Hiding::keep, Asker asker = Asker::app);
    void show_banner_border();

private:
    bool may_show(Asker asker);
    void on_banner_event(const banner_event& event);

    Serving serving_;
    RoadMap& road_map_ = serving_.state.road_map[AdType::banner];
    FirstOpenDelay first_open_;
    BannerBorder border_{serving_};
    Rerun try_next_{[this] { show_banner(Step::next, Asker::internal); }};
    shell::DebugLog debug_ = core_log(serving_.context);
    engine::Subscription events_;
};

}  // namespace ads
