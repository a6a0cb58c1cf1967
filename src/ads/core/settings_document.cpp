/*
 * Turns a settings document, downloaded, cached or built in, into the hooks and limits for one app
 * and store. Validation comes first and refuses the document as a whole, so nothing is read from a
 * partly valid list. Only then are priorities rewritten in the JSON itself and the hooks read from
 * it.
 */
#include "ads/core/settings_document.hpp"

#include <algorithm>
#include <cctype>

#include "engine/data/json.hpp"
#include "shell/storage/split.hpp"

namespace ads {
namespace {

namespace json = engine::json;
using engine::Json;

// This text passes through the same validation as a download, so it serves only if its "a" matches
// the app's id and "s" has an array for the store.
constexpr std::string_view built_in_document = R"({
  "a": "dovrelin", "eu": "0", "uh": "6", "tba": "120", "h": "home_button, step_1, step_6, next_button",
  "c": "-- Default Country --", "cc": "00", "d": "2018-12-06", "ts": "2018-12-07 09:43:34", "u": "1",
  "s": {
    "play": [
      {"p": "chartboost", "pid": "7c41e09ab35d62f8104ce7b9", "sid": "e2a95c07d1b8436f9a0c75e3b41d86f2057c9ae4",
       "tid": "15", "pr": 1, "ty": "interstitial", "cap": "1", "v": "13",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "3"},
      {"p": "admob", "pid": "ca-app-pub-0000417290635518/2750918364",
       "sid": "ca-app-pub-0000417290635518~6183047295",
       "tid": "", "pr": 2, "ty": "interstitial", "cap": "1", "v": "13",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "1"}],
    "itunes": [
      {"p": "chartboost", "pid": "3fd806b27e94a1c5d0638b2e", "sid": "49b7f0e6a23c815d7e04b9c61f8a3d52e7096cb1",
       "tid": "88", "pr": 1, "ty": "interstitial", "cap": "2", "v": "10",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "1"},
      {"p": "admob", "pid": "ca-app-pub-0000417290635518/9042765831",
       "sid": "ca-app-pub-0000417290635518~3527190486",
       "tid": "", "pr": 2, "ty": "interstitial", "cap": "1", "v": "10",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "1"}],
    "amazon": [
      {"p": "chartboost", "pid": "b0527ad91c6e38f4a7d2150c", "sid": "8d13c6f95b07e2a4c98f1d3067b5e4a20c7f91d8",
       "tid": "151", "pr": 1, "ty": "interstitial", "cap": "1", "v": "1",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "1"},
      {"p": "admob", "pid": "ca-app-pub-0000417290635518/2750918364",
       "sid": "ca-app-pub-0000417290635518~6183047295",
       "tid": "", "pr": 2, "ty": "interstitial", "cap": "1", "v": "1",
       "s": 0, "mid": 0, "fpe": 0, "par": "", "t": "60", "f": 0, "we": "1"}]
  }
})";

// One record that lacks any of these four fields makes the whole document invalid.
bool is_hook(const Json& record) {
    constexpr std::array required{"p", "pid", "pr", "ty"};
    return std::ranges::all_of(required, [&](auto key) { return json::is_set(json::field(record, key)); });
}

// A priority that is no number stays, or the cache would lack a required field.
void store_priority_as_number(Json& record) {
    Json& pr = record["pr"];
    const auto number = json::number(pr);
    if (!number) return;
    // Text "2" becomes the integer 2, while "2.5" differs from its whole part and is stored as the
    // double 2.5.
    const std::int64_t whole = *json::whole_number(pr);
    pr = static_cast<double>(whole) == *number ? Json(whole) : Json(*number);
}

// Whitespace is removed everywhere, also inside a name, so "home_button, step_1" gives
// "home_button" and "step_1". The lambda takes `unsigned char` because `std::isspace` is undefined
// for negative values.
HookNames read_hook_names(std::string list) {
    std::erase_if(list, [](unsigned char c) { return std::isspace(c) != 0; });
    const auto pieces = shell::split(list, ",");
    HookNames names(pieces.begin(), pieces.end());
    // An empty list or a doubled comma must not leave an empty name that the app could match.
    names.erase("");
    return names;
}

}  // namespace

// A refused document is left unchanged, since both checks come before the first write. An empty
// list is valid: it gives no hooks and keeps version "0". A missing `tba` stays empty, but a
// missing `uh` becomes 0.
std::optional<SettingsDocument> validate_settings(Json& document, const shell::Settings& settings) {
    const std::string store(to_text(settings.targetPlatform));
    if (json::text(json::field(document, "a")) != settings.more_games_app_id) return std::nullopt;
    const Json& list = json::field(json::field(document, "s"), store);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), is_hook)) return std::nullopt;

    SettingsDocument read{.hook_names = read_hook_names(json::text(json::field(document, "h")).value_or("")),
                          .tba = json::number(json::field(document, "tba")),
                          .uh = json::number(json::field(document, "uh")).value_or(0),
                          .eu = json::as_text(json::field(document, "eu")) == "1"};
    for (Json& record : document["s"][store]) {
        // This must precede `read_hook`, so that the hook and the JSON that is later cached hold
        // the same priority.
        store_priority_as_number(record);
        read.hooks.push_back(read_hook(record));
    }
    if (!list.empty()) {
        // The version of the whole document is taken from its first record in document order, not
        // from the one with the best priority.
        const Json& version = json::field(list.front(), "v");
        if (version.is_number() || version.is_string()) read.version = json::as_text(version);
    }
    return read;
}

// Each call parses a new copy, which the caller may change, as `validate_settings` does.
Json lib_ads_settings() { return Json::parse(built_in_document); }

}  // namespace ads
