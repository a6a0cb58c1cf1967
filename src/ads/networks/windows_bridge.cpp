/*
 * Turns the commands of the bridge into engine events for the Windows host, and returns nothing to
 * the caller.
 */
#include "ads/networks/windows_bridge.hpp"

namespace ads {

void WindowsBridge::remove_banner() const { events_.send(removeAdMobBanner{}); }

void WindowsBridge::loadAdmob(const std::string& command, const std::string& mode) const {
    if (command == "destroy") {
        remove_banner();
    } else if (command == "show") {
        events_.send(unhideAdMobBanner{});
    } else if (command == "hide") {
        events_.send(hideAdMobBanner{});
    } else if (command != "on_pause" && command != "on_resume") {
        // Pause and resume are known words that send nothing. A misspelt command lands here and is
        // sent as an ad unit id.
        events_.send(showAdMobBanner{command, mode});
    }
}

void WindowsBridge::loadAdmobInterstitial(const std::string& ad_unit_id, const std::string& mode) const {
    events_.send(showAdMobInterstitial{ad_unit_id, mode});
}

}  // namespace ads
