#pragma once

#include <optional>
#include <vector>

#include "promo/more_games/game.hpp"
#include "promo/more_games/version_file.hpp"
#include "promo/picture_chain.hpp"
#include "shell/debug/debug_log.hpp"

namespace promo {

/// Keeps the list of the maker's apps, and their icons, on the device.
class GameCatalogue {
public:
    GameCatalogue(shell::Context context, shell::DebugLog debug);

    /// The stored games if they can be shown now. Otherwise it asks for what is missing or old.
    std::optional<Games> check_data();

    /// The same while nobody waits: a list that it brings leaves its icons for later.
    void check_data_in_background();

    /// False, too, while no list with a game is stored.
    bool has_every_icon() const;

    /// The player has been shown the stored games, so none of them is new any more.
    void clear_new_marks();

private:
    enum class Ask { missing = 0, refresh = 1 };

    std::optional<Games> games_or_ask();
    void askForDownload(Ask kind);
    void request_list();
    void on_list(const engine::Response& response, const engine::Json& answer);
    void mark_new_games(engine::Json& records) const;
    void store(const engine::Json& records);
    Games stored_games() const;  // Those that can be shown, of the list in the file.
    std::optional<RemotePicture> next_missing_icon() const;

    shell::Context context_;
    shell::DebugLog debug_;
    VersionFile version_;
    std::optional<Games> data_;  // The list last stored in this run.
    int refresh_count_ = 0;
    bool skip_icons_ = false;
    std::vector<engine::Request> requests_;
    PictureChain icons_;
};

}  // namespace promo
