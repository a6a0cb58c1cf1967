#pragma once

#include <functional>
#include <string_view>

#include "ads/core/serving.hpp"

namespace ads {

/// Decides when the core starts: after a delay, past its gates, and again after a long absence.
class Lifecycle {
public:
    struct Callbacks {
        std::function<bool()> can_display_ads;  ///< The user's consent.
        std::function<void()> start;
        std::function<void(Asker)> take_ads_down;  ///< Before a restart.
    };

    static constexpr engine::Milliseconds autoinit_delay = 1s;

    /// Arms the delayed start.
    Lifecycle(Serving serving, bool simulated_mode, Callbacks callbacks);

    bool skip_simulator_check = false;

    void init();
    void autoinit(bool on, engine::Milliseconds delay = autoinit_delay);
    void restart_ads();

    /// Drops what an earlier start left pending, and counts absences from now.
    void on_library_start();

private:
    bool is_wanted() const { return context_.settings.ads_on() || state_.show_rewarded; }
    bool passes_gates();
    void report_disabled(std::string_view info) const;
    void cancel_all_timers();
    void stop(Asker asker);
    void on_system_event(const engine::SystemEvent& event);
    void on_resume();

    Serving serving_;
    bool simulated_mode_;
    Callbacks callbacks_;
    shell::Context context_ = serving_.context;
    CoreState& state_ = serving_.state;
    shell::DebugLog debug_ = core_log(context_);
    bool has_provider_mode_ = context_.settings.ads_provider_mode.has_value();
    engine::EpochSeconds last_suspended_ = 0;
    engine::Timer autoinit_timer_;
    engine::Subscription system_events_;
};

}  // namespace ads
