/*
 * Puts the menu and game scenes on top of the services rig and drives them through taps on the
 * screen. The constructor registers a builder for each scene, goes to the menu and runs a frame.
 * Each scene is handed a callback that counts the call and has the other scene's pictures expected
 * by the display. The helpers walk through the steps, pick from the bars, and check what was drawn
 * or played.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/placements.hpp"
#include "promo/icon/icon_promotion.hpp"
#include "promo/more_games/more_games.hpp"
#include "scenes/game/game_scene.hpp"
#include "scenes/game/girl_choice.hpp"
#include "scenes/menu/menu_artwork.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "support/scenes/bar_gestures.hpp"
#include "support/shell/services_rig.hpp"

namespace support {

struct FakePlacements final : ads::Placements {
    bool has_ad = false;
    std::vector<std::string> shown;

    bool check_will_show_interstitial(std::string_view /*hook_name*/) override { return has_ad; }
    bool show_interstitial(std::string_view hook_name) override {
        // Recorded before the answer is given, so a hook is listed even when has_ad is false and
        // nothing is shown.
        shown.emplace_back(hook_name);
        return has_ad;
    }
};

/// The menu and the game over the shell's services, with the menu entered. A missing file fails the test.
class ScenesRig : public ServicesRig {
public:
    explicit ScenesRig(const Launch& launch = {}) : ServicesRig(launch) {
        // The builders capture only this. The members they pass on, such as placements and
        // more_games, are declared further down but are already constructed when the constructor's
        // body runs.
        engine.scenes.add("menu", [this](engine::Group& view) {
            return std::make_unique<scenes::MenuScene>(
                view, scenes::MenuServices{context, session, sounds, analytics, rate_dialog, lib_notification,
                                           lib_cmp, lib_gdpr_notice, privacy_link, more_games,
                                           [this] { expect_game(); }});
        });
        engine.scenes.add("game", [this](engine::Group& view) {
            return std::make_unique<scenes::GameScene>(
                view,
                scenes::GameServices{context, sounds, analytics, placements, icon_promotion,
                                     lib_notification.notifications_init_blocked, [this] { expect_menu(); }});
        });
        engine.scenes.go_to("menu", {});
        frame();
    }
    ScenesRig(const ScenesRig&) = delete;
    ScenesRig& operator=(const ScenesRig&) = delete;
    ~ScenesRig() {
        // The scenes were given references to members of this class, which are destroyed before
        // the engine in the base class. The engine is therefore shut down here, while those
        // members still exist. Files found missing during the shutdown are reported as well.
        engine.shut_down();
        for (const std::string& file : log.missing_files) ADD_FAILURE() << "Missing file: " << file;
    }

    FakePlacements placements;
    int games_expected = 0;  ///< Times that the menu had the game's pictures decoded ahead.
    int menus_expected = 0;  ///< The same the other way round.
    promo::MoreGames more_games{{context, sounds, back_key, analytics, parental_gate}};
    promo::IconPromotion icon_promotion{{context, sounds, back_key, analytics, parental_gate}};

    /// Where the round buttons of the bottom bar are on the phone.
    static constexpr engine::Point home{35, 525};
    static constexpr engine::Point forward{285, 525};

    scenes::GameScene& game() const {
        // A cast to a reference throws std::bad_cast when the current scene is another one, such
        // as the menu, so a test that calls this too early fails at once.
        return dynamic_cast<scenes::GameScene&>(*engine.scenes.current_scene());
    }
    std::string_view scene() const { return engine.scenes.current_name(); }

    /// From the menu to a stage, with everything at rest.
    void play_to(scenes::Step step, int girl = 1) {
        // The walk has to begin in the menu, where this button is. For girl_choice it ends before
        // a girl is tapped.
        tap("button_start.png");
        wait(2s);
        if (step == scenes::Step::girl_choice) return;

        tap("girl_" + std::to_string(girl) + ".png");
        // The tap on a girl leads to the hair step, so the loop makes one move for each step
        // beyond it: none when the target is hair, two when its value is two higher.
        for (int at = static_cast<int>(scenes::Step::hair); at < static_cast<int>(step); ++at) {
            next_step();
            wait(engine::TapHold::time);
        }
        wait(2s);
    }

    void next_step() {
        // The button's place comes from the layout of this rig's context, while the constant
        // forward holds for the phone only.
        const scenes::GameLayout layout(context);
        tap(engine::Point{layout.right_column, layout.bottom_row});
    }

    void pick_entry(std::string_view icon) {
        pick_from_bar(*this, scenes::GameLayout(context).top_row, icon);
    }
    void pick_item(std::string_view icon) {
        // The bar of items has its middle 55 units further along y than the bar of entries that
        // pick_entry uses.
        pick_from_bar(*this, scenes::GameLayout(context).top_row + 55, icon);
    }

    /// All that is on screen of a picture, from the bottom up.
    std::vector<engine::Sighting> all(std::string_view name) const {
        auto seen = survey(engine.display);
        // Matching the end of the name lets a test leave out the folder. It also means that
        // "hat.png" matches "red_hat.png".
        std::erase_if(seen, [&](const engine::Sighting& one) { return !one.name.ends_with(name); });
        return seen;
    }

    /// Whether every one of these pictures is drawn over the one before.
    bool stacked(std::initializer_list<std::string_view> names) const {
        const auto seen = survey(engine.display);
        auto next = seen.begin();
        return std::ranges::all_of(names, [&](std::string_view name) {
            // Each search starts from the last match, not from the bottom. With sky, girl and hat
            // drawn in that order, {"sky", "hat"} holds, but {"hat", "sky"} looks for the sky from
            // the hat onwards, reaches the end and fails. The first failure ends all_of, so no
            // search starts from the end.
            next = std::find_if(next, seen.end(), [&](const auto& one) { return one.name.ends_with(name); });
            return next != seen.end();
        });
    }

    bool last_played(std::string_view sound) const {
        // At least one sound must have been played, as back() needs a list that is not empty. The
        // name may be given without its extension.
        return speaker.played.back().starts_with("sfx/" + std::string(sound));
    }

private:
    void expect_game() {
        ++games_expected;
        scenes::GirlChoice::expect(engine.display);
    }
    void expect_menu() {
        ++menus_expected;
        scenes::expect_menu_artwork(engine.display);
    }
};

/// Equal but for rounding.
inline testing::AssertionResult near(engine::Point actual, engine::Point expected) {
    if (distance(actual, expected) < 0.05F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace support
