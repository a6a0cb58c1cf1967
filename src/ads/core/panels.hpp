#pragma once

#include "ads/ad_events.hpp"
#include "ads/core/rerun.hpp"
#include "ads/core/serving.hpp"

namespace ads {

/// Walks the panel hooks until one fills, and shows that at once unless panels are to stay hidden.
class Panels {
public:
    explicit Panels(Serving serving);

    bool keep_panel_hidden = true;
    bool panel_disabled_on_next_show = false;

    void preload_panel(Step step = Step::stay);
    /// False when it is refused.
    bool show_panel(Asker asker = Asker::app);
    void hide_panel(Asker asker = Asker::app);

private:
    void on_panel_event(const panel_event& event);

    Serving serving_;
    RoadMap& road_map_ = serving_.state.road_map[AdType::panel];
    Rerun try_next_{[this] { preload_panel(Step::next); }};
    shell::DebugLog debug_ = core_log(serving_.context);
    engine::Subscription events_;
};

}  // namespace ads
