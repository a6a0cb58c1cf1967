/*
 * Puts a frame picture at the screen edge where the banner sits. The image is created on the first
 * show and then kept, so later shows only place it again for the current layout and hook. Hiding
 * leaves it in memory, while removal drops it and the next show builds a new one.
 */
#include "ads/core/banner_border.hpp"

#include "shell/ui/layout.hpp"

namespace ads {
namespace {

constexpr const char* picture = "lib_ads/lib_ads_banner.png";
constexpr engine::Size border_size{570, 60};
constexpr float landscape_overhang = 8;

}  // namespace

void BannerBorder::show(const Hook& hook) {
    if (!is_enabled()) return;
    if (!banner_bg_) {
        engine::Group& stage = serving_.context.engine.stage();
        banner_bg_ = own(stage.add<engine::Image>(engine::File{picture}, border_size));
        banner_bg_->anchor = engine::anchors::top;
        banner_bg_->on_touch(engine::swallow_touch);
    }

    const shell::Layout layout(serving_.context);
    // In landscape the frame is pushed 8 units past the edge: with a visible top of 0 it sits at
    // -8.
    const float overhang = layout.orientation() == shell::Orientation::landscape ? landscape_overhang : 0;
    banner_bg_->x = layout.centre().x;
    banner_bg_->y =
        hook.is_at_bottom() ? layout.visible().bottom + overhang : layout.visible().top - overhang;
    banner_bg_->rotation = hook.is_at_bottom() ? 180 : 0;
    banner_bg_->visible = true;
}

void BannerBorder::hide() {
    if (is_enabled() && banner_bg_) banner_bg_->visible = false;
}

void BannerBorder::remove() {
    if (is_enabled()) banner_bg_.reset();
}

bool BannerBorder::is_enabled() const {
    if (!banner_border_enabled_) return false;
    if (serving_.state.banners_disabled) core_log(serving_.context)("show_banner_border - banners disabled");
    return !serving_.state.banners_disabled;
}

}  // namespace ads
