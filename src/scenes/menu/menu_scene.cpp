/*
 * Builds the start screen once and then runs each visit to it. On entry it refreshes the music
 * switch, opens the tap lock, starts the wobble and goes through rating, notifications and consent
 * in that order. The start button, the privacy link and the consent button share the lock
 * buttons_enabled_. The wobble and the press bounce share the handle bounce_, so starting one
 * replaces the other there. A start tap closes the lock, clicks, bounces and only then changes the
 * scene.
 */
#include "scenes/menu/menu_scene.hpp"

#include "engine/data/json.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/picture_button.hpp"
#include "promo/more_games/more_games.hpp"
#include "scenes/menu/menu_artwork.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/notifications/notifications.hpp"
#include "shell/privacy/consent_service.hpp"
#include "shell/privacy/privacy_link.hpp"
#include "shell/privacy/privacy_notice.hpp"
#include "shell/sound/sound_registry.hpp"
#include "shell/system/rate_dialog.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

using engine::Group;
using engine::Image;
using engine::Rect;
using engine::Size;

constexpr engine::Colour plum = engine::rgb(91, 42, 99);

// Version 1.4.2 reads "1.4.2." followed by the first letter of the platform's text, which must not
// be empty.
void add_version(Group& view, const Rect& screen, float safe_offset, const shell::Settings& settings) {
    const float inset = safe_offset == 0 ? 2 : 22;  // A screen with a notch has round corners too.
    auto& label = view.add_at<engine::Text>(
        {screen.left + inset, screen.bottom},
        settings.app_version + '.' + to_text(settings.targetPlatform).front(), engine::TextStyle{.size = 8});
    label.anchor = engine::anchors::bottom_left;
    label.fill = plum;
}

void print_answer(shell::Context context, const shell::ConsentAnswer& answer) {
    engine::Json record{{"result", answer.result}};
    // The field is optional and is left out when there is no value, so that "unknown" is not
    // logged as false.
    if (answer.is_gdpr) record["is_gdpr"] = *answer.is_gdpr;
    shell::DebugLog(context, "MENU").print_r(record, "init complete:");
}

}  // namespace

MenuScene::MenuScene(Group& view, const MenuServices& services)
    : services_(services), context_(services.context), view_(view) {
    const shell::Layout layout(context_);
    const Rect screen = layout.visible();
    const float safe_offset = layout.get_safe_offset(shell::Orientation::portrait);

    add_menu_artwork(view, screen, safe_offset);
    if (!context_.settings.hide_privacy_button) add_privacy_link(screen);
    add_start_button(screen);
    // Created here and not in the initialiser list, because its place depends on the visible
    // screen.
    switches_.emplace(view, engine::Point{screen.left + 30, screen.bottom - 72}, context_, services.session,
                      services.sounds);
    add_version(view, screen, safe_offset, context_.settings);
    add_more_games(screen);
}

void MenuScene::will_enter() {
    if (!context_.settings.hide_gdpr_notice) services_.lib_gdpr_notice.init();
}

void MenuScene::enter() {
    // The switch was drawn when the scene was built, so it is brought in line with the session on
    // each entry.
    switches_->show_stored_music();
    buttons_enabled_ = true;
    wobble();
    services_.expect_game();

    // A reference, so the assignment below writes to the notification service itself. It has to be
    // settled before init is called, and the rating dialog is tried only when nothing has blocked
    // it already.
    bool& blocked = services_.lib_notification.notifications_init_blocked;
    if (!blocked) blocked = services_.rate_dialog.rateDialog();
    if (context_.settings.push_notifications) services_.lib_notification.init();
    services_.analytics.logScreen(context_.engine.scenes.current_name());
    ask_for_consent();
}

void MenuScene::exit() {
    // Pairs with the consent init made on each entry, whose callbacks hold this scene.
    services_.lib_cmp.destroy();
    services_.rate_dialog.showRateDialog = true;
}

void MenuScene::did_exit() {
    if (!context_.settings.hide_crosspromo) services_.lib_crosspromo_v3.destroy();
}

// The button rests while an overlay is up; overlay_ended starts the wobble afresh.
void MenuScene::overlay_began() { bounce_ = shell::ui_effects::stop_bounce(context_, *start_button_); }

void MenuScene::add_privacy_link(const Rect& screen) {
    auto& link =
        view_.add_at<Image>({screen.centre().x, screen.bottom - 108}, "menu/privacy.png", Size{93, 27});
    link.anchor = engine::anchors::bottom;
    link.on_touch([this](const engine::Touch& touch) {
        if (touch.began() && buttons_enabled_) services_.privacy_link.follow();
        return true;
    });
}

void MenuScene::add_start_button(const Rect& screen) {
    // The button stands at 328 unless the screen ends above 507: with the bottom at 480 it moves
    // up to 301.
    start_button_ = view_.add_at<engine::PictureButton>(
        {screen.centre().x, std::min(328.0F, screen.bottom - 179)},
        engine::ButtonPictures{.normal = "menu/button_start.png", .size = {96, 97}},
        [this] { start_game(); });
}

void MenuScene::add_more_games(const Rect& screen) {
    auto& group = view_.add<Group>();
    group.add_at<Image>({screen.centre().x, screen.bottom - 50}, "menu/crosspromotion_bg_2.png",
                        Size{107, 37});
    // The picture above is shown in either case; the button on it needs both cross-promotion and
    // ads.
    if (!context_.settings.hide_crosspromo && context_.settings.ads_on()) {
        services_.lib_crosspromo_v3.new_crosspromo_button(group);
    }
}

void MenuScene::wobble() {
    // Each time belongs to the scale at the same index: two seconds at rest, then five quick
    // squashes in which x and y mostly pull opposite ways. The cycle takes 2650 ms and ends at 1,
    // where it began, so the loop has no jump.
    bounce_ = shell::ui_effects::bounce(context_, *start_button_,
                                        {.times = {2000ms, 150ms, 150ms, 125ms, 125ms, 100ms},
                                         .scales_x = {1, 1.2F, 0.9F, 1.1F, 0.95F, 1},
                                         .scales_y = {1, 0.9F, 1.2F, 0.95F, 1.1F, 1},
                                         .loop = true});
}

void MenuScene::start_game() {
    // Reads and closes the lock in one step, so a second tap during the bounce ends here.
    if (!std::exchange(buttons_enabled_, false)) return;
    services_.sounds.playSound(shell::Sound::button_start);
    bounce_ = shell::ui_effects::press_bounce(context_, *start_button_, [this] {
        // First, so that the menu is not left dead if the game cannot be built.
        unlock_ = context_.engine.timers.after(100ms, [this] { buttons_enabled_ = true; });
        context_.engine.scenes.go_to("game", {.time = 300ms});
    });
}

void MenuScene::ask_for_consent() {
    // Holding the consent button closes the lock, which keeps the start button and privacy link
    // from acting under a second finger; lifting it opens the lock again.
    const auto lock = [this](const engine::Touch& /*touch*/) {
        buttons_enabled_ = false;
        services_.sounds.playSound(shell::Sound::button);
    };
    services_.lib_cmp.init({
        .settings_button = true,
        .display_consent = true,
        .button_def = {.group = view_,
                       .check_enabled = [this] { return buttons_enabled_; },
                       .on_began = lock,
                       .on_ended = [this](const engine::Touch& /*touch*/) { buttons_enabled_ = true; }},
        .callback = [this](const shell::ConsentAnswer& answer) { print_answer(context_, answer); },
    });
}

}  // namespace scenes
