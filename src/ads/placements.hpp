#pragma once

#include <string_view>

namespace ads {

/// What the game asks of the advertising core at a placement. An ad that shows ends in `interstitialClose`;
/// a refusal sends nothing.
class Placements {
public:
    virtual ~Placements() = default;

    /// Shows nothing, but may use up the first chance after the app started.
    virtual bool check_will_show_interstitial(std::string_view hook_name) = 0;
    virtual bool show_interstitial(std::string_view hook_name) = 0;
};

}  // namespace ads
