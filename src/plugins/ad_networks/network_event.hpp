#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plugins {

/// The types of ad that the networks' plugins report on.
namespace ad_type {
inline constexpr std::string_view interstitial = "interstitial";  ///< Skippable videos too.
inline constexpr std::string_view rewardedVideo = "rewardedVideo";
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view panelView = "panelView";
inline constexpr std::string_view native_ad = "native_ad";
}  // namespace ad_type

/// What an ad network's plugin, or the native bridge, sends on the event bus. Each network has its own words
/// for a status.
struct NetworkEvent {
    std::string name;  ///< "AdmobEvent", "VungleEvent" and so on.
    std::string provider;
    std::string type;
    std::string status;
    std::optional<std::string> info;
};

/// What a plugin that does not use the event bus hands to the listener that it was started with.
struct PhaseEvent {
    std::string type;
    std::string phase;
    std::optional<std::string> response;  ///< Why a load failed.
    std::optional<std::string> data;      ///< The details of a reward.
};

}  // namespace plugins
