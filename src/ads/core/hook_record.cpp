/*
 * Turns one hook record of the settings document into a hook, and a hook back into readable JSON.
 * The order of the reading steps matters: the record's own identifiers come first, then the
 * provider key is remapped, then the identifiers are copied, and only after that does the nested
 * `par` object fill the gaps. The copy therefore holds nothing that came from `par`.
 */
#include "ads/core/hook_record.hpp"

#include <array>

#include "engine/data/json.hpp"

namespace ads {
namespace {

namespace json = engine::json;
using engine::Json;

struct Remap {
    std::string_view listed;
    std::string_view served_by;
};

// The plain keys belong to older versions of these networks, which no library serves any more.
constexpr std::array<Remap, 4> remaps{{{"mobvista", "mobvista_disabled"},
                                       {"mobvista3", "mobvista"},
                                       {"superawesome", "superawesome_disabled"},
                                       {"superawesome2", "superawesome"}}};

// Identifiers may be written as numbers or as text: 123 and "123" give the same result.
std::optional<std::string> id(const Json& value) {
    return value.is_number() ? json::as_text(value) : json::text(value);
}

// Accepts nothing but a JSON number, so the text "1" counts as missing.
std::optional<double> strict_number(const Json& value) {
    return value.is_number() ? json::number(value) : std::nullopt;
}

Json decode_par(const Json& record) {
    // `par` is JSON written as text inside the record. If it is missing, malformed or not an
    // object, an empty object takes its place and later reads find nothing in it.
    auto par = json::decode(json::text(json::field(record, "par")).value_or(""));
    return par && par->is_object() ? std::move(*par) : Json::object();
}

void remap(Hook& hook) {
    // With a tid, the hook goes to the house provider and the tid replaces both pid and sid.
    // Without one, the table below does not list the key either, so the hook stays as it is.
    if (hook.p == "chartboost" && !hook.tid.value_or("").empty()) {
        hook.p_orig = std::exchange(hook.p, house_provider);
        hook.sid = hook.pid = *hook.tid;
        return;
    }
    // Looked up once, so the entries do not chain: "mobvista3" becomes "mobvista" and is not then
    // turned into "mobvista_disabled".
    const auto* const found = std::ranges::find(remaps, hook.p, &Remap::listed);
    if (found != remaps.end()) hook.p_orig = std::exchange(hook.p, found->served_by);
}

void add_video_caps(Hook& hook, const Json& record) {
    for (const auto& [hook_name, caps] : record.items()) {
        // Each object among the fields counts as caps for the hook name that is its key:
        // {"level_end": {"shows_per_day": 5}} gives "level_end" a daily cap of 5 and no hourly
        // one.
        if (!caps.is_object()) continue;
        // An entry that is already there wins, so the record's own caps, added first, are not
        // replaced by those from `par`.
        hook.video_caps.try_emplace(hook_name, VideoCaps{json::number(json::field(caps, "shows_per_day")),
                                                         json::number(json::field(caps, "shows_per_hour"))});
    }
}

void add_optional_fields(Hook& hook, const Json& record) {
    const Json par = decode_par(record);
    // What counts is whether the reader got a value, not what the value is: a `mid` of 0 in the
    // record still keeps `par` from being asked.
    const auto read = [&](std::string_view key, auto reader) {
        const auto own = reader(json::field(record, key));
        return own ? own : reader(json::field(par, key));
    };

    // A remapped chartboost hook already has its tid here, which `par` must not replace.
    if (!hook.sid) hook.sid = read("sid", id);
    if (!hook.tid) hook.tid = read("tid", id);
    // An empty optional never equals 1, so a missing flag reads as false.
    hook.s = read("s", json::number) == 1;
    hook.cap = read("cap", json::number).value_or(Hook::DEFAULT_CAP);
    hook.mid = read("mid", json::number).value_or(0);
    hook.fpe = read("fpe", strict_number) == 1;
    hook.yAlign = read("yAlign", json::text);
    hook.banner_size = read("banner_size", json::text);
    hook.banner_width = read("banner_width", json::number);
    hook.banner_height = read("banner_height", json::number);
    hook.size = read("size", json::text);
    hook.url_params = read("url_params", json::text);
    add_video_caps(hook, record);
    add_video_caps(hook, par);
}

}  // namespace

ListedHook read_hook(const Json& record) {
    Hook hook{.p = json::as_text(json::field(record, "p")),
              .pid = id(json::field(record, "pid")).value_or(""),
              .sid = id(json::field(record, "sid")),
              .tid = id(json::field(record, "tid")),
              .ty = unit_type_named(json::as_text(json::field(record, "ty"))),
              .pr = json::number(json::field(record, "pr"))};
    remap(hook);

    InitParams ids{hook.pid, hook.sid, hook.tid};
    add_optional_fields(hook, record);
    return {std::move(hook), std::move(ids)};
}

Json describe(const Hook& hook) {
    Json fields{{"p", hook.p},
                {"ty", to_text(hook.ty)},
                {"s", hook.s},
                {"cap", hook.cap},
                {"mid", hook.mid},
                {"fpe", hook.fpe},
                {"success", hook.success},
                {"displayed", hook.displayed}};
    // An unset optional leaves no key at all, but a zero or an empty text that is set is written.
    const auto add = [&](const char* key, const auto& value) {
        if (value) fields[key] = *value;
    };
    if (!hook.p_orig.empty()) fields["p_orig"] = hook.p_orig;
    add("pid", hook.pid);
    add("sid", hook.sid);
    add("tid", hook.tid);
    add("pr", hook.pr);
    add("yAlign", hook.yAlign);
    add("banner_size", hook.banner_size);
    add("banner_width", hook.banner_width);
    add("banner_height", hook.banner_height);
    add("size", hook.size);
    add("url_params", hook.url_params);
    add("last_try", hook.last_try);
    return fields;
}

}  // namespace ads
