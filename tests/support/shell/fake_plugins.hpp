#pragma once

#include <string>
#include <vector>

#include "engine/core/task_list.hpp"
#include "plugins/consent_platform.hpp"
#include "plugins/plugins.hpp"
#include "plugins/singular.hpp"

namespace support {

/// A user to whom GDPR applies and who has not answered yet, unless the test says otherwise.
struct FakeConsentPlatform final : plugins::ConsentPlatform {
    bool gdpr = true;
    std::optional<bool> given = false;
    std::optional<bool> accepted = false;
    std::optional<Names> consentables;

    std::vector<Options> inits;
    std::vector<bool> forms;  ///< Whether each was forced.

    /// Answers every `init` that waits.
    void answer(const std::string& result) {
        listeners_.for_each([&](auto& task) {
            task.active = false;
            task.work(result);
        });
    }

    void set_debug_mode(bool /*debug*/) override {}
    engine::Request init(const Options& options, Listener listener) override {
        inits.push_back(options);
        return listeners_.add(std::move(listener));
    }
    bool is_subject_to_gdpr() override { return gdpr; }
    void display_consent(bool force) override { forms.push_back(force); }
    std::optional<bool> consent_given() override { return given; }
    std::optional<bool> all_consents_accepted() override { return accepted; }
    std::optional<Names> get_all_consentables() override { return consentables; }

private:
    engine::TaskList<Listener> listeners_;
};

struct FakeSingular final : plugins::Singular {
    std::vector<Options> inits;
    std::vector<std::string> events;  ///< Each name, then a blank and its data if it has any.
    int impressions = 0;
    bool takes_impressions = true;

    void SetDebugMode(bool /*debug*/) override {}
    void init(const Options& options) override { inits.push_back(options); }
    void log_event(const Event& event) override {
        events.push_back(event.data ? event.name + ' ' + *event.data : event.name);
    }
    bool log_impression_ironsource(const engine::Json& /*impression*/) override {
        if (takes_impressions) ++impressions;
        return takes_impressions;
    }
};

/// The plugins behind the services that other layers call.
struct FakePlugins : plugins::Plugins {
    FakeConsentPlatform consent;
    FakeSingular attribution;

    plugins::ConsentPlatform* consent_platform() override { return &consent; }
    plugins::Singular* singular() override { return &attribution; }
};

}  // namespace support
