#include "promo/icon/gallery_page.hpp"

#include "engine/data/json.hpp"
#include "engine/display/image.hpp"
#include "promo/controls.hpp"
#include "shell/ui/tap.hpp"

namespace promo {
namespace {

constexpr engine::Size button_size{180, 56};
constexpr float pulse_scale = 1.1F;

/// Leaves room for the button at the height of its pulse.
engine::Point button_place(const shell::Layout& layout) {
    const engine::Rect area = layout.visible();
    const engine::Size reach = button_size * (pulse_scale / 2);
    if (layout.orientation() == shell::Orientation::portrait) {
        return {area.centre().x, area.bottom - reach.height - 23};
    }
    return {area.right - reach.width - 5, area.bottom - reach.height - 5};
}

}  // namespace

GalleryPage::GalleryPage(engine::Group& parent, Services services, shell::DebugLog debug,
                         PromotionEntry entry, bool& enabled)
    : ManagedObject(parent, services.context),
      services_(services),
      debug_(std::move(debug)),
      entry_(std::move(entry)),
      enabled_(enabled),
      download_button_(add<engine::Image>("cross_icon/xp_download_now_red.png", button_size)) {
    const shell::Layout layout(context());
    auto& window = add_at<engine::Container>(layout.centre(), layout.visible().size());
    add_item("creative", window.add<engine::Image>(entry_.creative.display_file, entry_.creative.size));
    window.to_back();

    add_item("download_button", download_button_).set_position(button_place(layout));
    download_button_.on_touch([this](const engine::Touch& event) { return touch(event); });
    animate_download_button();
}

void GalleryPage::on_displayed(std::string_view mode) const {
    debug_("DEBUG: creative displayed ({}): {}", mode, entry_.app_sku);
    debug_("DEBUG: view_url: {}", entry_.view_url.empty() ? "not set" : entry_.view_url);
    if (entry_.view_url.empty()) return;

    const auto dump = [debug = debug_](const engine::Response& response) {
        debug.print_r({{"url", response.url},
                       {"isError", response.network_error.has_value()},
                       {"status", response.status},
                       {"response", response.body}},
                      "INFO:");
    };
    context().engine.network.get(entry_.view_url, dump).detach();  // A view counts even if the gallery
                                                                   // closes.
}

void GalleryPage::animate_download_button() {
    transitions["bounce_download"] = shell::ui_effects::bounce(
        context(), download_button_, {.times = {750ms, 750ms}, .scales = {pulse_scale, 1}, .loop = true});
}

bool GalleryPage::touch(const engine::Touch& touch) {
    if (!enabled_ || !shell::completes_tap(touch)) return true;

    enabled_ = false;
    transitions["bounce_download"] =
        press(services_, download_button_, quick_bounce(download_button_.xScale), [this] {
            animate_download_button();
            enabled_ = true;
            follow(services_, entry_.link, "crosspromo_creative_touched");
        });
    return true;
}

}  // namespace promo
