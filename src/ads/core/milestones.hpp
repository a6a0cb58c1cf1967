#pragma once

#include "ads/core/core_log.hpp"
#include "ads/core/data_file.hpp"

namespace shell {
class Analytics;
}

namespace ads {

struct AdEvent;

/// Counts the networks' ads since installation, and tells analytics of each milestone once.
class Milestones {
public:
    Milestones(shell::Context context, shell::Analytics& analytics, DataFile& data)
        : analytics_(analytics), data_(data), debug_(core_log(context)) {}

    bool enabled = true;

    void log_ads_displayed(const AdEvent& displayed);

private:
    shell::Analytics& analytics_;
    DataFile& data_;
    shell::DebugLog debug_;
};

}  // namespace ads
