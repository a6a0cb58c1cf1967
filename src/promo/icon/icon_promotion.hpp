#pragma once

#include "promo/services.hpp"
#include "shell/ui/managed_object.hpp"

namespace promo {

struct IconOptions {
    float icon_scale = 1;
};

/// The game screen's promotion of the maker's other apps: a rotating icon, and the gallery behind it.
/// It reads no file and makes no request until its first button is made.
class IconPromotion {
public:
    explicit IconPromotion(Services services);

    /// The caller places it. It stays hidden until it has something to show.
    shell::ManagedObject& new_crosspromo_button(engine::Group& parent, IconOptions options = {});

    /// Closes the gallery at once, if it is open.
    void destroy();

private:
    Services services_;
};

}  // namespace promo
