#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/picture.hpp"
#include "promo/promo_button.hpp"

namespace promo {

class PromotionFeed;

/// Shows the icon of one promoted app after another.
class IconButton final : public PromoButton {
public:
    struct Owner {
        PromotionFeed& feed;
        std::size_t& last_icon_id;  ///< Where one button leaves off and the next goes on; 0 for none.
        std::function<void(const std::string& sku)> on_tap;
    };

    IconButton(engine::Group& parent, Services services, shell::DebugLog debug, Owner owner,
               float icon_scale);

    /// The data is ready: shows the button as soon as the settings allow it.
    void show_icon(bool no_bounce = false);

    void stop_rotation();
    void rotate_after(engine::Milliseconds delay);

private:
    struct Icon {
        engine::Node* image;
        engine::Milliseconds display_time;
    };

    void load_icons();
    void make_icons();
    void change_crosspromo_icon();
    void show(bool no_bounce);
    void on_switched_on() override;
    void on_destroy() override;

    Owner owner_;
    engine::Picture first_page_;  // Of the gallery that the tap opens, decoded while the button bounces.
    float icon_scale_;
    std::vector<Icon> icons_;
    std::size_t icon_id_ = 0;  // Of the icon shown, from 1.
    bool icons_loaded_ = false;
    bool reload_on_icon_change_ = false;
    bool can_be_visible_ = false;
};

}  // namespace promo
