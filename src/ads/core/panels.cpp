/*
 * Walks the panel hooks: preload_panel() asks one provider, the answer arrives as a panel event,
 * and a failure moves to the next hook while a fill is shown. keep_panel_hidden carries the app's
 * wish between calls, so a panel that fills while hidden waits for the app to ask.
 */
#include "ads/core/panels.hpp"

namespace ads {

Panels::Panels(Serving serving)
    : serving_(serving),
      events_(
          serving.listen<panel_event>(AdType::panel, [this](const auto& event) { on_panel_event(event); })) {}

void Panels::preload_panel(Step step) {
    if (!serving_.can_walk(AdType::panel)) return;
    if (!road_map_.move_on(step == Step::next)) {
        debug_("stop load panel loop at counter: {}", road_map_.next_position());
        return;
    }
    serving_.ask_current(AdType::panel, &ProviderLibrary::load_panel, [this] { try_next_(); });
}

bool Panels::show_panel(Asker asker) {
    // Only the app's own call lifts the hiding; the internal call after a fill respects it.
    if (asker == Asker::app) keep_panel_hidden = false;
    if (keep_panel_hidden) return false;
    // The exchange clears the flag as it reads it, so just one show is refused.
    if (std::exchange(panel_disabled_on_next_show, false)) {
        debug_("show_panel() - panel_disabled_on_next_show");
        return false;
    }
    if (!serving_.gate.can_serve(AdType::panel)) return false;

    const Hook* const hook = road_map_.loaded();
    const ProviderLibrary* const library = hook != nullptr ? serving_.providers.started(hook->p) : nullptr;
    // With nothing loaded, or a library not started, the search moves on, and the caller still
    // gets true because the request was not refused.
    if (library == nullptr) {
        try_next_();
    } else if (library->show_panel) {
        library->show_panel(*hook);
    }
    return true;
}

void Panels::hide_panel(Asker asker) {
    if (asker == Asker::app) keep_panel_hidden = true;
    // Goes through all the hooks, not just the loaded one, since an earlier hook's panel may still
    // be up.
    for (const Hook& hook : road_map_.hooks()) {
        const ProviderLibrary* const library = serving_.providers.library(hook.p);
        if (library != nullptr && library->hide_panel) library->hide_panel(hook);
    }
}

void Panels::on_panel_event(const panel_event& event) {
    if (event.action != Action::preload || road_map_.counter() == RoadMap::none) return;
    road_map_.record_answer(event.success, serving_.now());
    if (event.success) {
        road_map_.end_pass();
        show_panel(Asker::internal);
    } else {
        try_next_();
    }
}

}  // namespace ads
