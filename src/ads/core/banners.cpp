/*
 * Serves banners by walking a road map of hooks. A show asks the provider of the current hook to
 * load, and the answer comes back as a banner event, which ends the pass on a fill or else
 * triggers a try at the next hook. When the map will not move on, the walk stops and the preload
 * timer is set to the restart delay. While the flag for keeping the banner hidden is set, internal
 * shows are refused.
 */
#include "ads/core/banners.hpp"

namespace ads {
namespace {

constexpr Seconds first_preload_after_fill = 5s;

}  // namespace

Banners::Banners(Serving serving, const shell::Session& session)
    : serving_(serving),
      first_open_(serving.context, session, "banner"),
      events_(serving.listen<banner_event>(AdType::banner,
                                           [this](const auto& event) { on_banner_event(event); })) {}

bool Banners::show_banner(Step step, Asker asker) {
    if (!may_show(asker)) return false;
    show_banner_border();
    if (!serving_.gate.can_serve(AdType::banner)) return false;

    if (!road_map_.move_on(step == Step::next)) {
        debug_("stop show banner loop at counter: {}", road_map_.next_position());
        serving_.gate.set_preload_timer(AdType::banner, serving_.state.timings.LOOP_RESTART_DELAY);
        return false;
    }
    serving_.ask_current(AdType::banner, &ProviderLibrary::load_banner, [this] { try_next_(); });
    return true;
}

void Banners::hide_banner(Hiding hiding, Asker asker) {
    // An internal hide, such as making room for a full-screen ad, does not set the flag, so
    // internal shows may follow it.
    if (asker == Asker::app) keep_banner_hidden = true;

    const bool destroy = hiding == Hiding::destroy;
    for (const Hook& hook : road_map_.hooks()) {
        const ProviderLibrary* const library = serving_.providers.library(hook.p);
        if (library == nullptr) continue;
        // A library without a destroy operation is asked to hide instead.
        const auto& hide =
            destroy && library->destroy_banner ? library->destroy_banner : library->hide_banner;
        if (hide) hide(hook);
    }
    destroy ? border_.remove() : border_.hide();
}

void Banners::show_banner_border() {
    if (road_map_.exists() && !keep_banner_hidden) border_.show(road_map_.hooks().front());
}

bool Banners::may_show(Asker asker) {
    if (!are_enabled()) {
        debug_("show_banner() - banners disabled");
        return false;
    }
    if (!first_open_.has_passed(serving_.context.settings.fo_delay_banner)) return false;
    // Reached only once the checks above have passed, so an app call that they refuse leaves the
    // flag as it was.
    if (asker == Asker::app) keep_banner_hidden = false;
    return !keep_banner_hidden;
}

void Banners::on_banner_event(const banner_event& event) {
    // Only the answer to a show drives the walk.
    if (event.action != Action::show) return;
    road_map_.record_answer(event.success, serving_.now());
    serving_.gate.set_preload_timer(AdType::banner);

    if (event.success) {
        road_map_.end_pass();
        tandrel_banner_disabled = true;
        serving_.state.timings.PRELOAD_AFTER_TIME[AdType::banner] = first_preload_after_fill;
    } else {
        if (destroy_banner_on_no_fill) hide_banner(Hiding::destroy);
        try_next_();
    }
}

}  // namespace ads
