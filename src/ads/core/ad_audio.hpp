#pragma once

#include "ads/core/core_log.hpp"
#include "ads/core/provider_configuration.hpp"
#include "shell/storage/session.hpp"

namespace ads {

/// On iOS an ad plays inside the app's own audio session, so the game has to make room for it.
class AdAudio {
public:
    AdAudio(shell::Context context, const shell::Session& session, const ProviderConfiguration& providers)
        : context_(context), session_(session), has_ironsource_(providers.contains("ironsource")) {}

    /// False silences the game at once; true brings it back after a second.
    void on_ios_ads_event(bool mode) const;

    /// Lets the game's sound mix with that of ads, in the builds that need it.
    void audio_fix(bool force = false) const;

private:
    bool is_ios() const { return context_.settings.targetPlatform == shell::Target::itunes; }

    shell::Context context_;
    const shell::Session& session_;
    bool has_ironsource_;
    shell::DebugLog debug_ = core_log(context_);
};

}  // namespace ads
