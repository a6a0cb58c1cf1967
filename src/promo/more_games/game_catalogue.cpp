#include "promo/more_games/game_catalogue.hpp"

#include <set>

#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "promo/events.hpp"
#include "promo/json_lists.hpp"
#include "shell/storage/table_files.hpp"

namespace promo {
namespace {

namespace json = engine::json;
namespace utils = shell::utils;
using engine::Json;
using json::field;

constexpr const char* list_file = "crosspromo_v3.json";
constexpr std::chrono::seconds refresh_period = 24h;
constexpr int refresh_limit = 20;

Json load_list(shell::Context context) {
    Json list = utils::loadTable(context.engine.files, list_file).value_or(Json::object());
    const auto records = as_list(list);
    if (!records || records->size() <= most_games) return list;

    // A list stored before the lists were cut: stored again cut, it costs this long read only once.
    Json cut = as_numbered_record(first_games(*records, GameLook::of(context)));
    if (list.contains("from_web")) cut["from_web"] = list["from_web"];
    utils::saveTable(context.engine.files, cut, list_file);
    return cut;
}

bool is_from_web(const Json& list) { return json::is_set(field(list, "from_web")); }

const Game* first_without_icon(const Games& games, engine::Files& files) {
    const auto found =
        std::ranges::find_if(games, [&](const Game& game) { return !game.download.is_stored(files); });
    return found == games.end() ? nullptr : &*found;
}

}  // namespace

GameCatalogue::GameCatalogue(shell::Context context, shell::DebugLog debug)
    : context_(context),
      debug_(std::move(debug)),
      version_(context.engine),
      icons_(context.engine, {.next_missing = [this] { return next_missing_icon(); },
                              .on_download =
                                  [this](const engine::Response& response, bool stored) {
                                      if (stored) debug_("Download success: {}", response.url);
                                  }}) {}

std::optional<Games> GameCatalogue::check_data() {
    skip_icons_ = false;  // Whichever request is answered first, the open list needs the icons.
    return games_or_ask();
}

void GameCatalogue::check_data_in_background() {
    skip_icons_ = true;
    games_or_ask();
}

std::optional<Games> GameCatalogue::games_or_ask() {
    if (!utils::fileExists(context_.engine.files, list_file)) {
        debug_("Load from web because file doesnt exist");
        askForDownload(Ask::missing);
        return std::nullopt;
    }
    Games games = stored_games();
    if (games.empty()) {
        // Asked with its version, the server would answer that nothing has changed, for good.
        debug_("Load from web because file holds no games");
        data_.reset();
        askForDownload(Ask::missing);
        return std::nullopt;
    }

    debug_("New version?");
    if (version_.age() >= refresh_period && refresh_count_ < refresh_limit) {
        debug_("Refresh datafile after 1 day: {}", refresh_count_);
        ++refresh_count_;
        askForDownload(Ask::refresh);
        return std::nullopt;
    }
    if (first_without_icon(games, context_.engine.files) != nullptr) {
        debug_("Download from web because we are missing some images");
        askForDownload(Ask::missing);
        return std::nullopt;
    }

    debug_("Load existing datafile");
    if (std::ranges::any_of(games, &Game::is_new)) context_.engine.events.send(new_crosspromo_apps{true});
    return games;
}

bool GameCatalogue::has_every_icon() const {
    const Games games = stored_games();
    return !games.empty() && first_without_icon(games, context_.engine.files) == nullptr;
}

void GameCatalogue::clear_new_marks() {
    const Json stored = load_list(context_);
    if (!is_from_web(stored)) return;

    Json records = *as_list(stored);
    for (Json& record : records) {
        if (record.is_object()) record.erase("new");
    }
    store(records);
}

void GameCatalogue::askForDownload(Ask kind) {
    if (kind == Ask::refresh) {
        request_list();
    } else if (data_) {
        icons_.run();
    } else {
        version_.reset();  // Or the server would answer that nothing has changed.
        request_list();
    }
    debug_("askForDownload {}", static_cast<int>(kind));
}

void GameCatalogue::request_list() {
    const shell::Settings& settings = context_.settings;
    const std::string url = settings.endpoint(
        fmt::format("/plovix/list.php?store={}&app={}&version={}", to_text(settings.targetPlatform),
                    settings.more_games_app_id, engine::query_value(version_.version())));
    std::erase_if(requests_, std::logical_not{});
    // A long list is cut where it is decoded; what it leaves is at most a screenful.
    auto cut = [look = GameLook::of(context_)](Json answer) {
        if (!answer.is_object()) return Json();
        answer["games"] = first_games(std::exchange(answer["games"], Json()), look);
        return answer;
    };
    requests_.push_back(context_.engine.network.get_json(url, std::bind_front(&GameCatalogue::on_list, this),
                                                         std::move(cut)));
}

void GameCatalogue::on_list(const engine::Response& response, const Json& answer) {
    if (response.network_error) {
        debug_("Network error!");
        return;
    }
    debug_("Success: {}", response.url);
    if (!answer.is_object()) return;

    Json records = field(answer, "games");
    // "No change" is news only of a list that the device holds; the date would keep a lost one lost.
    if (!records.empty() || !stored_games().empty()) version_.save(field(answer, "version"));
    if (records.empty()) return;

    mark_new_games(records);
    store(records);
}

void GameCatalogue::mark_new_games(Json& records) const {
    const Json stored = load_list(context_);
    if (!is_from_web(stored)) return;  // In a first list nothing is news.

    std::set<std::string> known;
    for (const Game& game : read_games(stored, context_)) known.insert(game.app_id);

    bool any = false;
    for (Json& record : records) {
        if (known.contains(json::as_text(field(record, "app_id")))) continue;
        record["new"] = true;
        any = true;
    }
    debug_("CHECK NEW APPS {}", any);
    if (any) context_.engine.events.send(new_crosspromo_apps{true});
}

void GameCatalogue::store(const Json& records) {
    Json list = as_numbered_record(records);
    list["from_web"] = true;
    utils::saveTable(context_.engine.files, list, list_file);

    data_ = read_games(records, context_);
    if (!std::exchange(skip_icons_, false)) icons_.run();
}

Games GameCatalogue::stored_games() const { return read_games(load_list(context_), context_); }

std::optional<RemotePicture> GameCatalogue::next_missing_icon() const {
    const Game* const game = first_without_icon(*data_, context_.engine.files);
    if (game == nullptr) return std::nullopt;
    debug_("download image ({}): {}", game->app_id, game->download.file);
    return game->download;
}

}  // namespace promo
