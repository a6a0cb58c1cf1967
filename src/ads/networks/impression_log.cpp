/*
 * Forwards ironSource revenue records to Singular and Firebase. `start` subscribes only if a
 * setting asks for it and the plugin can report impressions; each event is then decoded once and
 * offered to both services. The subscription's callback captures `this`, so the object must stay
 * in place while it listens.
 */
#include "ads/networks/impression_log.hpp"

#include "engine/data/json.hpp"
#include "shell/analytics/attribution.hpp"

namespace ads {
namespace {

namespace json = engine::json;
using shell::typed_param;

/// What the record lacks is left out.
shell::EventParams ad_impression(const engine::Json& record) {
    shell::EventParams params{{"ad_platform", typed_param{"ironSource"}}, {"currency", typed_param{"USD"}}};
    // Sets a parameter only if there is a value. A record with just a network and a revenue yields
    // four: the two fixed ones, "ad_source" and "value".
    const auto take = [&params](const char* name, const auto& value) {
        if (value) params[name] = typed_param{*value};
    };
    take("ad_source", json::text(json::field(record, "adNetwork")));
    take("ad_format", json::text(json::field(record, "adUnit")));
    take("ad_unit_name", json::text(json::field(record, "instanceName")));
    take("value", json::number(json::field(record, "revenue")));
    return params;
}

}  // namespace

void ImpressionLog::start(const plugins::Ironsource& plugin) {
    const shell::Settings& settings = services_.context.settings;
    const bool wanted =
        settings.ironsource_impressions_log_singular || settings.ironsource_impressions_log_firebase;
    if (!wanted || !plugin.enable_impression_listener) return;

    plugin.enable_impression_listener(true);
    listening_ = services_.context.engine.events.listen<plugins::IronsourceImpressionEvent>(
        [this](const auto& event) { on_IronsourceImpressionEvent(event); });
}

void ImpressionLog::on_IronsourceImpressionEvent(const plugins::IronsourceImpressionEvent& event) const {
    debug_("on_IronsourceImpressionEvent()");
    // Absent data is decoded like an empty text. Whatever does not come out as a JSON object, such
    // as an array, ends here without being logged.
    const std::optional<engine::Json> record = json::decode(event.impressionData.value_or(""));
    if (!record || !record->is_object()) return;
    debug_.print_r(*record, "impressionData");

    const shell::Settings& settings = services_.context.settings;
    // `start` does not look at `singular_enabled`, so with Singular off events may still arrive
    // and be printed, but go no further here.
    if (settings.ironsource_impressions_log_singular && settings.singular_enabled) {
        debug_("log impression to singular");
        services_.lib_singular.log_impression("ironsource", *record);
    }
    if (settings.ironsource_impressions_log_firebase) {
        debug_("log impression to firebase");
        // Firebase gets the reduced parameters, while Singular above gets the whole record.
        services_.analytics.logEvent("ad_impression", ad_impression(*record));
    }
}

}  // namespace ads
