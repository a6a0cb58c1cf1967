#pragma once

#include <functional>

#include "ads/core/core_state.hpp"
#include "ads/core/providers.hpp"
#include "ads/core/serving_gate.hpp"

namespace ads {

/// What every ad type is served with. Passed and kept by value.
struct Serving {
    shell::Context context;
    CoreState& state;
    Providers& providers;
    ServingGate& gate;

    engine::EpochSeconds now() const { return context.engine.system.epoch_seconds(); }
    Seconds since(engine::EpochSeconds time) const { return std::chrono::seconds(now() - time); }

    /// A hook that did not fill is left alone for a while.
    bool is_resting(const Hook& hook) const {
        return !hook.success && hook.last_try && since(*hook.last_try) < state.timings.NO_FILL_RETRY_TIME;
    }

    /// The gate, and a road map to serve from.
    bool can_walk(AdType type) const {
        if (!gate.can_serve(type)) return false;
        if (!state.road_map[type].exists()) core_log(context)("no {} road_map", to_text(type));
        return state.road_map[type].exists();
    }

    /// Asks the provider of the type's current hook for an ad by `load`, or moves on by `next` where that
    /// hook cannot be asked now. A provider without such an operation holds the walk where it is.
    void ask_current(AdType type, ProviderLibrary::Operation ProviderLibrary::* load,
                     const std::function<void()>& next) const {
        const Hook& hook = *state.road_map[type].current();
        const ProviderLibrary* const library = providers.started(hook.p);
        if (library == nullptr || is_resting(hook)) {
            next();
        } else if (library->*load) {
            (library->*load)(hook);
        }
    }

    /// Hears the ad events of a type for as long as that type has a road map.
    template <class Event, class Handler>
    engine::Subscription listen(AdType type, Handler handler) const {
        return context.engine.events.listen<Event>(
            [&road_map = state.road_map[type], handler](const Event& event) {
                if (road_map.exists()) handler(event);
            });
    }
};

/// Who wants a banner or a panel shown or hidden. Only the app's wish is remembered.
enum class Asker { app, internal };

/// Whether a banner or a panel moves on to its next hook.
enum class Step { stay, next };

}  // namespace ads
