#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_utils.hpp"
#include "ads/networks/frame/banner.hpp"
#include "ads/networks/frame/network_services.hpp"
#include "ads/networks/frame/status_table.hpp"
#include "ads/provider_library.hpp"
#include "shell/debug/debug_log.hpp"

namespace plugins {
class Dispatcher;
}

namespace ads {

class NetworkPanel;

struct native_ad_event : AdEvent {};

/// A network, as far as it can be put as data.
struct Network {
    std::string_view key;
    std::string_view event_name;  ///< Of its plugin's `NetworkEvent`.
    std::string_view dump_title;  ///< Heads each such event in the debug log.
    StatusTable statuses = standard_statuses();
    bool checks_provider = true;
};

inline bool has_pid(const Hook& hook) { return hook.pid.has_value(); }
inline bool has_sid(const Hook& hook) { return hook.sid.has_value(); }
inline bool has_pid_and_sid(const Hook& hook) { return hook.pid && hook.sid; }

/// The frame that all networks share: the debug lines and analytics actions around each operation, the
/// start once per run, and the way back from a plugin's status to an ad event.
///
/// A network's constructor offers the operations that it has, and says what each asks of the plugin.
class NetworkAdapter : public ProviderLibrary {
public:
    // What some networks offer beyond the core's needs.
    Operation show_banner;
    Operation load_native_ad;
    Operation show_native_ad;
    Operation is_rewarded_video_ready_check_async;

    bool initialized = false;
    bool rewarded_video_preloaded = false;  ///< As last heard. Few networks go by it.

    std::string_view key() const { return network_.key; }

    /// Puts up the network's developer panel, its top left corner at `x`, `y`.
    engine::Group& test(float x, float y);

protected:
    /// Where a network has a plugin.
    enum class Platforms { itunes_and_android, android };

    /// Where an operation departs from the rule: it prints its name, logs its analytics action and runs.
    struct Manner {
        std::function<bool(const Hook&)> only_if;  ///< Otherwise not even the action is logged.
        std::optional<std::string_view> logs;
        std::optional<std::string_view> prints;
    };

    /// Whether the readiness query prints its name before it prints its answer.
    enum class Entry { silent, announced };

    using Start = std::function<void(const InitParams&)>;

    NetworkAdapter(const NetworkServices& services, Network network);

    /// Null where this build has no such plugin.
    plugins::Dispatcher* load_plugin(std::string_view name,
                                     Platforms platforms = Platforms::itunes_and_android) const;

    /// The first `init` logs "init", sets `initialized`, runs `start_plugin` and listens.
    void offer_init(Start start_plugin);

    /// The same, but without a `pid` it only logs, and the next `init` tries again.
    void offer_init_awaiting_pid(Start start_plugin);

    /// The same, but without a `pid` and a `sid` it neither logs nor starts the plugin, then or later.
    void offer_init_with_both_ids(Start start_plugin);

    /// Until `initialized` is set, `init` runs `start`, and those four steps are up to it.
    void offer_own_init(Start start);

    /// A body takes the hook, or nothing.
    void offer(Operation& operation, auto body) { offer(operation, {}, std::move(body)); }
    void offer(Operation& operation, Manner manner, auto body) {
        set_operation(operation, std::move(manner), taking_hook(std::move(body)));
    }
    void offer_readiness(Entry entry, auto query) { set_readiness(entry, taking_hook(std::move(query))); }

    /// `onSystemEvent` prints the event's type, and then runs `react` if there is one.
    void offer_system_events(std::function<void(engine::SystemEvent::Type)> react = {});

    /// Asks `is_rewarded_video_ready` before a show, which uses the video up.
    bool claim_rewarded_video(const Hook& hook);

    /// Takes the native side's answer to `is_rewarded_video_ready_check_async`.
    void hear_video_readiness(bool loaded);

    /// For a call that not every version of a plugin has.
    void call_or_print(const auto& call, std::string_view line, const auto&... arguments) const {
        if (call) {
            call(arguments...);
        } else {
            debug_("{}", line);
        }
    }

    /// Banners of a plugin that may lack them, loaded by the hook's id `id`. A call that it lacks says so.
    void offer_banners_if_implemented(const auto& plugin, std::optional<std::string> Hook::* id) {
        const Manner with_id{.only_if = [id](const Hook& hook) { return (hook.*id).has_value(); }};
        offer(load_banner, with_id, [this, &plugin, id](const Hook& hook) {
            call_or_print(plugin.load_banner, "load_banner not implemented", hook.*id,
                          banner_alignment(hook));
        });
        offer(show_banner,
              [this, &plugin] { call_or_print(plugin.show_banner, "show_banner not implemented"); });
        offer(hide_banner,
              [this, &plugin] { call_or_print(plugin.hide_banner, "hide_banner not implemented"); });
    }

    void log(std::string_view action) const;
    void print_list(const std::vector<std::string>& list, std::string_view title) const;

    void listen();

    /// Hears each of the plugin's events before it is translated.
    virtual void notice(const plugins::NetworkEvent& /*event*/) {}
    void translate(const plugins::NetworkEvent& event, std::optional<std::string> data = {});

    /// Sends the kind of ad event that goes with a type of ad, in this network's name.
    void send(std::string_view type, AdEvent event) const;

    virtual void fill(NetworkPanel& panel) = 0;

    const NetworkServices services_;
    const shell::Settings& settings_ = services_.context.settings;
    const AdsUtils& utils_ = services_.lib_ads_utils;
    const shell::DebugLog debug_;

private:
    template <class Body>
    static auto taking_hook(Body body) {
        if constexpr (std::invocable<Body>) {
            return [body = std::move(body)](const Hook& /*hook*/) { return body(); };
        } else {
            return body;
        }
    }

    void set_operation(Operation& operation, Manner manner, Operation body);
    void set_readiness(Entry entry, std::function<bool(const Hook&)> query);
    void on_adsRequest(const plugins::NetworkEvent& event);

    Network network_;
    engine::Subscription listening_;
};

}  // namespace ads
