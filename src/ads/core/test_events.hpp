#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_events.hpp"
#include "ads/core/core_log.hpp"
#include "ads/core/core_state.hpp"
#include "ads/provider_library.hpp"

namespace ads {

/// Lets a developer fake a provider's answers. It does nothing outside debug builds.
class TestEvents {
public:
    struct Params {
        Action action = Action::preload;
        bool success = false;
        std::optional<std::string> provider;  ///< By default the one that the road map awaits.
        engine::Milliseconds delay{0};
    };

    TestEvents(shell::Context context, const CoreState& state) : context_(context), state_(state) {}

    /// Replaces an event that is still pending.
    void dispatch_test_event(AdType type, Params params);

    /// Makes a library ask the developer, in alerts, how each of its loads and videos is to end.
    /// Only where ads are simulated.
    void inject_simulated_ads(const std::string& provider, ProviderLibrary& lib);

private:
    void send(AdType type, const Params& params) const;
    /// Sends the event with the outcome that the developer picks.
    void ask_outcome(std::string title, std::string message, AdType type, Params params);
    void show_cover(const std::string& provider, const std::string& caption,
                    std::function<void()> on_touch) const;

    shell::Context context_;
    const CoreState& state_;
    engine::Timer pending_;
    std::vector<engine::Request> alerts_;
};

}  // namespace ads
