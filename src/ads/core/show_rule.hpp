#pragma once

#include "ads/core/data_file.hpp"
#include "ads/core/first_open_delay.hpp"
#include "ads/core/timings.hpp"

namespace ads {

/// Whether a request is to be acted on, or only answered.
enum class Intent { show, check_only };

/// Decides whether it is time for an interstitial.
class ShowRule {
public:
    ShowRule(shell::Context context, const shell::Session& session, const Timings& timings, DataFile& data)
        : context_(context), timings_(timings), data_(data), first_open_(context, session, "interstitial") {}

    engine::EpochSeconds global_last_ad_shown = 0;
    bool was_tried_before = false;  ///< The first chance after the app started is used up.

    /// A show that it allows starts the wait for the next.
    bool should_show_interstitial(const Hook& hook, Intent intent);
    void start_wait() { global_last_ad_shown = context_.engine.system.epoch_seconds(); }

private:
    bool takes_first_chance(const Hook& hook, Intent intent);
    bool has_waited() const;

    shell::Context context_;
    const Timings& timings_;
    DataFile& data_;
    FirstOpenDelay first_open_;
    shell::DebugLog debug_ = core_log(context_);
};

}  // namespace ads
