#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fwd.hpp"
#include "promo/app_link.hpp"
#include "promo/picture_chain.hpp"
#include "shell/ui/layout.hpp"

namespace promo {

/// One of an entry's pictures, in the variant that this device shows.
struct PromotionImage {
    RemotePicture source;
    engine::File display_file;  ///< Without the image suffix, which the display puts back.
    engine::Size size;
};

/// One promoted app.
struct PromotionEntry {
    std::string app_sku;
    double position = 0;
    engine::Milliseconds display_time{0};
    AppLink link;
    std::string view_url;  ///< Empty when there is none.
    PromotionImage icon;
    PromotionImage creative;
};

using PromotionEntries = std::vector<PromotionEntry>;

/// The first apps by position that are kept: as many as the gallery's dots show in a row beside its ad
/// sticker on the narrowest screen. Each brings two pictures onto the device.
inline constexpr std::size_t most_promoted_apps = 15;

/// What of the screen decides which pictures an entry needs. A value, so that answers can be read away from
/// the main loop.
struct PromotionLook {
    std::string suffix;
    bool portrait = false;

    static PromotionLook of(const shell::Layout& layout);
};

/// Nothing for a record that lacks its position, or a picture or a size that this screen needs.
std::optional<PromotionEntry> read_promotion_entry(const engine::Json& record, const PromotionLook& look);

}  // namespace promo
