#pragma once

#include <string_view>

#include "promo/icon/promotion_entry.hpp"
#include "promo/services.hpp"
#include "shell/ui/managed_object.hpp"

namespace promo {

/// One app's creative with its pulsing download button. At x 0 it covers the screen.
class GalleryPage final : public shell::ManagedObject {
public:
    /// `enabled` is the gallery's: a press of the download button holds up all its controls.
    GalleryPage(engine::Group& parent, Services services, shell::DebugLog debug, PromotionEntry entry,
                bool& enabled);

    /// Requests the entry's view pixel. `mode` says what brought the page into the middle.
    void on_displayed(std::string_view mode) const;

private:
    void animate_download_button();
    bool touch(const engine::Touch& touch);

    Services services_;
    shell::DebugLog debug_;
    PromotionEntry entry_;
    bool& enabled_;
    engine::Node& download_button_;
};

}  // namespace promo
