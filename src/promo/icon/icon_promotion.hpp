#pragma once

#include <cstddef>
#include <string_view>

#include "promo/icon/promotion_feed.hpp"
#include "promo/services.hpp"
#include "shell/ui/managed_object.hpp"

namespace promo {

class IconButton;

struct IconOptions {
    float icon_scale = 1;
};

/// The game screen's promotion of the maker's other apps: a rotating icon, and the gallery behind it.
/// It reads no file and makes no request until its first button is made.
class IconPromotion {
public:
    static constexpr std::string_view lib_version = "icon";

    explicit IconPromotion(Services services, InstalledPackages installed = [] { return std::string(); });

    /// The caller places it. It stays hidden until it has something to show.
    shell::ManagedObject& new_crosspromo_button(engine::Group& parent, IconOptions options = {});

    /// Opens the gallery at the page of an app, unless it is open.
    shell::ManagedObject& new_crosspromo(std::string_view sku);

    /// Closes the gallery at once, if it is open.
    void destroy() { crosspromo_obj_.reset(); }

private:
    void show_icon(bool no_bounce);
    void on_icon_tapped(std::string_view sku);
    void on_gallery_closed();

    Services services_;
    shell::DebugLog debug_;
    PromotionFeed feed_;
    std::size_t last_icon_id_ = 0;
    engine::Ref<IconButton> crosspromo_button_obj_;
    engine::Owned<shell::ManagedObject> crosspromo_obj_;
};

}  // namespace promo
