#include "ads/house/endpoint.hpp"

#include <fmt/format.h>

#include "ads/house/house_ads.hpp"
#include "ads/house/tokens.hpp"
#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "plugins/native_bridge.hpp"
#include "shell/storage/split.hpp"
#include "shell/storage/table_files.hpp"

namespace ads::house {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr const char* referrer_marker = "wexa_ref.json";

void on_referrer_request(shell::Context context, const engine::Response& response, const Json& answer) {
    const shell::DebugLog debug = debug_log(context);
    if (response.network_error) {
        debug("on_referrer_request error: {}", *response.network_error);
    } else if (!is_accepted(response.status)) {
        debug("on_referrer_request status error: {}", response.status);
    } else if (!json::is_set(json::field(answer, "success"))) {
        debug("on_referrer_request data error: {}", json::encode(answer));
    } else {
        shell::utils::saveTable(context.engine.files, {{"checked", true}}, referrer_marker);
    }
}

}  // namespace

std::string endpoint_url(const shell::Settings& settings) { return settings.endpoint("/tandrel_xp.php"); }

std::string base_query(shell::Context context, const Tokens& tokens, const std::string& app_id) {
    const shell::Settings& settings = context.settings;
    const engine::SystemInfo& device = context.engine.system.info();
    const auto [width, height] = ad_size(context);

    std::string url =
        fmt::format("{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}&app_version={}&app_version_string={}&build={}",
                    endpoint_url(settings), settings.orientation, to_text(settings.targetPlatform),
                    tokens.aaid(), engine::format_number(width), engine::format_number(height),
                    engine::query_value(app_id), shell::Layout(context).getSuffix().suffix,
                    settings.app_version, device.app_version_string, device.build);
    if (device.android_api_level) url += fmt::format("&api={}", *device.android_api_level);
    return url;
}

std::string installed_apps_query(plugins::NativeBridge* tandrelLib) {
    const auto packages = tandrelLib != nullptr ? tandrelLib->Packages("get") : std::nullopt;
    return packages ? fmt::format("&ia={}", fmt::join(shell::split(*packages, ";"), ",")) : "";
}

void check_referrer(shell::Context context, const Tokens& tokens) {
    const shell::DebugLog debug = debug_log(context);
    debug("check referrer");
    // Only what a check wrote counts: any other value would skip the check for good.
    if (json::boolean(json::field(shell::utils::load_record(context.engine.files, referrer_marker),
                                  "checked")) == true) {
        debug("referrer already checked");
        return;
    }

    const std::string url =
        endpoint_url(context.settings) + "?ref=ref&asku=" + tokens.asku(context.settings.sku);
    debug("{}", url);
    context.engine.network.get_json(url, std::bind_front(on_referrer_request, context)).detach();
}

}  // namespace ads::house
