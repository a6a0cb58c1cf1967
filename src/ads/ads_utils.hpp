#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/context.hpp"
#include "shell/debug/debug_log.hpp"

namespace shell {
class Analytics;
}

namespace ads {

/// One step of a provider library, as it is offered to analytics.
struct LogRecord {
    std::string category;  ///< "ads_" and the provider key.
    std::string action;
    std::string label;
};

/// What the core and every provider library share: `lib_ads_utils`.
class AdsUtils {
public:
    static constexpr const char* ADID_FILENAME = "adid.json";
    static constexpr bool vungle_restrict_device_id = true;

    AdsUtils(shell::Context context, shell::Analytics& analytics);

    const bool use_android_plugins;
    const bool gdpr_consent;
    bool gdpr_request;  ///< The user falls under the EU consent rules. Follows the document in force.
    std::optional<std::string> ADID;

    /// Passes displays, clicks and earned rewards on to analytics, and drops every other step.
    void log(const LogRecord& record) const;

    /// The devices that get test ads in a store, by default the build's own. Most stores have no list.
    std::optional<std::vector<std::string>> get_test_devices(std::optional<shell::Target> store = {}) const;

    std::optional<std::string> load_adid();
    void save_adid(const std::string& id, bool uuid = false);
    /// Removes the file, and leaves `ADID` as it is.
    void delete_adid() const;

    /// Prints a provider configuration with every network switched on, to start a new one from.
    void get_lib_ads_config_json() const;

private:
    shell::Context context_;
    shell::Analytics& analytics_;
    shell::DebugLog debug_;
    bool logging_disabled_;
};

}  // namespace ads
