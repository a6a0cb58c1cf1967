/*
 * Turns an ad plugin's calls, which arrive by name, into timers, cards and reports. call()
 * journals each one, finds its verb and ad type in ad_calls and loads, asks about or shows such an
 * ad; other names go to configure(). load() marks an ad as loaded when its timer fires, show()
 * spends it and puts up a card, and finish() reports the end. These steps share the Ad kept for
 * the type in ads_. Reports go to the listener if start() was given one, otherwise out as engine
 * events.
 */
#include "host/plugins/ad_networks/network_stand_in.hpp"

#include <algorithm>
#include <array>

#include "engine/data/json.hpp"
#include "engine/engine.hpp"
#include "host/overlay/overlay.hpp"
#include "plugins/ad_networks/ironsource.hpp"

namespace host {
namespace {

using engine::Json;
using plugins::Value;
using namespace plugins::ad_type;

constexpr engine::Milliseconds load_time = 500ms;
constexpr engine::Milliseconds show_time = 3s;
constexpr double revenue_per_ad = 0.0125;

enum class Verb { load, ask, show };

struct AdCall {
    std::string_view name;
    Verb verb;
    std::string_view type;
};

// Names that differ between plugins meet here in one verb and type: "is_video_ready" and
// "isVideoLoaded" both ask about a rewarded video.
constexpr std::array<AdCall, 19> ad_calls{{
    {"load", Verb::load, interstitial},
    {"load_interstitial", Verb::load, interstitial},
    {"load_skippable_video", Verb::load, interstitial},
    {"load_video", Verb::load, rewardedVideo},
    {"load_banner", Verb::load, banner},
    {"create_banner", Verb::load, banner},
    {"load_native_ad", Verb::load, native_ad},

    {"isLoaded", Verb::ask, interstitial},
    {"is_interstitial_loaded", Verb::ask, interstitial},
    {"is_interstitial_ready", Verb::ask, interstitial},
    {"is_skippable_video_loaded", Verb::ask, interstitial},
    {"isVideoLoaded", Verb::ask, rewardedVideo},
    {"is_video_loaded", Verb::ask, rewardedVideo},
    {"is_video_ready", Verb::ask, rewardedVideo},

    {"show", Verb::show, interstitial},
    {"show_interstitial", Verb::show, interstitial},
    {"show_skippable_video", Verb::show, interstitial},
    {"show_video", Verb::show, rewardedVideo},
    {"show_native_ad", Verb::show, native_ad},
}};

constexpr std::array self_fetched_types{interstitial, rewardedVideo, banner};

// Finds an argument by its kind and not by its place; null if there is none. The pointer leads
// into the arguments, so it must not outlive them.
template <class T>
const T* first_of_type(const std::vector<Value>& arguments) {
    for (const Value& argument : arguments) {
        if (const T* const found = std::get_if<T>(&argument)) return found;
    }
    return nullptr;
}

/// A plugin that fetches its ads by itself is told their type in words.
std::string_view type_meant(const AdCall& call, const std::vector<Value>& arguments) {
    const auto* const word = first_of_type<plugins::Text>(arguments);
    if (word == nullptr || (call.name != "isLoaded" && call.name != "show")) return call.type;
    // Returns the constant and not the caller's text, because the view becomes a key of ads_ and
    // is captured by timers. An unknown word falls back to the table: "show" with some other text
    // still means an interstitial.
    const auto* const type = std::ranges::find(self_fetched_types, *word);
    return type != self_fetched_types.end() ? *type : call.type;
}

/// Puts an argument as the journal has it.
struct Transcriber {
    std::function<std::string(std::string_view)> mask;

    Json operator()(plugins::Nothing /*nothing*/) const { return nullptr; }
    Json operator()(const plugins::Secret& secret) const { return mask(secret.text); }
    Json operator()(const plugins::Answer& /*answer*/) const { return "callback"; }
    Json operator()(const plugins::Listener& /*listener*/) const { return "listener"; }
    Json operator()(const auto& plain) const { return plain; }

