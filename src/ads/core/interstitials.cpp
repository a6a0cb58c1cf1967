/*
 * Takes a request for an interstitial through a row of refusals (switches, gate, hook name, loaded
 * hook, show rule, started library) before the provider is asked to show. Checks and scene changes
 * go through the same path with other options. Events then come back through one listener, which
 * hands answers to the waterfall, counts displayed ads, and on closing restores the screen and
 * arranges the next load.
 */
#include "ads/core/interstitials.hpp"

namespace ads {

// The listener captures this. events_ is the last member declared, so it is set up after all that
// the handler uses and destroyed before it.
Interstitials::Interstitials(Serving serving, InterstitialWaterfall& waterfall, ShowRule& rule,
                             FullScreen& screen, Milestones& milestones, const AdAudio& audio)
    : change_scene_max_counter(serving.context.settings.change_scene_max_counter),
      serving_(serving),
      waterfall_(waterfall),
      rule_(rule),
      screen_(screen),
      milestones_(milestones),
      audio_(audio),
      events_(serving.listen<interstitial_event>(
          AdType::interstitial, [this](const auto& event) { on_interstitial_event(event); })) {}

// True means that the provider has a function for the hook's type, not that an ad has appeared.
// With Intent::check_only neither the screen nor the waterfall is touched.
bool Interstitials::show_interstitial(std::string_view hook_name, ShowOptions options) {
    if (!accepts(hook_name)) return false;

    const bool showing = options.intent == Intent::show;
    const Hook* const hook = road_map_.loaded();
    if (hook == nullptr) {
        // A real request that finds nothing loaded starts a load for the next one; a mere check
        // must not.
        if (showing) waterfall_.preload_interstitial();
        return false;
    }
    if (!options.force && !rule_.should_show_interstitial(*hook, options.intent)) return false;

    const ProviderLibrary* const library = serving_.providers.started(hook->p);
    if (library == nullptr) return false;
    const auto& show =
        hook->ty == UnitType::interstitial_video ? library->show_video : library->show_interstitial;

    if (showing) {
        screen_.make_room();
        screen_.skip_next_panel(options.disable_panel_next);
        if (show) screen_.show(AdType::interstitial, show);
    }
    return show != nullptr;
}

bool Interstitials::check_will_show_interstitial(std::string_view hook_name, bool force) {
    debug_("BEGIN check_will_show_interstitial()");
    const bool will_show = show_interstitial(hook_name, {.force = force, .intent = Intent::check_only});
    debug_("END check_will_show_interstitial() = {}", will_show);
    return will_show;
}

bool Interstitials::is_interstitial_available() const {
    return !state_.interstitials_disabled && serving_.gate.can_serve(AdType::interstitial) &&
           road_map_.loaded() != nullptr;
}

// Calls count only once the road map exists and the gate is open. With a maximum of 3, calls one
// and two return false and the third goes on. Any refusal after that leaves the counter where it
// is, so the next call tries again at once rather than after three more.
bool Interstitials::change_scene(std::string_view hook_name) {
    if (state_.interstitials_disabled) {
        debug_("change scene - interstitials disabled");
        return false;
    }
    if (!road_map_.exists() || !serving_.gate.can_serve(AdType::interstitial)) {
        debug_("change scene() - interstitals not ready");
        return false;
    }
    if (++change_scene_counter_ < change_scene_max_counter) return false;
    if (!is_hook_name_valid(hook_name)) {
        debug_("change scene() - bad hook name: {}", hook_name);
        return false;
    }

    const Hook* const hook = road_map_.current();
    if (hook == nullptr) {
        waterfall_.preload_interstitial();
        return false;
    }
    if (!rule_.should_show_interstitial(*hook, Intent::show)) return false;
    change_scene_counter_ = 0;
    // The rule has just been asked above, so force keeps show_interstitial() from asking it a
    // second time.
    show_interstitial(hook_name, {.force = true});
    return true;
}

bool Interstitials::accepts(std::string_view hook_name) const {
    if (state_.interstitials_disabled) {
        debug_("show_interstitial - interstitials disabled");
        return false;
    }
    if (!serving_.gate.can_serve(AdType::interstitial)) return false;
    if (!is_hook_name_valid(hook_name)) {
        debug_("show_interstitial() - bad hook name: {}", hook_name);
        return false;
    }
    if (!road_map_.exists()) debug_("no interstitial road_map");
    return road_map_.exists();
}

void Interstitials::on_interstitial_event(const interstitial_event& event) {
    switch (event.action) {
        case Action::preload: waterfall_.on_preload(event); break;
        case Action::displayed: on_displayed(event); break;
        case Action::closed: on_closed(); break;
        default: break;
    }
    // An empty std::function throws when called, so the callback is tested first.
    if (debug_.is_on() && on_interstitial_event_test) on_interstitial_event_test(event);
}

void Interstitials::on_displayed(const AdEvent& event) {
    milestones_.log_ads_displayed(event);
    // House ads stop here: counting one as a network ad would bring the next house turn forward.
    if (event.provider == house_provider) return;
    waterfall_.on_network_ad_displayed();
    audio_.on_ios_ads_event(false);
}

// The screen is put back and the next load arranged before the app hears interstitialClose, so its
// handlers find that work done.
void Interstitials::on_closed() {
    screen_.on_ad_ended();
    screen_.bring_banner_back();
    waterfall_.preload_soon();
    serving_.context.engine.events.send(interstitialClose{});
    audio_.on_ios_ads_event(true);
}

}  // namespace ads
