#pragma once

#include "shell/context.hpp"
#include "shell/storage/rate_store.hpp"

namespace shell {

class Session;
class SystemUi;

/// Now and then asks the player to rate the app.
class RateDialog {
public:
    RateDialog(Context context, Session& session, SystemUi& system_ui)
        : context_(context), session_(session), system_ui_(system_ui), database_(context.engine) {}

    /// Set once the menu has been left: nobody is asked before having played.
    bool showRateDialog = false;

    /// Shows the dialog if it is due, and answers whether it did.
    bool rateDialog();

private:
    bool first_run_rule_fires();
    void answered(int button);

    Context context_;
    Session& session_;
    SystemUi& system_ui_;
    RateStore database_;
    engine::Request alert_;
};

}  // namespace shell
