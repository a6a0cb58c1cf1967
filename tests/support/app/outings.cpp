/*
 * Plays scripted visits to the app, such as reading the notice, seeing an ad or browsing a
 * gallery. The visits with a `look` call it just before their decisive tap and return whether that
 * tap found its target, so an absent picture gives false, whereas a scene that is not entered in
 * time throws.
 */
#include "support/app/outings.hpp"

#include "ads/core/ads_core.hpp"
#include "host/graphics/bitmap.hpp"

namespace support::outings {
namespace {

/// In long frames, of which it takes few.
void linger(AppRig& game, engine::Milliseconds time) {
    // A wait is rounded up to whole long frames: 15 s takes 150, and 250 ms would take three.
    constexpr engine::Milliseconds long_frame = 100ms;
    for (; time > 0ms; time -= long_frame) game.host.frame(long_frame);
    game.frame();
}

bool tap_if_shown(AppRig& game, std::string_view name) {
    if (!game.shows(name)) return false;
    game.tap(name);
    linger(game, 600ms);
    return true;
}

void start_a_play(AppRig& game) {
    game.tap("button_start.png");
    game.wait_for_scene("game");
    linger(game, 1s);
}

}  // namespace

Launch small_phone(const LoopbackServer& server) {
    Launch launch = Launch::on_device(shell::Target::play).against(server);
    launch.device.options.device.pixel_width = 160;
    launch.device.options.device.pixel_height = 320;
    return launch;
}

void glance(AppRig& game) { game.engine.display.draw(); }

void draw(AppRig& game) { game.host.snapshot(); }

bool read_the_notice(AppRig& game, Look look) {
    linger(game, 1s);
    look(game);
    // The alert is answered only if the tap was made and "Confirm" came up; otherwise the visit
    // goes on without it.
    if (tap_if_shown(game, "Tap here to read our Privacy Policy.") && game.shows("Confirm")) game.alert(2);
    return tap_if_shown(game, "gdpr_notice/cancel.png");
}

bool see_an_ad(AppRig& game, Look look) {
    linger(game, 15s);
    game.app.lib_ads().show_interstitial("minigame_exit");
    linger(game, 1500ms);
    look(game);
    return tap_if_shown(game, "xpcache/play_button.png");
}

bool browse_the_gallery(AppRig& game, Look look) {
    start_a_play(game);
    linger(game, 7s);
    // The second icon is tried only when the first is not shown.
    if (!tap_if_shown(game, "crumbly_cottage_icon.png")) tap_if_shown(game, "knitty_kitten_icon.png");
    look(game);
    const bool opened = tap_if_shown(game, "xp_download_now_red.png");
    tap_if_shown(game, "xp_cancel.png");
    linger(game, 11s);
    return opened;
}

bool browse_more_games(AppRig& game, Look look) {
    tap_if_shown(game, "more_tandrel_games.png");
    linger(game, 11s);
    look(game);
    return tap_if_shown(game, "crumbly_cottage_stories.png");
}

void get_to_the_hair(AppRig& game) {
    constexpr int most_tries = 5;
    for (int tries = 0; tries < most_tries && game.engine.scenes.current_name() != "game"; ++tries) {
        // The first two tries just wait and tap; from the third on, the back key is pressed first.
        // If five tries do not lead into the game, wait_for_scene below waits once more and then
        // throws.
        if (tries > 1) game.back();
        linger(game, 600ms);
        tap_if_shown(game, "button_start.png");
    }
    game.wait_for_scene("game");
    linger(game, 1s);
    game.tap("background/girl_1.png");
    linger(game, 2s);
    game.find("button_makeup_11.png");
}

}  // namespace support::outings
