/*
 * Keeps a timer for each kind of ad in a map and calls the alarm when one runs out; erasing the
 * entry cancels the timer.
 */
#include "ads/networks/load_watchdog.hpp"

namespace ads {

void LoadWatchdog::set_loaded_check_timer(bool on, const std::optional<std::string>& kind,
                                          const std::optional<std::string>& sid) {
    if (!kind) {
        // Without a kind, only `on == false` has an effect: it ends every watch.
        on ? debug_("timer name not specified") : cancel_all();
        return;
    }
    // Ends the old watch first, so a repeated load gets the full delay again.
    if (watches_.erase(*kind) > 0) debug_("cancel timer {}", *kind);
    if (on && sid) start(*kind, *sid);
}

void LoadWatchdog::start(const std::string& kind, const std::string& sid) {
    debug_("start timer {} {}", kind, sid);
    watches_[kind] = timers_.after(delay_, [this, kind, sid] {
        debug_("execute timer {} {}", kind, sid);
        alarm_(kind, sid);
    });
}

void LoadWatchdog::cancel_all() {
    debug_("cancel all check timers");
    for (const auto& [kind, timer] : watches_) debug_("cancel timer {}", kind);
    watches_.clear();
}

}  // namespace ads
