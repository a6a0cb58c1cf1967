/*
 * Takes the screen for a full-screen ad and gives it back. A show notes the ad's type and counts
 * it in the road map; when the ad ends, the type is cleared and the rule's wait starts.
 */
#include "ads/core/full_screen.hpp"

namespace ads {

void FullScreen::make_room() {
    banners_.hide_banner(Hiding::keep, Asker::internal);
    panels_.hide_panel(Asker::internal);
}

void FullScreen::show(AdType type, const ProviderLibrary::Operation& operation) {
    show_ad_loading_screen(true);
    type_ = type;

    RoadMap& road_map = serving_.state.road_map[type];
    // Taken before the operation runs, so the show is counted for the hook that was used even if
    // the map moves on meanwhile.
    const RoadMap::Position position = road_map.counter();
    operation(*road_map.at(position));
    road_map.record_show(position);
}

void FullScreen::on_ad_ended() {
    type_.reset();
    rule_.start_wait();
}

void FullScreen::show_ad_loading_screen(bool on, bool force) {
    const shell::Context context = serving_.context;
    if (!context.settings.show_ad_loading_screen && !force) {
        core_log(context)("ad_loading_screen disabled");
        return;
    }
    // The old screen goes first, so two never stand at once.
    ad_loading_screen_.reset();
    if (on) ad_loading_screen_ = own(context.engine.stage().add<AdLoadingScreen>(context));
}

}  // namespace ads
