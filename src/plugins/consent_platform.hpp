#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"

namespace plugins {

/// "plugin.tandrel.sfbx": asks for the user's consent and remembers the answer.
class ConsentPlatform {
public:
    struct Options {
        std::string app_key;
        bool fullscreen = false;
    };

    /// Gets "success" once the plugin is ready, or else what went wrong.
    using Listener = std::function<void(const std::string& result)>;
    using Names = std::vector<std::string>;

    virtual ~ConsentPlatform() = default;

    virtual void set_debug_mode(bool debug) = 0;
    virtual engine::Request init(const Options& options, Listener listener) = 0;
    virtual bool is_subject_to_gdpr() = 0;

    /// A user who has answered already sees the form again only when it is forced.
    virtual void display_consent(bool force) = 0;

    // A plugin that lacks one of these answers nothing.
    virtual std::optional<bool> consent_given() { return {}; }
    virtual std::optional<bool> all_consents_accepted() { return {}; }
    virtual std::optional<Names> get_all_consentables() { return {}; }
    virtual std::optional<Names> get_all_extra_vendors() { return {}; }
};

}  // namespace plugins
