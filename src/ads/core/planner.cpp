/*
 * Applies a settings document in a fixed order: timings, hooks and road maps, provider starts,
 * first preloads, and last the event that announces the core as initialized. Hooks that pass
 * keeps() feed both the provider records and the road maps, so the two agree on what may be
 * served.
 */
#include "ads/core/planner.hpp"

#include "ads/core/core_events.hpp"
#include "engine/data/json.hpp"

namespace ads {

Planner::Planner(Serving serving, const ProviderConfiguration& configuration, AdsUtils& utils,
                 Banners& banners)
    : serving_(serving), configuration_(configuration), utils_(utils), banners_(banners) {
    debug_("PROVIDERS:");
    debug_.print_r(configuration_);
}

void Planner::apply(const SettingsDocument& document) {
    Timings& timings = state_.timings;
    // Back to the default first, so that a value from an earlier document does not linger; the
    // app's own setting is applied last.
    timings.MIN_TIME_BETWEEN_ADS = Timings::default_time_between_ads;
    timings.set_min_time_between_ads(document.tba);
    timings.set_min_time_between_ads(settings_.time_between_ads);

    parse_settings(document);
    print_road_maps();
    banners_.show_banner_border();

    engine::Events& events = serving_.context.engine.events;
    responses_ = events.listen<ads_response>([this](const auto& event) { debug_.print_r(event.text); });

    if (settings_.ads_on() || state_.show_rewarded) {
        // Providers start a second apart. With three to start, at 0, 1 and 2 s, the stagger is 2 s
        // and each first preload waits that much longer, so none comes before the last start. This
        // has to precede schedule_first_preloads(), which uses the delays.
        const Seconds stagger = serving_.providers.init_providers();
        for (Seconds& delay : timings.PRELOAD_AFTER_TIME.values) delay += stagger;
    }
    serving_.gate.schedule_first_preloads();
    events.send(lib_ads_v2_event{"init", "initialized"});
}

void Planner::print_road_maps() const {
    if (!debug_.is_on()) return;
    engine::Json road_maps = engine::Json::object();
    for (const AdType type : ad_types) {
        const RoadMap& road_map = state_.road_map[type];
        if (!road_map.exists()) continue;

        engine::Json& printed = road_maps[to_text(type)];
        printed["counter"] = road_map.counter();
        if (road_map.listen_to) printed["listen_to"] = *road_map.listen_to;
        for (const Hook& hook : road_map.hooks()) printed["hooks"].push_back(describe(hook));
    }
    debug_.print_r(road_maps, "road_map");
}

void Planner::parse_settings(const SettingsDocument& document) {
    utils_.gdpr_request = state_.is_eu = document.eu;
    state_.hook_names = settings_.ads_on() ? document.hook_names : HookNames{};
    // Without hook names no interstitial could be asked for. This is set before the loop below
    // because keeps() reads it.
    state_.interstitials_disabled = state_.hook_names.empty();

    serving_.providers.clear();
    ByType<std::vector<Hook>> hooks;
    for (const ListedHook& listed : document.hooks) {
        if (!keeps(listed.hook)) continue;
        // Added before the type is looked up, so a provider whose unit has no ad type is still
        // started, though no road map holds the hook.
        serving_.providers.add(listed);
        if (const auto type = ad_type_of(listed.hook.ty)) hooks[*type].push_back(listed.hook);
    }
    // Each type is assigned, so one that the new document leaves out loses its old hooks too.
    for (const AdType type : ad_types) state_.road_map[type] = RoadMap(std::move(hooks[type]));
}

bool Planner::keeps(const Hook& hook) const {
    const auto type = ad_type_of(hook.ty);
    if (!configuration_.contains(hook.p)) return false;
    if (type == AdType::banner && state_.banners_disabled) return false;
    if (type == AdType::interstitial && state_.interstitials_disabled) return false;
    if (type == AdType::video && state_.rewarded_videos_disabled) return false;
    if (check_provider_disabled) return !check_provider_disabled(hook.p);
    // Reached only when the app has set no veto. With ads off, video hooks stay if rewarded ads
    // are on, and the rest are dropped.
    return settings_.ads_on() || (type == AdType::video && state_.show_rewarded);
}

}  // namespace ads
