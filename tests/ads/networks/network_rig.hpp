#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/networks/frame/network_adapter.hpp"
#include "plugins/ad_networks/dispatcher.hpp"
#include "plugins/native_bridge.hpp"
#include "support/shell/services_rig.hpp"

namespace support {

/// A plugin, or one of the bridge's dispatchers, that writes its calls into the log and reports nothing.
struct FakeDispatcher final : plugins::Dispatcher {
    FakeDispatcher(engine::Log& log, std::string prefix) : log(log), prefix(std::move(prefix)) {}

    bool offers(std::string_view name) const override { return !lacks.contains(std::string(name)); }
    plugins::Value call(std::string_view name, const std::vector<plugins::Value>& arguments) override;

    engine::Log& log;
    std::string prefix;
    std::set<std::string> lacks;
    bool ready = true;  ///< The answer to every query.
    plugins::Listener listener;
};

struct FakeNetworkPlugins final : plugins::Plugins, plugins::NativeBridge {
    explicit FakeNetworkPlugins(engine::Log& log) : plugin(log, ""), bridge(log, "bridge.") {}

    plugins::Dispatcher* ad_network(std::string_view name) override {
        asked_for = name;
        return has_plugin ? &plugin : nullptr;
    }
    NativeBridge* native_bridge() override { return this; }
    plugins::Dispatcher* Admob() override { return &bridge; }
    plugins::Dispatcher* Chartboost() override { return &bridge; }
    plugins::Dispatcher* Fyber() override { return &bridge; }

    FakeDispatcher plugin;
    FakeDispatcher bridge;
    bool has_plugin = true;
    std::string asked_for;
};

/// A debug build on a phone, in test mode, with banners on; the user has consented and is not in the EU.
Launch network_launch(shell::Target target = shell::Target::play,
                      std::vector<shell::Override> overrides = {});

/// One network's adapter over a fake plugin.
class NetworkRig : public ServicesRig {
public:
    explicit NetworkRig(const Launch& launch = network_launch());
    NetworkRig(const NetworkRig&) = delete;
    NetworkRig& operator=(const NetworkRig&) = delete;
    ~NetworkRig();

    static inline const ads::Hook hook{.pid = "P", .sid = "S", .tid = "T"};
    static inline const ads::InitParams ids{.pid = "P", .sid = "S", .tid = "T", .sids = {"S", "S2"}};

    FakeNetworkPlugins native{log};
    ads::AdsUtils lib_ads_utils{context, analytics};
    plugins::NativeBridge* tandrelLib = nullptr;

    ads::NetworkAdapter& make(std::string_view key);

    /// Makes and starts it, and forgets what that did.
    ads::NetworkAdapter& start(std::string_view key);

    /// What happened since the last call, in order: each `plugin_call(argument, ...)`, `<analytics_action>`
    /// and
    /// `[ad_event action]`, a success marked "+". A secret stands between asterisks.
    std::string transcript();

    /// Whether the adapter has printed this since the last transcript.
    bool printed(std::string_view message) const;

private:
    template <class Event>
    void transcribe(std::string name);

    std::unique_ptr<ads::NetworkAdapter> adapter_;
    std::vector<engine::Subscription> listening_;
};

}  // namespace support
