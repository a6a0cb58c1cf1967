#pragma once

#include "shell/debug/debug_log.hpp"

namespace shell {

class SystemUi;

/// The older notice for users in the EU: an alert that comes until it is closed for good.
class EuPolicy {
public:
    EuPolicy(Context context, SystemUi& system_ui)
        : context_(context), system_ui_(system_ui), debug_(context, "EU POLICY", DebugLog::Form::plain) {}

    /// Whether the notice is still due.
    bool load_eu_privacy() const;
    void show();

private:
    void answered(int button);

    Context context_;
    SystemUi& system_ui_;
    DebugLog debug_;
    engine::Request alert_;
};

}  // namespace shell
