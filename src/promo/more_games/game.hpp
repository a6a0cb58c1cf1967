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

/// Nothing for a record whose icon has no name that is safe to store a picture under.
std::optional<Game> read_game(const engine::Json& record, shell::Context context);

/// The first `most_games` of a list's records that `read_game` takes.
Games read_games(const engine::Json& list, shell::Context context);

/// The list that comes with the app, if there is one for its store.
std::optional<Games> load_resource_games(shell::Context context);

}  // namespace promo
