#pragma once

#include "ads/core/serving.hpp"
#include "engine/display/image.hpp"

namespace ads {

/// The frame that sets a banner apart from the game, in builds that ask for one.
class BannerBorder {
public:
    explicit BannerBorder(Serving serving)
        : serving_(serving), banner_border_enabled_(serving.context.settings.banner_border) {}

    void show(const Hook& hook);
    void hide();
    void remove();

private:
    bool is_enabled() const;

    Serving serving_;
    bool banner_border_enabled_;
    engine::Owned<engine::Image> banner_bg_;
};

}  // namespace ads
