/*
 * Fills in a provider library's operations with simulated ones. Interstitials and videos go to the
 * shared `SimulatedAds`, which holds their readiness and sends their events; the banner is drawn
 * and owned here, and reports its own show. Most operations are wrapped by `traced`, which writes
 * a debug line before the action runs.
 */
#include "ads/simulated/simulated_library.hpp"

#include "ads/ad_events.hpp"
#include "ads/simulated/simulated_ad.hpp"
#include "shell/ui/layout.hpp"

namespace ads {
namespace {

// Compared with a draw from 1 to 100, so 1 to 90 fill and 91 to 100 do not.
constexpr int fill_percent = 90;
constexpr engine::Size banner_size{320, 50};
constexpr engine::Colour banner_edge{0.25F, 0.25F, 0.25F};

}  // namespace

SimulatedLibrary::SimulatedLibrary(shell::Context context, SimulatedAds& ads, const AdsUtils& utils,
                                   shell::DebugLog debug, std::string provider)
    : context_(context), ads_(ads), utils_(utils), debug_(std::move(debug)), provider_(std::move(provider)) {
    using enum UnitType;

    // Written out because `traced` makes operations that take a hook, while this one takes init
    // parameters. The lambdas hold `this`, which stays valid because a library cannot be copied.
    init = [this](const InitParams&) {
        trace("init");
        log("init");
    };

    load_interstitial = traced("load_interstitial", [this] {
        ads_.preload(interstitial, context_.engine.random.between(1, 100) <= fill_percent, provider_);
    });
    show_interstitial = traced("show_interstitial", [this] { show(interstitial); });

    load_video = traced("load_video", [this] { ads_.preload(interstitial_video, true, provider_); });
    show_video = traced("show_video", [this] { show(interstitial_video); });

    load_rewarded_video =
        traced("load_rewarded_video", [this] { ads_.preload(rewarded_video, true, provider_); });
    show_rewarded_video = traced("show_rewarded_video", [this] { show(rewarded_video); });
    // Asks the shared readiness, so a preload through another simulated provider makes this one
    // ready as well.
    is_rewarded_video_ready = [this](const Hook&) {
        trace("is_rewarded_video_ready");
        return ads_.is_ready(rewarded_video);
    };

    load_banner = traced("load_banner", [this] { add_banner(); });
    // Hiding drops the banner just as destroying does, so the next load builds a new one and
    // reports it again.
    hide_banner = traced("hide_banner", [this] { banner_.reset(); });
    destroy_banner = traced("destroy_banner", [this] { banner_.reset(); });
}

// Does not create a banner: after a hide or a destroy it only writes the debug line.
void SimulatedLibrary::show_banner() {
    trace("show_banner");
    if (banner_) banner_->visible = true;
}

// `name` is kept as a view for as long as the operation lives, so callers must pass text that
// lasts, as the string literals above do.
ProviderLibrary::Operation SimulatedLibrary::traced(std::string_view name, std::function<void()> action) {
    return [this, name, action = std::move(action)](const Hook&) {
        trace(name);
        action();
    };
}

// On a device the call does nothing; only the simulator writes to the ads log.
void SimulatedLibrary::log(std::string action) const {
    if (context_.engine.system.is_simulator()) utils_.log({"ads_" + provider_, std::move(action)});
}

// The ad is put up, and its displayed event sent, before the log entry. Skippable videos are
// logged as interstitials.
void SimulatedLibrary::show(UnitType type) {
    ads_.show(type, provider_);
    log(type == UnitType::rewarded_video ? "rewarded_displayed" : "interstitial_displayed");
}

void SimulatedLibrary::add_banner() {
    if (banner_) return;

    const shell::Layout layout(context_);
    engine::Engine& engine = context_.engine;
    banner_ =
        own(engine.stage().add_at<engine::Rectangle>({layout.centre().x, layout.visible().top}, banner_size,
                                                     random_colour(engine.random).with_alpha(0.5F)));
    // The position is the middle of the visible top edge. Anchored by its top, the banner hangs
    // from there and covers the first 50 units below.
    banner_->anchor = engine::anchors::top;
    banner_->stroke = banner_edge;
    banner_->stroke_width = 1;
    // Sent inside the load call, once the banner is fully set up.
    engine.events.send(banner_event{{.action = Action::show, .success = true}});
}

}  // namespace ads
