#include "promo/more_games/game.hpp"

#include <fmt/core.h>

#include "engine/data/json.hpp"
#include "promo/json_lists.hpp"
#include "shell/storage/picture_name.hpp"
#include "shell/storage/table_files.hpp"

namespace promo {
namespace {

namespace json = engine::json;
using engine::Json;
using json::field;

/// The list names the folder "icons", but the pictures are served from "new_icons".
std::string in_served_folder(std::string address) {
    constexpr std::string_view listed = "/icons/";
    constexpr std::string_view served = "/new_icons/";
    for (auto at = address.find(listed); at != std::string::npos;
         at = address.find(listed, at + served.size())) {
        address.replace(at, listed.size(), served);
    }
    return address;
}

AppLink read_link(const Json& record) {
    AppLink link{.app_name = json::text(field(record, "app_name"))};
    if (const auto url_store = json::text(field(record, "url_store"))) link.url = "https://" + *url_store;
    return link;
}

}  // namespace

GameLook GameLook::of(shell::Context context) {
    return {.hd = !context.engine.screen().image_suffix.empty(),
            .network_mode = context.settings.network_mode};
}

std::optional<Game> read_game(const Json& record, const GameLook& look) {
    const auto icon = shell::picture_name_of(json::as_text(field(record, "url_icon")));
    auto download = RemotePicture::at(json::as_text(field(record, look.hd ? "url_icon_hd" : "url_icon")));
    if (!icon || !download) return std::nullopt;

    download->url = look.network_mode + in_served_folder(download->url);
    return Game{.app_id = json::as_text(field(record, "app_id")),
                .link = read_link(record),
                .download = std::move(*download),
                .icon = engine::document(*icon),
                .is_new = json::is_set(field(record, "new"))};
}

Games read_games(const Json& list, shell::Context context) {
    const GameLook look = GameLook::of(context);
    Games games;
    for (const Json& record : as_list(list).value_or(Json::array())) {
        if (games.size() == most_games) break;  // A list stored before the lists were cut.
        if (auto game = read_game(record, look)) games.push_back(std::move(*game));
    }
    return games;
}

Json first_games(Json records, const GameLook& look) {
    Json listed = as_list(std::move(records)).value_or(Json::array());
    Json kept = Json::array();
    for (Json& record : listed) {
        if (kept.size() == most_games) break;
        if (read_game(record, look)) kept.push_back(std::move(record));
    }
    return kept;
}

std::optional<Games> load_resource_games(shell::Context context) {
    const std::string name =
        fmt::format("cross_v3/crosspromo_v3_{}.json", to_text(context.settings.targetPlatform));
    const auto list = shell::utils::loadTable(context.engine.files, name, engine::Directory::resources);
    if (!list) return std::nullopt;

    Games games = read_games(*list, context);
    for (Game& game : games) game.icon = "cross_v3/" + game.icon.name;
    return games;
}

}  // namespace promo
