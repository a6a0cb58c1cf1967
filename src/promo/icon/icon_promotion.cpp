#include "promo/icon/icon_promotion.hpp"

#include "promo/events.hpp"
#include "promo/icon/gallery.hpp"
#include "promo/icon/icon_button.hpp"
#include "shell/analytics/analytics.hpp"

namespace promo {
namespace {

constexpr engine::Milliseconds next_icon_after_gallery = 250ms;

}  // namespace

IconPromotion::IconPromotion(Services services, InstalledPackages installed)
    : services_(services),
      debug_(services.context, "LIB CROSSPROMO ICON", shell::DebugLog::Form::colon_timed),
      feed_(services.context, debug_, std::move(installed),
            [this](bool no_bounce) { show_icon(no_bounce); }) {}

shell::ManagedObject& IconPromotion::new_crosspromo_button(engine::Group& parent, IconOptions options) {
    const IconButton::Owner owner{feed_, last_icon_id_,
                                  [this](std::string_view sku) { on_icon_tapped(sku); }};
    auto& button = parent.add<IconButton>(services_, debug_, owner, options.icon_scale);
    crosspromo_button_obj_ = button;
    feed_.init();
    return button;
}

shell::ManagedObject& IconPromotion::new_crosspromo(std::string_view sku) {
    if (!crosspromo_obj_) {
        crosspromo_obj_ = own(services_.context.engine.stage().add<Gallery>(
            services_, debug_, feed_.get_games_data(), sku, [this] { on_gallery_closed(); }));
        if (crosspromo_button_obj_) crosspromo_button_obj_->stop_rotation();
    }
    return *crosspromo_obj_;
}

void IconPromotion::show_icon(bool no_bounce) {
    if (crosspromo_button_obj_) crosspromo_button_obj_->show_icon(no_bounce);
}

void IconPromotion::on_icon_tapped(std::string_view sku) {
    new_crosspromo(sku);
    services_.analytics.logEvent("crosspromo_opened", shell::EventParams{{"opened", true}});
    services_.context.engine.events.send(on_crosspromo_open{.mode = true});
}

void IconPromotion::on_gallery_closed() {
    if (crosspromo_button_obj_) crosspromo_button_obj_->rotate_after(next_icon_after_gallery);
    services_.context.engine.events.send(on_crosspromo_open{.mode = false});
}

}  // namespace promo
