#include "host/plugins/ad_networks/bridge_stand_in.hpp"

#include "engine/data/json.hpp"
#include "engine/engine.hpp"

namespace host {
namespace {

NetworkStandIn dispatcher(StandIn::Context context, const std::string& name, const std::string& provider,
                          Conducts& conducts) {
    // The context is a copy, so the longer name stays with this dispatcher.
    context.name += '.' + name;
    // The three keys used below are all in the dialect table. A provider without a conduct gets a
    // default one entered here.
    return {std::move(context), *dialect_named(provider), conducts[provider]};
}

}  // namespace

BridgeStandIn::BridgeStandIn(const Context& context, Conducts& conducts)
    : StandIn(context),
      admob_(dispatcher(context, "Admob", "admob", conducts)),
      chartboost_(dispatcher(context, "Chartboost", "chartboost", conducts)),
      fyber_(dispatcher(context, "Fyber", "fyber", conducts)) {}

std::optional<std::string> BridgeStandIn::Packages(std::string_view command) {
    record("Packages", command);
    // Any other command is recorded too, but gets no value.
    if (command != "get") return {};
    return engine().system.info().bundle_id + ";invalid.system.browser;invalid.system.camera";
}

}  // namespace host
