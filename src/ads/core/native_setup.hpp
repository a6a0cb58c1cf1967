#pragma once

#include <functional>

#include "ads/ads_utils.hpp"
#include "ads/core/core_log.hpp"
#include "plugins/plugins.hpp"
#include "shell/storage/session.hpp"

namespace ads {

/// What has to stand before any provider library is loaded: the advertising id and the ad-quality plugin.
class NativeSetup {
public:
    NativeSetup(shell::Context context, plugins::Plugins& plugins, shell::Session& session, AdsUtils& utils);

    void init_adid();
    /// Goes on once the plugin is ready, or at once where there is none to wait for.
    void init_ad_quality(std::function<void()> go_on);

private:
    shell::Context context_;
    plugins::Plugins& plugins_;
    shell::Session& session_;
    AdsUtils& utils_;
    shell::DebugLog debug_ = core_log(context_);
    plugins::NativeUtils* native_utils_ = nullptr;
    engine::Request ad_quality_start_;
};

}  // namespace ads
