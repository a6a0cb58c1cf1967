#pragma once

#include <string>

#include "shell/context.hpp"

namespace shell {

class ParentalGate;
class SystemUi;

/// The way to a privacy page: the parental gate, then a confirmation, then the browser.
class PrivacyLink {
public:
    PrivacyLink(Context context, ParentalGate& gate, SystemUi& system_ui)
        : context_(context), gate_(gate), system_ui_(system_ui) {}

    std::string makers_page() const { return context_.settings.secure_endpoint("/privacy-policy.shtml"); }

    void follow() { follow(makers_page()); }
    void follow(std::string url);

private:
    void confirm(const std::string& url);

    Context context_;
    ParentalGate& gate_;
    SystemUi& system_ui_;
    engine::Request alert_;
};

}  // namespace shell
