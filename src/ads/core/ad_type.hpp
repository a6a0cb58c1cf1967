/*
 * Names the ad types, gives each a slot in a fixed table and maps the finer unit types onto them.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ads/hook.hpp"

namespace ads {

/// What the core keeps a road map for.
enum class AdType { interstitial, video, banner, panel };

// Its length sizes every ByType table, so a new type must be added here as well as to the enum.
inline constexpr std::array ad_types{AdType::interstitial, AdType::video, AdType::banner, AdType::panel};

/// One value for each ad type.
template <class T>
struct ByType {
    std::array<T, ad_types.size()> values{};

    // The enum's value is the index, so the initializers of a table must follow the enum's order:
    // banner is 2, the third value.
    constexpr T& operator[](AdType type) { return values[static_cast<std::size_t>(type)]; }
    constexpr const T& operator[](AdType type) const { return values[static_cast<std::size_t>(type)]; }
};

constexpr std::string_view to_text(AdType type) {
    return ByType<std::string_view>{{"interstitial", "video", "banner", "panel"}}[type];
}

constexpr std::optional<AdType> ad_type_of(UnitType unit) {
    switch (unit) {
        case UnitType::interstitial:
        case UnitType::interstitial_video: return AdType::interstitial;
        case UnitType::rewarded_video: return AdType::video;
        case UnitType::banner: return AdType::banner;
        case UnitType::panel: return AdType::panel;
        case UnitType::unknown: break;
    }
    return std::nullopt;
}

}  // namespace ads
