/*
 * Puts both promotions on top of the shell's services and adds what their tests share. A `Launch`
 * fixes the screen, the build settings and the stored documents before anything is built. The test
 * then acts through the public members, and the helpers turn `files`, `http` and `logged` into
 * values that are easy to compare.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/data/json.hpp"
#include "promo/events.hpp"
#include "promo/icon/icon_promotion.hpp"
#include "promo/more_games/more_games.hpp"
#include "shell/settings/remote_config.hpp"
#include "support/shell/services_rig.hpp"

namespace promo {

using engine::Json;
using engine::Point;
using support::Launch;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The moment at which the system's clock starts, so a list stored with `today` has no age at the
// start of a run.
inline constexpr engine::EpochSeconds today = support::FakeSystem::first_start;
inline constexpr engine::EpochSeconds yesterday = today - 86400;

// The tolerance lets a test write rounded places, such as 408.33 for 408.333.
MATCHER_P2(IsAt, x, y, "") { return engine::distance(arg.bounds.centre(), {float(x), float(y)}) < 0.06F; }

/// The same content area as `support::phone`, in the plain pictures.
inline Launch plain_screen() {
    Launch launch;
    launch.device.pixel_width = 320;
    launch.device.pixel_height = 640;
    return launch;
}

/// Shows the content from (-160, 0) to (480, 480), with a notch of 12 at the left.
inline Launch landscape_screen() {
    // 960 pixels for 480 units make two pixels a unit, so 1280 pixels show 640 units: the 320 of
    // the content and 160 more on either side.
    Launch launch{.build = {.overrides = {{"design_game_width", "704"}}}};
    launch.device.pixel_width = 1280;
    launch.device.pixel_height = 960;
    launch.device.safe_insets.left = 12;
    return launch;
}

inline Launch with_gate() { return {.build = {.overrides = {{"parental_gate", "true"}}}}; }

/// Both promotions over the shell's services.
class PromoRig : public support::ServicesRig {
public:
    explicit PromoRig(const Launch& launch = {}) : ServicesRig(launch) {}
    PromoRig(const PromoRig&) = delete;
    PromoRig& operator=(const PromoRig&) = delete;
    // Runs before the members are destroyed, so the engine stops while the promotions still exist.
    ~PromoRig() { engine.shut_down(); }

    // Read through `this` at each call, so a test may change it after construction. The captured
    // pointer is also why the rig must not be copied or moved.
    std::string installed;
    // Has to stay above the two promotions, which are built from it in the order of declaration.
    Services services{context, sounds, back_key, analytics, parental_gate};
    IconPromotion lib_crosspromo_icon{services, [this] { return installed; }};
    MoreGames lib_crosspromo_v3{services};

    /// As the remote configuration does.
    void switch_to(std::optional<bool>& setting, bool on) {
        // Set before the event goes out, since whoever hears the event reads the setting.
        setting = on;
        engine.events.send(shell::remote_config_event{});
    }

    // Throws if the document is missing or is not JSON, which fails the test.
    Json stored(const std::string& name) { return Json::parse(files.documents.at(name)); }
    bool has(const std::string& name) const { return files.documents.contains(name); }
    void store_picture(const std::string& name) { files.documents[name] = support::png_header(64, 64); }

    /// The requests whose address holds `part`, each from there on.
    Texts requests_after(const std::string& part) const {
        Texts found;
        for (const std::string& url : http.requested) {
            if (const auto at = url.find(part); at != std::string::npos)
                found.push_back(url.substr(at + part.size()));
        }
        return found;
    }

    /// Each event's name, a blank and its parameters.
    Texts logged_events() const {
        Texts events;
        for (const auto& event : logged.events) {
            events.push_back(event.log_name + ' ' + plugins::as_json(std::get<0>(event.log_params)).dump());
        }
        return events;
    }

    std::ptrdiff_t button_sounds() const {
        return std::ranges::count_if(speaker.played,
                                     [](const auto& file) { return file.starts_with("sfx/button."); });
    }
};

}  // namespace promo
