/*
 * Fetches the notice for this user, shows it, and remembers on disk that it was seen. `init` asks
 * the endpoint when the marker file is missing; `receive` either writes the marker at once, for
 * users outside the EU, or passes the answer to `show`. From there the bar's callbacks take over:
 * `note_shown` sees to the marker, and `note_gone` brings the ad banner back. The address built in
 * `init` is kept, because both pings extend it.
 */
#include "shell/privacy/privacy_notice.hpp"

#include <algorithm>

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "shell/privacy/notice_bar.hpp"
#include "shell/privacy/privacy_link.hpp"
#include "shell/storage/split.hpp"
#include "shell/storage/table_files.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr const char* marker_file = "gdpr_notice.json";
constexpr std::string_view outside_the_eu = "e";
constexpr std::string_view line_separator = "\\n";  // Two characters, not a line break.
constexpr double farthest_offset = 1e4;             // Far off any screen, and well within a float.

// The bar swallows every touch, so it must leave the menu's buttons free, whatever the text.
constexpr std::size_t most_lines = 5;
constexpr std::size_t longest_line = 256;  // Bytes: the bar shows some 55 letters before it shrinks them.

// The id wins over the SKU, of which the part after the last dot is used: "com.maker.salon" gives
// "salon". Without a dot `rfind` returns `npos`, and adding 1 wraps to 0, so the whole SKU is
// taken.
std::string app_name(const Settings& settings, const DebugLog& debug) {
    if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
    if (!settings.sku.empty()) return settings.sku.substr(settings.sku.rfind('.') + 1);
    debug("ERROR: NO APP NAME");
    return "no_name";
}

/// The first lines of the text, each cut short when it is far too wide.
std::vector<std::string> notice_lines(std::string_view text) {
    // Moves on to the fifth separator and cuts there, so seven lines become the first five. With
    // fewer separators `end` is `npos`, and `substr` keeps the whole text.
    std::size_t end = text.find(line_separator);
    for (std::size_t lines = 1; lines < most_lines && end != std::string_view::npos; ++lines) {
        end = text.find(line_separator, end + line_separator.size());
    }
    std::vector<std::string> lines = my_split(text.substr(0, end), line_separator);
    for (std::string& line : lines) line = engine::cut_to_bytes(line, longest_line);
    return lines;
}

}  // namespace

PrivacyNotice::PrivacyNotice(Context context, PrivacyLink& link, Banner banner)
    : context_(context),
      link_(link),
      banner_(std::move(banner)),
      debug_(context, "LIB_GDPR_NOTICE", DebugLog::Form::plain) {}

void PrivacyNotice::init() {
    // The subscription doubles as the sign that `init` has run; `destroy` leaves it set.
    if (scene_exits_) return;
    engine::Engine& engine = context_.engine;
    const Settings& settings = context_.settings;

    // Made once: the pings must match the request, also when the ads are removed in between.
    url_ = fmt::format("{}?store={}&app={}&bid={}&fv={:d}", settings.endpoint("/get_gdpr_config.php"),
                       to_text(settings.targetPlatform), app_name(settings, debug_),
                       engine.system.info().bundle_id, !settings.ads_on());
    if (!utils::fileExists(engine.files, marker_file)) {
        request_ = engine.network.get_json(url_, std::bind_front(&PrivacyNotice::receive, this));
    }

    scene_exits_ = engine.events.listen<engine::SceneExiting>([this](const auto&) { destroy(); });
    if (engine.scenes.current_scene() == nullptr) debug_("ERROR NO SCENE");
}

void PrivacyNotice::destroy() {
    // Cancelled first, so that a late answer cannot bring up a notice after the scene is left.
    request_.cancel();
    notice_.reset();
}

void PrivacyNotice::receive(const engine::Response& response, const Json& answer) {
    if (response.network_error) {
        debug_("data download error!");
        return;
    }

    const Json& text = json::field(answer, "t");
    // An answer without a usable text leaves no marker, so the next run asks again.
    if (!text.is_string() && !text.is_number()) return;

    if (json::as_text(text) == outside_the_eu) {
        debug_("Not in EU");
        save_marker();
    } else {
        show(answer);
    }
}

void PrivacyNotice::show(const Json& answer) {
    // A missing or unreadable number counts as 0: no pings, no offset, no timed closing.
    const auto number = [&](const char* key) { return json::number(json::field(answer, key)).value_or(0); };
    const std::string page = json::text(json::field(answer, "pp")).value_or(link_.makers_page());
    const bool pings = number("n") > 0;

    // An earlier bar must go before the banner is hidden: its `on_gone` restores the banner and
    // would undo the hiding.
    notice_.reset();
    banner_.hide();
    NoticeBar::Options options{
        .lines = notice_lines(json::as_text(json::field(answer, "t"))),
        .offset = static_cast<float>(std::clamp(number("y"), -farthest_offset, farthest_offset)),
        .time_to_close = engine::Milliseconds(number("ttc")),
        .on_shown = [this, pings] { note_shown(pings); },
        .on_tap = [this, page] { link_.follow(page); },
        .on_gone = [this, pings] { note_gone(pings); },
    };
    notice_ = own(context_.engine.stage().add<NoticeBar>(context_, std::move(options)));
}

// With pings on, the marker waits until the open ping gets through. If the network fails, the
// notice comes up again in the next run.
void PrivacyNotice::note_shown(bool pings) {
    if (!pings) {
        save_marker();
        return;
    }
    open_ping_ = context_.engine.network.get(url_ + "&action=open", [this](const engine::Response& response) {
        if (!response.network_error) save_marker();
    });
}

void PrivacyNotice::note_gone(bool pings) {
    banner_.restore();
    // Nothing depends on the answer to this ping, so the request is let go rather than kept in a
    // member.
    if (pings) context_.engine.network.get(url_ + "&action=close", {}).detach();
}

void PrivacyNotice::save_marker() const {
    // `init` checks that the file exists and does not read what is in it.
    utils::saveTable(context_.engine.files, {{"seen", true}}, marker_file);
}

}  // namespace shell
