#pragma once

#include <string_view>
#include <vector>

#include "ads/hook.hpp"
#include "shell/settings/target.hpp"

namespace ads {

/// What a network's developer panel passes to its operations.
struct TestRecord {
    /// A further pair of ad units, where a network tells its units apart.
    struct Instance {
        std::string name;
        Hook interstitial_params;
        Hook rewarded_video_params;
    };

    InitParams init_params;
    Hook interstitial_params;
    Hook video_params;
    Hook rewarded_video_params;
    Hook banner_params;
    std::vector<Instance> instances;
};

/// The ids are made up and say what they stand for, such as "play-vungle-rewarded-sid".
TestRecord lib_ads_settings_test(shell::Target target, std::string_view key);

}  // namespace ads