    Json operator()(const plugins::Options& options) const {
        Json record = Json::object();
        // Each value goes through this same visitor, so a Secret within options is masked and
        // nested options are followed down.
        for (const auto& [key, value] : options) record[key] = std::visit(*this, value);
        return record;
    }
};

}  // namespace

Value NetworkStandIn::call(std::string_view name, const Arguments& arguments) {
    journal(name, arguments);
    const auto* const ad_call = std::ranges::find(ad_calls, name, &AdCall::name);
    if (ad_call == ad_calls.end()) return configure(name, arguments);

    const std::string_view type = type_meant(*ad_call, arguments);
    switch (ad_call->verb) {
        case Verb::load: load(type); break;
        case Verb::ask: return tell_loaded(type, arguments);
        case Verb::show: show(type); break;
    }
    return {};
}

void NetworkStandIn::journal(std::string_view name, const Arguments& arguments) const {
    const Transcriber transcriber{[this](std::string_view text) { return secret(text); }};
    Json list = Json::array();
    for (const Value& argument : arguments) list.push_back(std::visit(transcriber, argument));
    record(name, list);
}

Value NetworkStandIn::configure(std::string_view name, const Arguments& arguments) {
    // The part after the first underscore: "set_user_id" gives "user_id". Without one, npos + 1
    // wraps to 0 and the whole name stands, as for "init".
    const std::string property(name.substr(name.find('_') + 1));
    if (name == "init") start(arguments);
    if (name == "enable_impression_listener") reports_impressions_ = true;
    if (name == "get_banner_info") return plugins::Text(ads_[banner].loaded ? "loaded" : "no banner");
    if (name.starts_with("set_") && !arguments.empty()) properties_[property] = arguments.front();
    return name.starts_with("get_") ? properties_[property] : Value();
}

void NetworkStandIn::start(const Arguments& arguments) {
    // The callback looks at listener_ when it fires, so the report can reach the listener that is
    // stored below.
    if (dialect_.reports_start) engine().timers.after(0ms, [this] { report("init", "success"); }).detach();

    if (const auto* const listener = first_of_type<plugins::Listener>(arguments)) {
        listener_ = *listener;
        for (const std::string_view type : self_fetched_types) load(type);
    }
}

void NetworkStandIn::load(std::string_view type) {
    // conduct_ is read when the timer fires, so a change made during the wait still counts.
    // Staying silent leaves the loaded flag as it was and reports nothing; a load without fill
    // clears it, even if an earlier one had filled.
    ads_[type].loading = engine().timers.after(load_time, [this, type] {
        if (conduct_.loads == Conduct::Loads::stay_silent) return;
        const bool fills = conduct_.loads == Conduct::Loads::fill;
        ads_[type].loaded = fills;
        report(type, fills ? "loaded" : dialect_.no_fill);
    });
}

bool NetworkStandIn::tell_loaded(std::string_view type, const Arguments& arguments) {
    const bool loaded = ads_[type].loaded;
    if (const auto* const answer = first_of_type<plugins::Answer>(arguments)) {
        // The answer is given both ways. The callback gets the value copied here, even if the ad
        // is shown before the timer fires.
        engine().timers.after(0ms, std::bind_front(*answer, loaded)).detach();
    }
    return loaded;
}

void NetworkStandIn::show(std::string_view type) {
    Ad& ad = ads_[type];
    if (type == banner || !ad.loaded) return;
    // Cleared before the card opens, so a second show() of the same type does nothing until
    // another load fills.
    ad.loaded = false;
    ad.showing = engine().timers.after(0ms, [this, type] { open_card(type); });
}

void NetworkStandIn::open_card(std::string_view type) {
    const bool rewarded = type == rewardedVideo;
    const Card card{.title = std::string(dialect_.title),
                    .caption = rewarded ? "A rewarded video would play here." : "An ad would show here.",
                    .closes_after = show_time};
    // The handle held the timer that led here; from now on it holds the card.
    ads_[type].showing = overlay().show_card(card, [this, type] { finish(type); });
    report(type, rewarded ? dialect_.video_shown : dialect_.interstitial_shown);
    if (reports_impressions_) report_impression(type);
}

void NetworkStandIn::finish(std::string_view type) {
    // Only a plugin with a listener gets its next ad without asking. That load reports after
    // load_time, so the closing reports below go out first.
    if (listener_) load(type);
    if (type == rewardedVideo) {
        report(type, dialect_.video_finished);
        if (!dialect_.video_closed.empty()) report(type, dialect_.video_closed);
    } else {
        report(type, dialect_.interstitial_closed);
    }
}

void NetworkStandIn::report(std::string_view type, std::string_view status) const {
    using plugins::Text;
    // The reason goes with the network's own word for an empty load, "noads" unless its dialect
    // says otherwise.
    const std::optional<Text> reason =
        status == dialect_.no_fill ? std::optional<Text>("no fill") : std::nullopt;
    if (listener_) {
        listener_({.type = Text(type), .phase = Text(status), .response = reason});
    } else {
        engine().events.send(plugins::NetworkEvent{Text(dialect_.event_name), Text(dialect_.provider),
                                                   Text(type), Text(status), reason});
    }
}

// Sent as an engine event even when a listener takes the other reports, with the impression
// encoded as JSON text.
void NetworkStandIn::report_impression(std::string_view type) const {
    const Json impression{{"adNetwork", dialect_.provider},
                          {"adUnit", type},
                          {"instanceName", "stand-in"},
                          {"revenue", revenue_per_ad}};
    engine().events.send(plugins::IronsourceImpressionEvent{engine::json::encode(impression)});
}

}  // namespace host
