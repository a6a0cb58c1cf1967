#include "promo/icon/icon_button.hpp"

#include "engine/display/image.hpp"
#include "promo/controls.hpp"
#include "promo/events.hpp"
#include "promo/icon/promotion_feed.hpp"

namespace promo {

IconButton::IconButton(engine::Group& parent, Services services, shell::DebugLog debug, Owner owner,
                       float icon_scale)
    : PromoButton(parent, services, std::move(debug), services.context.settings.show_crosspromo_icon),
      owner_(std::move(owner)),
      icon_scale_(icon_scale) {
    visible = false;
    add_layer("icons");

    listen<promo::change_crosspromo_icon>([this](const auto&) { change_crosspromo_icon(); });
    listen<show_crosspromo_icon>([this](const show_crosspromo_icon& event) {
        layer("icons").visible = event.mode;
        if (visible && event.mode && event.bounce) pop_in();
    });
}

void IconButton::show_icon(bool no_bounce) {
    const shell::Settings& settings = context().settings;
    const bool allowed = settings.ads_on() || settings.force_show_crosspromo_icon;
    can_be_visible_ = allowed && !is_switched_on();
    if (!allowed || !is_switched_on()) return;

    load_icons();
    show(no_bounce);
}

void IconButton::stop_rotation() { cancel_timer("auto_icon_change"); }

void IconButton::rotate_after(engine::Milliseconds delay) {
    timers["auto_icon_change"] = context().engine.timers.after(delay, [this] { change_crosspromo_icon(); });
}

void IconButton::load_icons() {
    if (std::exchange(icons_loaded_, true)) {
        debug_("Set to reload icons on icon change");
        reload_on_icon_change_ = true;
        return;
    }
    make_icons();
    if (owner_.last_icon_id != 0) icon_id_ = std::exchange(owner_.last_icon_id, 0);
    change_crosspromo_icon();
}

void IconButton::make_icons() {
    engine::Group& pictures = layer("icons");
    pictures.clear();
    icons_.clear();
    for (const PromotionEntry& entry : owner_.feed.get_games_data()) {
        auto& image = pictures.add<engine::Image>(entry.icon.display_file, entry.icon.size * icon_scale_);
        const auto open = [this, sku = entry.app_sku] {
            const engine::Picture first_page = std::exchange(first_page_, {});  // Until the gallery holds it.
            owner_.on_tap(sku);
        };
        const auto expect = [this, page = entry.creative.display_file] {
            first_page_ = display().load_picture(page);
        };
        act_on_tap(image, quick_bounce(), open, expect);
        icons_.push_back({&image, entry.display_time});
        add_item(fmt::format("icon_{}", icons_.size()), image);
    }
}

void IconButton::change_crosspromo_icon() {
    if (std::exchange(reload_on_icon_change_, false)) {
        debug_("Change crosspromo icon - reload icons");
        owner_.feed.reload();
        make_icons();
    }
    if (icons_.empty()) return;

    debug_("Change crosspromo icon to next one");
    icon_id_ = icon_id_ < icons_.size() ? icon_id_ + 1 : 1;
    const Icon& shown = icons_[icon_id_ - 1];
    for (const Icon& icon : icons_) icon.image->visible = &icon == &shown;

    stop_rotation();
    if (icons_.size() == 1) return;
    debug_("Set auto refresh timer to {}ms", shown.display_time.count());
    rotate_after(shown.display_time);
}

void IconButton::show(bool no_bounce) {
    debug_("Show icon {}", !visible);
    if (!std::exchange(visible, true) && !no_bounce) pop_in();
}

void IconButton::on_switched_on() {
    if (can_be_visible_) show_icon();
}

void IconButton::on_destroy() {
    PromoButton::on_destroy();
    if (icon_id_ != 0) owner_.last_icon_id = icon_id_;
}

}  // namespace promo
