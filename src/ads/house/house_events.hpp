#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/hook.hpp"

namespace ads::house {

enum class Status { loaded, noads, displayed, clicked, closed, display_error };

constexpr std::string_view to_text(Status status) {
    switch (status) {
        case Status::loaded: return "loaded";
        case Status::noads: return "noads";
        case Status::displayed: return "displayed";
        case Status::clicked: return "clicked";
        case Status::closed: return "closed";
        case Status::display_error: return "display_error";
    }
    return {};
}

/// Why a load or a show failed.
struct Failure {
    std::optional<std::string> info;
    std::optional<std::string> url;      ///< Of the request that was refused.
    std::optional<std::string> details;  ///< The server's own reason.
};

/// One step in the life of a house ad.
struct TandrelAdsEvent : Failure {
    static constexpr std::string_view name = "TandrelAdsEvent";
    static constexpr std::string_view type = "interstitial";
    static constexpr std::string_view provider = house_provider;

    Status status = Status::noads;
    std::optional<std::string> request_id;
};

/// Ends every `init` of the house-ad provider.
struct lib_ads_event {
    static constexpr std::string_view action = "initialize";
    static constexpr std::string_view provider = house_provider;

    bool success = false;
    std::string ADID;
    std::string AAID;
    std::string AppId;
    std::optional<std::string> info;
};

}  // namespace ads::house
