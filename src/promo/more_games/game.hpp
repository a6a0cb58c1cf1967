#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fwd.hpp"
#include "promo/app_link.hpp"
#include "promo/picture_chain.hpp"
#include "shell/context.hpp"

namespace promo {

/// One of the maker's apps in the more-games list.
struct Game {
    std::string app_id;
    AppLink link;
    RemotePicture download;  ///< The icon, in the variant that this device shows.
    engine::File icon;       ///< Without the image suffix, which the display puts back.
    bool is_new = false;
};

using Games = std::vector<Game>;

/// The first games of a list that are kept: 25 rows of the grid in portrait, more than a child scrolls
/// through. Each brings its icon onto the device.
inline constexpr std::size_t most_games = 100;

/// What of the device decides how a record reads. A value, so that answers can be read away from the main
/// loop.
struct GameLook {
    bool hd = false;
    std::string network_mode;

    static GameLook of(shell::Context context);
};

/// Nothing for a record whose icon has no name that is safe to store a picture under.
std::optional<Game> read_game(const engine::Json& record, const GameLook& look);

/// The first `most_games` of a list's records that `read_game` takes.
Games read_games(const engine::Json& list, shell::Context context);

/// The same, as the records themselves, in an array.
engine::Json first_games(engine::Json records, const GameLook& look);

/// The list that comes with the app, if there is one for its store.
std::optional<Games> load_resource_games(shell::Context context);

}  // namespace promo
