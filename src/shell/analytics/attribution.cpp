/*
 * Passes app events to the attribution plugin and keeps a small JSON record so that one-time
 * events are not repeated at each start. init() starts the plugin, begins listening for
 * analytics_event and loads the record; from then on displayed ads move a counter in that record,
 * and analytics events on the settings' list are forwarded. start() switches both on and off
 * without touching the record. Events go out through log_event(), whose answer decides whether a
 * milestone is marked as sent.
 */
#include "shell/analytics/attribution.hpp"

#include <algorithm>
#include <array>

#include "engine/data/json.hpp"
#include "plugins/singular.hpp"
#include "shell/storage/table_files.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr const char* record_file = "singular.json";
constexpr std::string_view house_provider = "tandrel";

struct Milestone {
    const char* name;  ///< Of its event, and of its flag in the record.
    int displays;
};

constexpr auto milestones = std::to_array<Milestone>({
    {"ads_displayed_01", 1},
    {"ads_displayed_05", 5},
    {"ads_displayed_10", 10},
    {"ads_displayed_20", 20},
});

// Stands in for the plugin on a simulator: init and events only leave a warning in the log, and
// the events then count as sent.
class SimulatorSubstitute final : public plugins::Singular {
public:
    explicit SimulatorSubstitute(engine::Log& log) : log_(log) {}

    void SetDebugMode(bool /*debug*/) override {}
    void init(const Options& /*options*/) override {
        log_.print("WARNING: Singular.init not available on simulator");
    }
    void log_event(const Event& /*event*/) override {
        log_.print("WARNING: Singular.log_event not available on simulator");
    }

private:
    engine::Log& log_;
};

// A typed value is reduced to the plain value it carries; others pass through unchanged.
plugins::EventParam unwrapped(const plugins::EventParam& param) {
    const auto* const typed = std::get_if<typed_param>(&param);
    if (typed == nullptr) return param;
    return std::visit([](const auto& value) { return plugins::EventParam(value); }, typed->value);
}

}  // namespace

Attribution::Attribution(Context context, plugins::Plugins& plugins)
    : context_(context), debug_(context, "LIB_SINGULAR") {
    if (!context.settings.singular_enabled) return;

    if (context.engine.system.is_simulator()) {
        substitute_ = std::make_unique<SimulatorSubstitute>(context.engine.log);
    }
    // The substitute is used only where there are no native plugins. On a device without them
    // plugin_ stays null, and has_plugin() makes the calls return early.
    plugin_ = context.has_native_plugins() ? plugins.singular() : substitute_.get();
    if (plugin_ != nullptr) plugin_->SetDebugMode(context.settings.debug);
}

Attribution::~Attribution() = default;

void Attribution::init() {
    const Settings& settings = context_.settings;
    if (!has_plugin()) return;
    if (settings.singular_api_key.empty() || settings.singular_secret.empty()) {
        debug_("missing credentials data");
        return;
    }

    plugin_->init({.api_key = settings.singular_api_key,
                   .api_secret = settings.singular_secret,
                   .logging = settings.debug,
                   .limit_data_sharing = "true"});
    start(true);
    // Comes after the plugin's init, because a first start sends its event from here. It also
    // makes initialized() true.
    load_record();

    if (!debug_.is_on()) return;
    if (const auto limited = plugin_->get_limit_data_sharing()) debug_("limit_data_sharing: {}", *limited);
}

void Attribution::start(bool on) {
    // Cancelling first means that a repeated start(true) leaves one listener, not two.
    listening_.cancel();
    if (on)
        listening_ =
            context_.engine.events.listen<analytics_event>([this](const auto& event) { forward(event); });
}

bool Attribution::log_event(std::string_view name, const std::optional<EventParams>& params) {
    if (!has_plugin()) return false;
    if (name.empty()) {
        debug_("missing event name");
        return false;
    }

    plugins::Singular::Event event{.name = std::string(name)};
    if (params) event.data = json::encode(plugins::as_json(*params));
    plugin_->log_event(event);
    return true;
}

bool Attribution::log_impression(std::string_view provider, const Json& impression) {
    if (!has_plugin()) return false;

    if (impression.is_null()) {
        debug_("missing impressionData");
    } else if (provider != "ironsource") {
        debug_("WARNING: log_impression - bad provider: {}", provider);
    } else if (plugin_->log_impression_ironsource(impression)) {
        return true;
    } else {
        debug_("not implemented: log_impression_ironsource()");
    }
    return false;
}

void Attribution::ad_displayed(std::string_view provider, AdType type) {
    // start(true) may come without init(), and counting needs the record that init() loads.
    if (!listening_ || !initialized()) return;

    // Displays by house_provider count towards the milestones but send no ad_displayed.
    count_display();
    if (provider == house_provider) return;
    log_event("ad_displayed",
              EventParams{{"network", fmt::format("ads_{}", provider)},
                          {"ad_type", type == AdType::rewarded ? "rewarded" : "interstitial"}});
}

bool Attribution::has_plugin() const {
    if (plugin_ == nullptr) debug_("plugin not ready");
    return plugin_ != nullptr;
}

void Attribution::load_record() {
    std::optional<Json> stored = utils::loadTable(context_.engine.files, record_file);
    // A file that is absent or holds no object counts as a first start.
    if (stored && stored->is_object()) {
        singular_data_ = std::make_unique<Json>(std::move(*stored));
        return;
    }

    singular_data_ = std::make_unique<Json>(Json::object());
    if (log_first_open_event) {
        const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
        (*singular_data_)["first_open"] = now;
        log_event("first_open", EventParams{{"_timestamp", now}});
    }
    // Saved even when log_first_open_event is off, so a later start finds a record and does not
    // send the event.
    save_record();
}

void Attribution::save_record() const {
    utils::saveTable(context_.engine.files, *singular_data_, record_file);
}

void Attribution::count_display() {
    Json& counter = (*singular_data_)["ads_counter"];
    if (!counter.is_object()) counter = Json::object();

    const std::int64_t count = json::whole_number(json::field(counter, "cnt")).value_or(0) + 1;
    counter["cnt"] = count;
    for (const auto& [name, displays] : milestones) {
        const bool sent = json::boolean(json::field(counter, name)).value_or(false);
        // log_event() comes last and the flag is set only on success, so a failed milestone is
        // tried again at the next display. At the fifth display ads_displayed_05 goes out, along
        // with ads_displayed_01 if that had failed before.
        if (!sent && displays <= count && log_event(name)) counter[name] = true;
    }
    save_record();
}

void Attribution::forward(const analytics_event& event) {
    if (std::ranges::count(context_.settings.singular_forwarded_events, event.log_name) == 0) {
        debug_("Event not set to forward to singular: {}", event.log_name);
        return;
    }

    // The time is set first, so a _timestamp of the event's own replaces it. An event logged as
    // text goes out with the time as its only parameter.
    EventParams params{{"_timestamp", context_.engine.system.epoch_seconds()}};
    if (const auto* const logged = std::get_if<EventParams>(&event.log_params)) {
        for (const auto& [key, value] : *logged) params[key] = unwrapped(value);
    }
    log_event(event.log_name, params);
}

}  // namespace shell
