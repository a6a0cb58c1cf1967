#pragma once

#include "host/plugins/stand_in.hpp"
#include "plugins/consent_platform.hpp"

namespace host {

/// Takes every user for one in the EU, shows a plain form, and remembers the answer for the run.
class ConsentStandIn final : public StandIn, public plugins::ConsentPlatform {
public:
    using StandIn::StandIn;

    void set_debug_mode(bool debug) override;
    engine::Request init(const Options& options, Listener listener) override;
    bool is_subject_to_gdpr() override;
    void display_consent(bool force) override;

    std::optional<bool> consent_given() override;
    std::optional<bool> all_consents_accepted() override;
    std::optional<Names> get_all_consentables() override;
    std::optional<Names> get_all_extra_vendors() override;

private:
    std::optional<bool> accepted_;
    engine::Request form_;
};

}  // namespace host
