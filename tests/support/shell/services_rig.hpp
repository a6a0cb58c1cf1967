/*
 * Wires the shell services to one another and to the base rig's context, session, sounds and back
 * key. Members are built in declaration order, so each service must stay below those it is given.
 * A test then calls `init` on what it needs.
 */
#pragma once

#include "shell/analytics/analytics.hpp"
#include "shell/analytics/attribution.hpp"
#include "shell/notifications/notifications.hpp"
#include "shell/privacy/consent_service.hpp"
#include "shell/privacy/parental_gate.hpp"
#include "shell/privacy/privacy_link.hpp"
#include "shell/privacy/privacy_notice.hpp"
#include "shell/system/rate_dialog.hpp"
#include "shell/system/system_ui.hpp"
#include "support/shell/fake_plugins.hpp"
#include "support/shell/shell_rig.hpp"
#include "support/shell/solve_gate.hpp"

namespace support {

/// The shell's rig with its services on it, over fake plugins. None of them has had its `init`.
class ServicesRig : public ShellRig {
public:
    explicit ServicesRig(const Launch& launch = {}) : ShellRig(launch) {}
    ServicesRig(const ServicesRig&) = delete;
    ServicesRig& operator=(const ServicesRig&) = delete;
    // Runs while the services are still alive. The base destructor calls `shut_down` again after
    // they are gone.
    ~ServicesRig() { engine.shut_down(); }

    FakePlugins plugins;
    shell::SystemUi lib_system_ui{context};
    shell::Analytics analytics{context, plugins};
    shell::Attribution lib_singular{context, plugins};
    shell::ConsentService lib_cmp{context, plugins, sounds};
    shell::ParentalGate parental_gate{context, back_key};
    shell::PrivacyLink privacy_link{context, parental_gate, lib_system_ui};
    shell::PrivacyNotice lib_gdpr_notice{context, privacy_link, {}};
    shell::RateDialog rate_dialog{context, session, lib_system_ui};
    shell::Notifications lib_notification{context, plugins, session, analytics, lib_system_ui};

    Recorder<shell::analytics_event> logged{engine.events};

    // The qualifier is needed because this member hides the free function. For "7 + 5" it taps 1,
    // then 2, then continue.
    void solve_gate() { support::solve_gate(*this); }
};

}  // namespace support
