#pragma once

#include <string>
#include <string_view>

namespace ads {

/// Reports the start of the core.
struct lib_ads_v2_event {
    std::string_view phase;   ///< "pre_init" or "init".
    std::string_view result;  ///< Of "init": "initialized" or "ads_disabled".
    std::string_view info;    ///< Why ads are disabled.

    friend bool operator==(const lib_ads_v2_event&, const lib_ads_v2_event&) = default;
};

/// Anything that native ad code wants to see in the debug log.
struct ads_response {
    std::string text;
};

}  // namespace ads
