/*
 * Puts the shared behaviour around what each network offers. On the way out, an operation prints
 * its name, checks its condition, logs its action and then runs the network's body. On the way
 * back, `listen` filters plugin events by name, `on_adsRequest` checks the provider, and
 * `translate` turns type and status into an analytics action and perhaps an ad event, which `send`
 * issues in the network's name. The `initialized` flag ties the two together, since the offered
 * starts set it and `init` does nothing further once it is set.
 */
#include "ads/networks/frame/network_adapter.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "ads/networks/frame/network_panel.hpp"
#include "engine/data/json.hpp"
#include "plugins/plugins.hpp"

namespace ads {
namespace {

using plugins::NetworkEvent;

// An empty `logged` means that the operation has no analytics action, as with `show_banner`; `log`
// skips empty actions.
struct Step {
    ProviderLibrary::Operation NetworkAdapter::* operation;
    std::string_view name;
    std::string_view logged;
};

// An operation must have a row here before a network can offer it. The size has to grow with the
// rows: too small does not compile, and too large leaves a null member pointer for `step_of` to
// follow.
constexpr std::array<Step, 13> steps{{
    {&NetworkAdapter::load_interstitial, "load_interstitial", "interstitial_load"},
    {&NetworkAdapter::show_interstitial, "show_interstitial", "interstitial_show"},
    {&NetworkAdapter::load_video, "load_video", "video_load"},
    {&NetworkAdapter::show_video, "show_video", "video_show"},
    {&NetworkAdapter::load_rewarded_video, "load_rewarded_video", "rewarded_load"},
    {&NetworkAdapter::show_rewarded_video, "show_rewarded_video", "rewarded_show"},
    {&NetworkAdapter::is_rewarded_video_ready_check_async, "is_rewarded_video_ready_check_async"},
    {&NetworkAdapter::load_banner, "load_banner", "banner_load"},
    {&NetworkAdapter::show_banner, "show_banner"},
    {&NetworkAdapter::hide_banner, "hide_banner"},
    {&NetworkAdapter::destroy_banner, "destroy_banner"},
    {&NetworkAdapter::load_native_ad, "load_native_ad", "native_ad_load"},
    {&NetworkAdapter::show_native_ad, "show_native_ad"},
}};

const Step& step_of(const NetworkAdapter& adapter, const ProviderLibrary::Operation& operation) {
    for (const Step& step : steps) {
        // Operations are told apart by address, so the reference must be to a member of this very
        // adapter, not to a copy.
        if (&(adapter.*step.operation) == &operation) return step;
    }
    throw std::logic_error("no network offers such an operation");
}

std::string debug_tag(std::string_view key) {
    std::string tag = "LIB_ADS_";
    // "appodeal" becomes "LIB_ADS_APPODEAL".
    for (const char letter : key) tag += static_cast<char>(std::toupper(letter));
    return tag;
}

engine::Json to_record(const NetworkEvent& event) {
    engine::Json record{
        {"name", event.name}, {"provider", event.provider}, {"type", event.type}, {"status", event.status}};
    if (event.info) record["info"] = *event.info;
    return record;
}

}  // namespace

// `network_` keeps views of the key, event name and title, so their text has to outlive the
// adapter, as string literals do.
NetworkAdapter::NetworkAdapter(const NetworkServices& services, Network network)
    : services_(services), debug_(services.context, debug_tag(network.key)), network_(std::move(network)) {}

engine::Group& NetworkAdapter::test(float x, float y) {
    auto& panel =
        services_.context.engine.stage().add_at<NetworkPanel>({x, y}, services_.context, *this, debug_);
    fill(panel);
    return panel;
}

plugins::Dispatcher* NetworkAdapter::load_plugin(std::string_view name, Platforms platforms) const {
    const bool serves_itunes =
        platforms == Platforms::itunes_and_android && settings_.targetPlatform == shell::Target::itunes;
    // On itunes without `use_android_plugins`, a plugin for both platforms is loaded and an
    // Android-only one gives null. Without `orvaneEnterprise` both give null.
    const bool wanted = settings_.orvaneEnterprise && (serves_itunes || utils_.use_android_plugins);
    return wanted ? services_.plugins.ad_network(name) : nullptr;
}

void NetworkAdapter::offer_init(Start start_plugin) {
    offer_own_init([this, start_plugin = std::move(start_plugin)](const InitParams& params) {
        log("init");
        // Set before the plugin starts, so an `init` called from within `start_plugin` only
        // prints.
        initialized = true;
        start_plugin(params);
        listen();
    });
}

void NetworkAdapter::offer_init_awaiting_pid(Start start_plugin) {
    offer_own_init([this, start_plugin = std::move(start_plugin)](const InitParams& params) {
        log("init");
        // Leaving before the flag is set is what keeps the next `init` open; each such attempt
        // logs "init" again.
        if (!params.pid) return;
        initialized = true;
        start_plugin(params);
        listen();
    });
}

void NetworkAdapter::offer_init_with_both_ids(Start start_plugin) {
    offer_own_init([this, start_plugin = std::move(start_plugin)](const InitParams& params) {
        initialized = true;
        if (params.pid && params.sid) {
            log("init");
            start_plugin(params);
        }
        // Listening does not depend on the ids, so events are heard even when the plugin was not
        // started.
        listen();
    });
}

void NetworkAdapter::offer_own_init(Start start) {
    init = [this, start = std::move(start)](const InitParams& params) {
        debug_("init");
        if (!initialized) start(params);
    };
}

void NetworkAdapter::set_operation(Operation& operation, Manner manner, Operation body) {
    const Step& step = step_of(*this, operation);
    // Holding `step` by reference is sound because the table has static lifetime. The condition
    // comes after the print and before the log, so a refused call leaves a debug line but no
    // analytics action.
    operation = [this, &step, manner = std::move(manner), body = std::move(body)](const Hook& hook) {
        debug_("{}", manner.prints.value_or(step.name));
        if (manner.only_if && !manner.only_if(hook)) return;
        log(manner.logs.value_or(step.logged));
        body(hook);
    };
}

void NetworkAdapter::set_readiness(Entry entry, std::function<bool(const Hook&)> query) {
    is_rewarded_video_ready = [this, entry, query = std::move(query)](const Hook& hook) {
        if (entry == Entry::announced) debug_("is_rewarded_video_ready");
        const bool ready = query(hook);
        debug_("is_rewarded_video_ready: {}", ready);
        return ready;
    };
}

void NetworkAdapter::offer_system_events(std::function<void(engine::SystemEvent::Type)> react) {
    onSystemEvent = [this, react = std::move(react)](const engine::SystemEvent& event) {
        debug_("{}", to_text(event.type));
        if (react) react(event.type);
    };
}

bool NetworkAdapter::claim_rewarded_video(const Hook& hook) {
    // A video that is not ready leaves the preloaded flag as it was.
    if (!is_rewarded_video_ready(hook)) return false;
    rewarded_video_preloaded = false;
    return true;
}

void NetworkAdapter::hear_video_readiness(bool loaded) {
    debug_("is_rewarded_video_ready_check_native: {}", loaded);
    rewarded_video_preloaded = loaded;
}

void NetworkAdapter::log(std::string_view action) const {
    // For the key "applovin" the category is "ads_applovin".
    if (!action.empty()) utils_.log({.category = "ads_" + std::string(key()), .action = std::string(action)});
}

void NetworkAdapter::print_list(const std::vector<std::string>& list, std::string_view title) const {
    debug_.print_r(list, title);
}

void NetworkAdapter::listen() {
    listening_ = services_.context.engine.events.listen<NetworkEvent>([this](const NetworkEvent& event) {
        // `NetworkEvent` is one type for different networks, so the name decides whether an event
        // belongs here.
        if (event.name == network_.event_name) on_adsRequest(event);
    });
}

void NetworkAdapter::on_adsRequest(const NetworkEvent& event) {
    debug_.print_r(to_record(event), network_.dump_title);
    // An event from another provider has been printed by now, but goes no further unless the
    // network turns this check off.
    if (network_.checks_provider && event.provider != key()) return;
    notice(event);
    translate(event);
}

void NetworkAdapter::translate(const NetworkEvent& event, std::optional<std::string> data) {
    const StatusTable::Row* const row = network_.statuses.find(event.type, event.status);
    // An unknown pair of type and status is dropped without an analytics action.
    if (row == nullptr) return;
    log(row->logged);
    if (!row->outcome) return;

    const Outcome& outcome = *row->outcome;
    // Updated before the event is sent, so whoever handles it can already read the new flag.
    if (event.type == ad_type::rewardedVideo && outcome.action == Action::preload) {
        rewarded_video_preloaded = outcome.success;
    }
    // The whole plugin event goes along as JSON in `_event`, even when the outcome holds back
    // `info`; `data` is kept only for the end of a playback.
    send(event.type, {.action = outcome.action,
                      .success = outcome.success,
                      .info = outcome.passes_info ? event.info : std::nullopt,
                      ._event = engine::json::encode(to_record(event)),
                      .data = outcome.action == Action::playback_ended ? std::move(data) : std::nullopt});
}

void NetworkAdapter::send(std::string_view type, AdEvent event) const {
    // Overwrites whatever provider the caller may have set.
    event.provider = key();
    engine::Events& events = services_.context.engine.events;
    // The types lead to different event classes, and a type that matches none of these is sent
    // nowhere.
    if (type == ad_type::interstitial) events.send(interstitial_event{event});
    if (type == ad_type::rewardedVideo) events.send(video_event{event});
    if (type == ad_type::banner) events.send(banner_event{event});
    if (type == ad_type::panelView) events.send(panel_event{event});
    if (type == ad_type::native_ad) events.send(native_ad_event{event});
}

}  // namespace ads
