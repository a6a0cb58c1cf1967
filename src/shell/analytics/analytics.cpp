/*
 * Fans each logged event or screen out to the back-ends that were started, then announces it
 * through the engine's events for other code to pick up. A back-end whose init was not called, or
 * whose plugin was not there, stays a null pointer and is passed over. The ads switch gates
 * everything here except init_gameanalytics() and log(), which ask for the two GameAnalytics keys
 * instead.
 */
#include "shell/analytics/analytics.hpp"

#include <algorithm>

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "plugins/firebase_analytics.hpp"
#include "plugins/game_analytics.hpp"
#include "plugins/google_analytics.hpp"

namespace shell {
namespace {

// Firebase's limits, in bytes.
constexpr std::size_t longest_key = 40;
constexpr std::size_t longest_value = 100;

}  // namespace

Analytics::Analytics(Context context, plugins::Plugins& plugins)
    : context_(context), plugins_(plugins), debug_(context, "UTILS") {}

bool Analytics::init_google_analytics() {
    const Settings& settings = context_.settings;
    if (!settings.ads_on() || settings.gaId.empty() || !settings.google_analytics) return false;

    debug_("init_google_analytics");
    google_ = plugins_.google_analytics();
    // The answer is true once the settings ask for this back-end, even when there is no plugin to
    // start.
    if (google_ != nullptr) google_->init(settings.appName, settings.gaId);
    return true;
}

bool Analytics::init_firebase_analytics() {
    const Settings& settings = context_.settings;
    if (!settings.ads_on() || !settings.google_firebase) return false;

    debug_("init_firebase");
    if (context_.has_native_plugins()) firebase_ = plugins_.firebase_analytics();
    if (firebase_ != nullptr) {
        firebase_->init();
        firebase_->SetDebugMode(settings.debug);
    }
    return true;
}

bool Analytics::logEvent(std::string_view name, const EventParams& params) {
    if (!context_.settings.ads_on()) return false;

    const engine::Json record = plugins::as_json(params);
    const std::string text = engine::json::encode(record);
    // Google gets the whole parameter set as one JSON text in the action field, with "nil" for the
    // label.
    log_as_text(name, text, {});
    debug_.print_r(record, fmt::format("## logEvent: {}", name));
    // Errors go to Firebase as one text; other events keep their separate parameters.
    if (firebase_ != nullptr) name == error_event ? firebase_->LogError(text) : log_to_firebase(name, params);

    context_.engine.events.send(analytics_event{std::string(name), params});
    return true;
}

bool Analytics::logEvent(std::string_view name, std::string_view text,
                         std::optional<std::string_view> label) {
    if (!context_.settings.ads_on()) return false;

    log_as_text(name, text, label);
    if (firebase_ != nullptr && name == error_event) {
        firebase_->LogError(label ? fmt::format("{} {}", text, *label) : std::string(text));
    } else if (firebase_ != nullptr) {
        // The text becomes the key and the label its value, so logEvent("menu", "play") sends play
        // = not_set.
        log_to_firebase(name, {{std::string(text), std::string(label.value_or("not_set"))}});
    }

    // Listeners get the text without the label.
    context_.engine.events.send(analytics_event{std::string(name), std::string(text)});
    return true;
}

bool Analytics::logScreen(std::string_view screen_name) {
    if (!context_.settings.ads_on()) return false;

    debug_("logScreen analytics screen_name : {}", screen_name);
    if (google_ != nullptr) google_->logScreenName(screen_name);
    if (firebase_ != nullptr) firebase_->LogScreen(screen_name);

    context_.engine.events.send(
        analytics_event{"screen_view", EventParams{{"screen_name", std::string(screen_name)}}});
    return true;
}

void Analytics::init_gameanalytics(std::string scene_manager) {
    const Settings& settings = context_.settings;
    if (settings.gameanalytics_game_key.empty() || settings.gameanalytics_secret_key.empty()) return;

    game_analytics_ = plugins_.game_analytics();
    if (game_analytics_ == nullptr) return;
    // The vendor identifier needs both the iTunes target and its own setting.
    game_analytics_->init({
        .game_key = settings.gameanalytics_game_key,
        .secret_key = settings.gameanalytics_secret_key,
        .build_name = settings.app_version,
        .debug = settings.debug,
        .run_in_simulator = true,
        .scene_manager = std::move(scene_manager),
        .submit_system_info = true,
        .submit_unhandled_errors = true,
        .use_vendor_identifier =
            settings.targetPlatform == Target::itunes && settings.ios_use_vendor_identifier_for_gameanalytics,
    });
}

bool Analytics::log(const EventParams& event, std::string_view category) {
    // An event without an event_id is turned down here and never reaches the plugin.
    if (game_analytics_ == nullptr || !event.contains("event_id")) return false;
    game_analytics_->newEvent(category, event);
    return true;
}

void Analytics::log_as_text(std::string_view name, std::string_view action,
                            std::optional<std::string_view> label) {
    const std::string_view label_text = label.value_or("nil");
    debug_("logEvent analytics category : {} {} {}", name, action, label_text);
    if (google_ != nullptr) google_->logEvent(name, action, label_text);
}

void Analytics::log_to_firebase(std::string_view name, const EventParams& params) {
    // Works on a copy, since the caller's parameters still go to the listeners uncut. Two keys
    // that become the same after cutting share one entry, and the later value replaces the
    // earlier.
    EventParams prepared;
    bool typed = false;
    for (const auto& [key, value] : params) {
        plugins::EventParam& entry = prepared[firebase_prep_string(key, longest_key)] = value;
        if (auto* text = std::get_if<std::string>(&entry)) *text = firebase_prep_string(*text, longest_value);
        // One typed value is enough to send the whole event through the typed call.
        typed = typed || std::holds_alternative<typed_param>(value);
    }
    typed ? firebase_->LogEvent_typed(name, prepared) : firebase_->LogEvent(name, prepared);
}

std::string Analytics::firebase_prep_string(std::string_view text, std::size_t limit) const {
    std::string prepared(engine::cut_to_bytes(text, limit));
    // The swap is byte for byte, so the cut text stays within its limit.
    std::ranges::replace(prepared, '\n', ' ');
    debug_("firebase_prep_string: {}", prepared);
    return prepared;
}

}  // namespace shell
