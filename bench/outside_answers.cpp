/*
 * Runs the game in real time against a loopback server whose answers are ordinary, or swollen to
 * thousands of entries, and records what they cost. A measurement sets up the server, starts a
 * player on it, waits for the menu and then puts a `Watch` on the frames. It goes on to play the
 * part that uses the answer, and `end` gathers the figures. The launch is thus left out of the
 * longest frame, but not out of the peak memory, which covers the whole process.
 */
#include "bench/outside_answers.hpp"

#include <filesystem>
#include <fstream>

#include "bench/player.hpp"
#include "engine/data/json.hpp"
#include "support/server/maker_server.hpp"

namespace bench {
namespace {

namespace endpoints = support::endpoints;
using engine::Json;
using Mode = Player::Mode;
using support::Answer;
using support::ServedRequest;

/// Every picture under this folder is one of the server's own, chosen by a word in its name.
constexpr std::string_view many = "/many/";
// The first word found in the path decides: `/many/app_7_portrait-hd.png` gets the portrait. A new
// kind of picture needs its word here, or its request falls through to the server's default
// answer.
constexpr std::array<std::pair<std::string_view, const char*>, 5> stand_ins{{
    {"_icon", "/promotion/crumbly_cottage_icon-hd.png"},
    {"_portrait", "/promotion/crumbly_cottage_portrait-hd.png"},
    {"_landscape", "/promotion/crumbly_cottage_landscape-hd.png"},
    {"_game", "/new_icons/crumbly_cottage_stories-hd.png"},
    {"_asset", "/house/ad_close-hd.png"},
}};

Answer answer_of(const ServedRequest& request) {
    if (request.path.starts_with(many)) {
        for (const auto& [word, picture] : stand_ins) {
            if (request.path.find(word) != std::string::npos) {
                return support::MakerServer::default_answer(ServedRequest::of(picture, request.host));
            }
        }
    }
    return support::MakerServer::default_answer(request);
}

/// The maker's endpoints, and any number of pictures.
class Server : public support::LoopbackServer {
public:
    Server() : LoopbackServer(answer_of) {}

    std::string picture(const std::string& name) const { return url(std::string(many) + name); }

    // A held answer waits until `release` is called, so that a measurement can choose the moment
    // of its arrival.
    void serve_json(const std::string& path, const Json& answer, bool held = false) {
        serve(path, Answer{.body = engine::json::encode(answer),
                           .delivery = held ? Answer::Delivery::held : Answer::Delivery::whole});
    }
};

// Counts in subfolders too, but not the folders themselves. It throws if the folder does not
// exist.
std::size_t files_in(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        count += entry.is_regular_file() ? 1 : 0;
    }
    return count;
}

/// Hears every frame from now on.
class Watch {
public:
    // Takes the place of any earlier `on_frame`. The callback keeps `this`, so the watch must stay
    // where it is while frames run.
    explicit Watch(Player& player) : player_(player) {
        player.on_frame = [this](Milliseconds time, const std::string& /*tapped*/) {
            cost_.longest_frame = std::max(cost_.longest_frame, time);
        };
    }

    // Call this last: the peak and the files are read at this moment.
    AnswerCost end() {
        cost_.peak_mebibytes = peak_mebibytes();
        cost_.files = files_in(player_.documents());
        return cost_;
    }

    // For the findings that frames do not tell, such as `started` and `icon_shown`.
    AnswerCost& cost() { return cost_; }

private:
    Player& player_;
    AnswerCost cost_;
};

Json promotion_entry(const Server& server, std::size_t number) {
    const std::string app = fmt::format("app_{}", number);
    // Names are unique to each app and kind, so a client cannot reuse one app's download for
    // another. App 7 has `app_7_icon.png`, `app_7_icon-hd.png` and four more, though the server
    // sends the same few pictures for all.
    const auto image = [&](const char* kind, int width, int height) {
        const std::string stem = app + kind;
        return Json{{"image", server.picture(stem + ".png")},
                    {"image_hd", server.picture(stem + "-hd.png")},
                    {"width", width},
                    {"height", height}};
    };
    return {{"app_sku", "com.bench." + app},
            {"app_name", app},
            {"position", number},
            {"display_time", 10},
            {"app_url", "https://play.store.invalid/" + app},
            {"icon", image("_icon", 34, 34)},
            {"image_portrait", image("_portrait", 360, 704)},
            {"image_landscape", image("_landscape", 704, 360)}};
}

Json promotion_of(const Server& server, std::size_t entries) {
    Json list = Json::array();
    for (std::size_t number = 1; number <= entries; ++number) list.push_back(promotion_entry(server, number));
    return {{"control_data", {{"campaign", "bench"}}}, {"assets_data", std::move(list)}};
}

void write(const std::filesystem::path& file, std::string_view content) {
    // The stream is a temporary, so the file is closed and complete when this returns. The hard
    // links made afterwards rely on that.
    std::ofstream(file, std::ios::binary) << content;
}

/// As an earlier run leaves them: the list, its date, and every picture that this screen shows.
void store_promotion(Player& player, const Server& server, std::size_t entries) {
    namespace fs = std::filesystem;
    const fs::path& documents = player.documents();
    fs::create_directories(documents);
    write(documents / "crosspromo_icon.json", engine::json::encode(promotion_of(server, entries)));
    // Doubled braces are plain braces to the formatter. The date comes from the player's own
    // clock, so that the list passes for one just fetched.
    write(documents / "crosspromo_icon_local.json",
          fmt::format(R"({{"last_update": {}}})", player.host().engine().system.epoch_seconds()));

    const fs::path stand_in_folder = documents.parent_path() / "stand_ins";
    fs::create_directories(stand_in_folder);
    for (const char* kind : {"_icon", "_portrait"}) {
        const fs::path stand_in = stand_in_folder / kind;
        write(stand_in, answer_of(ServedRequest::of(std::string(many) + kind, server.host())).body);
        for (std::size_t number = 1; number <= entries; ++number) {
            // Links share one copy of the data: 20,000 apps need 40,000 names but only two
            // pictures on disk. Both folders have to be on one file system, and a name that
            // already exists makes this throw.
            fs::create_hard_link(stand_in, documents / fmt::format("app_{}{}-hd.png", number, kind));
        }
    }
}

void into_the_game(Player& player) {
    player.wait(1s);  // The menu fades in.
    player.tap("button_start.png");
    player.wait(1500ms);
    player.tap("girl_2.png");
    player.wait(1500ms);
}

void open_the_gallery(Player& player) {
    player.tap("app_1_icon.png");
    player.wait(2s);
    player.tap(player.place_of("xp_arrow.png"));  // The right one comes last.
    player.wait(1s);
}

}  // namespace

