/*
 * Forwards a command to the network's dispatcher, looked up anew on each call, and gives an empty
 * value if there is none.
 */
#include "ads/networks/frame/bridge_route.hpp"

namespace ads {

BridgeRoute::BridgeRoute(const NetworkServices& services, const shell::DebugLog& debug, Entrance entrance)
    : tandrelLib_(services.tandrelLib),
      debug_(debug),
      entrance_(entrance),
      lib_tandrel_win_(services.context.engine.events) {
    // The member is a reference, so this redirects the services' own pointer to a bridge that
    // lives inside this route.
    if (services.context.settings.targetPlatform == shell::Target::windows) tandrelLib_ = &lib_tandrel_win_;
}

plugins::Value BridgeRoute::call(std::string_view command, const std::vector<plugins::Value>& arguments) {
    if (Dispatcher* const dispatcher = (tandrelLib_->*entrance_)())
        return dispatcher->call(command, arguments);
    debug_("the bridge has no dispatcher for {}", command);
    return {};
}

}  // namespace ads
