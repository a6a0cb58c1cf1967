#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plugins/plugins.hpp"
#include "shell/privacy/consent_button.hpp"

namespace shell {

/// An answer of the consent plugin to `init`.
struct ConsentAnswer {
    std::string result;
    std::optional<bool> is_gdpr;  ///< Known when the result is "success".
};

struct ConsentOptions {
    bool fullscreen = false;
    bool settings_button = false;  ///< Where GDPR applies, as is the next.
    bool display_consent = false;
    ConsentButtonDef button_def;
    std::function<void(const ConsentAnswer&)> callback;
};

/// Asks for the user's consent where GDPR applies. Without its plugin nobody is subject to GDPR, nobody
/// has consented, and ads may show.
class ConsentService {
public:
    ConsentService(Context context, plugins::Plugins& plugins, SoundRegistry& sounds);

    void init(const ConsentOptions& options = {});

    /// Removes the privacy-settings button.
    void destroy();
    void show_gdpr_settings();

    bool can_display_ads() const;
    bool is_subject_to_gdpr() const;
    bool is_consent_given() const;
    bool is_consent_accepted() const;
    std::vector<std::string> get_all_consentables() const;
    std::vector<std::string> get_all_extra_vendors() const;

private:
    using Names = std::vector<std::string>;

    bool is_wanted() const;
    bool has_plugin() const;
    bool ads_are_allowed() const;
    void answered(const std::string& result, const ConsentOptions& options);
    void create_default_settings_button(const ConsentButtonDef& def);
    Names list(std::string_view name, std::optional<Names> (plugins::ConsentPlatform::*query)()) const;

    Context context_;
    SoundRegistry& sounds_;
    DebugLog debug_;
    plugins::ConsentPlatform* plugin_ = nullptr;
    std::vector<engine::Request> inits_;
    engine::Owned<ConsentButton> gdpr_settings_button_;
};

}  // namespace shell
