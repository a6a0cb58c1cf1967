/*
 * Converts unit types to text and back by position, so `names` must keep the order of `UnitType`;
 * a name that is not listed becomes `unknown`.
 */
#include "ads/hook.hpp"

#include <algorithm>
#include <array>

namespace ads {
namespace {

constexpr std::array<std::string_view, 6> names{
    "interstitial", "interstitial_video", "banner", "rewarded_video", "panel", "unknown"};

}  // namespace

std::string_view to_text(UnitType type) { return names.at(static_cast<std::size_t>(type)); }

UnitType unit_type_named(std::string_view name) {
    const auto* const found = std::ranges::find(names, name);
    return found == names.end() ? UnitType::unknown : static_cast<UnitType>(found - names.begin());
}

}  // namespace ads