AnswerCost measure_ordinary_answers() {
    Server server;
    Player player(Mode::real_time, server);
    player.wait_for("button_start.png");
    Watch watch(player);
    into_the_game(player);
    player.tap("crumbly_cottage_icon.png");
    player.wait(3s);
    return watch.end();
}

AnswerCost measure_promotion_answer(std::size_t entries) {
    Server server;
    // Set before the player exists, so that even its first request gets the long list.
    server.serve_json(endpoints::promotion, promotion_of(server, entries));
    Player player(Mode::real_time, server);
    player.wait_for("button_start.png");
    Watch watch(player);
    into_the_game(player);
    player.wait(30s);  // The answer comes after five seconds, and a picture every tenth of one.
    return watch.end();
}

AnswerCost measure_stored_promotion(std::size_t entries) {
    Server server;
    Player player(Mode::real_time, server);
    // Needs the player for its folder and clock, yet has to be done before `wait_for` lets the
    // game run, or the game could look for the list too early.
    store_promotion(player, server, entries);
    player.wait_for("button_start.png");
    Watch watch(player);
    into_the_game(player);
    // `app_1` is the first entry of the stored list, and its icon tells whether that list was
    // taken. If not, the server's default answer is the one fetched.
    watch.cost().icon_shown = player.shows("app_1_icon.png");
    if (watch.cost().icon_shown) {
        open_the_gallery(player);
    } else {
        player.wait(10s);  // The fresh answer comes after five seconds, and its pictures.
    }
    return watch.end();
}

AnswerCost measure_notice(std::size_t lines) {
    Server server;
    std::string text = "Our ads use device identifiers.";
    // The first line is already there, so the loop adds one fewer. The break is a backslash and an
    // `n`, two characters, and not a line feed.
    for (std::size_t line = 1; line < lines; ++line) text += "\\nLine";
    server.serve_json(endpoints::gdpr_config, {{"t", text}, {"ttc", 0}, {"y", 0}, {"n", 0}}, true);
    Player player(Mode::real_time, server);
    player.wait_for("button_start.png");
    Watch watch(player);
    // The notice was held back until now, so that its arrival falls under the watch and after the
    // menu has appeared.
    server.release();
    player.wait(1500ms);
    // Taps the spot where the button lies, with the notice on screen by then. Whether the game
    // scene is current afterwards shows if the tap got through.
    player.tap(player.place_of("button_start.png"));
    player.wait(1500ms);
    watch.cost().started = player.engine().scenes.current_name() == "game";
    return watch.end();
}

AnswerCost measure_game_list(std::size_t games) {
    Server server;
    Json list = Json::array();
    for (std::size_t number = 1; number <= games; ++number) {
        const std::string name = fmt::format("app_{}_game", number);
        list.push_back({{"app_id", std::to_string(number)},
                        {"app_name", name},
                        {"url_icon", server.host() + std::string(many) + name + ".png"},
                        {"url_icon_hd", server.host() + std::string(many) + name + "-hd.png"},
                        {"url_store", "play.store.invalid/" + name}});
    }
    server.serve_json(endpoints::app_list, {{"version", 8}, {"games", std::move(list)}});
    Player player(Mode::real_time, server);
    player.wait_for("button_start.png");
    Watch watch(player);
    player.wait(1s);
    player.tap("more_tandrel_games.png");
    player.wait(30s);
    return watch.end();
}

AnswerCost measure_unused_assets(std::size_t assets) {
    Server server;
    // Starts from the server's ordinary creative and only adds pictures to it, so that the rest of
    // the advertisement still works.
    Json creative = Json::parse(answer_of(ServedRequest::of(endpoints::house_ads, server.host())).body);
    Json& pictures = creative["assets"]["assets"];
    for (std::size_t number = 1; number <= assets; ++number) {
        pictures[fmt::format("unused_{}", number)] =
            fmt::format("{}{}unused_{}_asset.png", server.host(), many, number);
    }
    server.serve(endpoints::house_ads,
                 [answer = engine::json::encode(creative)](const ServedRequest& request) {
                     // Requests with any of these parameters get their ordinary answer; only the
                     // others receive the enlarged creative. It is encoded once, when the handler
                     // is made, and not at each request.
                     if (request.value("tpl") || request.value("cn") || request.value("ref"))
                         return answer_of(request);
                     return Answer{.body = answer};
                 });
    Player player(Mode::real_time, server);
    player.wait_for("button_start.png");
    Watch watch(player);
    player.wait(30s);
    return watch.end();
}

}  // namespace bench
