#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/core_log.hpp"
#include "ads/core/hook_record.hpp"
#include "ads/provider_library.hpp"

namespace ads {

/// The providers that the document in force has hooks for, and their staggered start.
class Providers {
public:
    /// Null for a provider that has no library.
    using Loader = std::function<ProviderLibrary*(std::string_view key)>;

    Providers(shell::Context context, Loader load) : context_(context), load_(std::move(load)) {}

    void clear() { providers_data_.clear(); }
    /// The first hook of a provider loads its library.
    void add(const ListedHook& listed);

    /// Schedules every library's `init`, in the order of adding, and answers the delay of the last.
    engine::Milliseconds init_providers();
    void cancel_start_timers();

    ProviderLibrary* library(std::string_view key) const;
    bool is_provider_ready(std::string_view key) const;
    /// Null until the library's `init` has been called.
    ProviderLibrary* started(std::string_view key) const {
        return is_provider_ready(key) ? library(key) : nullptr;
    }

    void pass_on(const engine::SystemEvent& event) const;

private:
    struct Record {
        std::string provider;
        ProviderLibrary* lib;
        InitParams init_params;
        bool initialized = false;
        engine::Timer start_timer;
    };

    const Record* find(std::string_view key) const;

    shell::Context context_;
    Loader load_;
    shell::DebugLog debug_ = core_log(context_);
    std::vector<Record> providers_data_;
};

}  // namespace ads
