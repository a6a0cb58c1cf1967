/*
 * Registers the two scenes with the scene manager under the names "menu" and "game". It bundles
 * the services that each scene needs into one struct, then gives the manager a factory that builds
 * the scene on the view it is handed.
 */
#include "app/add_scenes.hpp"

#include "app/services.hpp"
#include "scenes/game/game_scene.hpp"
#include "scenes/game/girl_choice.hpp"
#include "scenes/menu/menu_artwork.hpp"
#include "scenes/menu/menu_scene.hpp"

namespace app {

void add_scenes(shell::Context context, shell::Session& session, shell::Analytics& analytics,
                FrontOfHouse& front, ads::Placements& lib_ads) {
    engine::Display& display = context.engine.display;
    // `expect_game` holds the engine's display itself, not the local name for it, so it can be
    // called after this function has returned.
    const scenes::MenuServices menu{
        .context = context,
        .session = session,
        .sounds = front.sounds,
        .analytics = analytics,
        .rate_dialog = front.rate_dialog,
        .lib_notification = front.lib_notification,
        .lib_cmp = front.lib_cmp,
        .lib_gdpr_notice = front.lib_gdpr_notice,
        .privacy_link = front.privacy_link,
        .lib_crosspromo_v3 = front.lib_crosspromo_v3,
        .expect_game = [&display] { scenes::GirlChoice::expect(display); },
    };
    const scenes::GameServices game{
        .context = context,
        .sounds = front.sounds,
        .analytics = analytics,
        .lib_ads = lib_ads,
        .lib_crosspromo_icon = front.lib_crosspromo_icon,
        .notifications_init_blocked = front.lib_notification.notifications_init_blocked,
        .expect_menu = [&display] { scenes::expect_menu_artwork(display); },
    };

    engine::SceneManager& scenes = context.engine.scenes;
    // The bundle is captured by copy: the factory runs when the scene is first gone to, and the
    // local `menu` is gone by then.
    scenes.add("menu",
               [menu](engine::Group& view) { return std::make_unique<scenes::MenuScene>(view, menu); });
    scenes.add("game",
               [game](engine::Group& view) { return std::make_unique<scenes::GameScene>(view, game); });
}

}  // namespace app
