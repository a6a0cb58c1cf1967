/*
 * Covers the screen in black and destroys itself on whichever comes first: the two-second timer, a
 * late enough touch, a closed interstitial or the end of a rewarded video.
 */
#include "ads/core/ad_loading_screen.hpp"

#include "ads/ad_events.hpp"
#include "engine/display/rectangle.hpp"

namespace ads {
namespace {

constexpr engine::Milliseconds closable_after = 500ms;
constexpr engine::Milliseconds lifetime = 2s;

}  // namespace

AdLoadingScreen::AdLoadingScreen(engine::Group& parent, shell::Context context)
    : ManagedObject(parent, context) {
    const engine::Screen& screen = context.engine.screen();
    set_position(screen.centre());
    add<engine::Rectangle>(screen.visible.size(), engine::black);

    timers["can_close"] = context.engine.timers.after(closable_after, [this] { can_close_ = true; });
    timers["close"] = context.engine.timers.after(lifetime, [this] { destroy(); });

    on_touch([this](const engine::Touch& touch) {
        // A touch in the first 500 ms closes nothing; a later one ends the screen before its timer
        // does.
        if (touch.began() && can_close_) destroy();
        return true;
    });
    listen<interstitialClose>([this](const auto&) { destroy(); });
    listen<rewarded_video_event>([this](const auto& event) {
        if (event.action == Action::playback_ended) destroy();
    });
}

}  // namespace ads
