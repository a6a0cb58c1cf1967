/*
 * Holds one record for each provider, with its library, start parameters and start timer. add()
 * builds the records hook by hook, init_providers() then staggers the starts, and lookups by key
 * serve the rest of the core.
 */
#include "ads/core/providers.hpp"

#include <algorithm>

namespace ads {
namespace {

constexpr engine::Milliseconds start_step = 1s;

/// Some networks must be told of all their ad units when they start.
void amend(InitParams& params, const ListedHook& listed) {
    const Hook& hook = listed.hook;
    if (hook.p == "appodeal") {
        params.types.insert(hook.ty);
    } else if (hook.p == "adcolony" || hook.p == "vungle") {
        // Ids add up across hooks: two vungle hooks with a sid each leave both in the list.
        if (listed.ids.sid) params.sids.push_back(*listed.ids.sid);
    } else if (hook.p == "admob" && hook.ty == UnitType::interstitial) {
        // An admob interstitial's ids replace those of whichever hook was listed first.
        params = listed.ids;
    }
}

}  // namespace

void Providers::add(const ListedHook& listed) {
    const std::string& key = listed.hook.p;
    auto record = std::ranges::find(providers_data_, key, &Record::provider);
    // Only a provider's first hook loads the library and sets the starting ids; later ones just
    // amend them.
    if (record == providers_data_.end())
        record = providers_data_.insert(record, {key, load_(key), listed.ids});
    amend(record->init_params, listed);
}

engine::Milliseconds Providers::init_providers() {
    int scheduled = 0;
    for (Record& record : providers_data_) {
        if (record.lib == nullptr || !record.lib->init) {
            debug_("provider initialization failed: {}", record.provider);
            continue;
        }
        // The callback refers to the record itself, which must stay alive and in place until the
        // timer has run or is cancelled. Only a provider that can start takes a slot, so a failed
        // one leaves no gap.
        record.start_timer = context_.engine.timers.after(start_step * scheduled++, [&record] {
            record.lib->init(record.init_params);
            // Says that init was called, not that the network has answered.
            record.initialized = true;
        });
    }
    // The delay of the last start: 2 s for three providers, and 0 for one or none, where the
    // maximum stops it going negative.
    return start_step * std::max(scheduled - 1, 0);
}

void Providers::cancel_start_timers() {
    for (Record& record : providers_data_) record.start_timer.cancel();
}

// Answers for a provider that has not started too; null means an unknown key or no library.
ProviderLibrary* Providers::library(std::string_view key) const {
    const Record* const record = find(key);
    return record != nullptr ? record->lib : nullptr;
}

bool Providers::is_provider_ready(std::string_view key) const {
    const Record* const record = find(key);
    return record != nullptr && record->initialized;
}

void Providers::pass_on(const engine::SystemEvent& event) const {
    for (const Record& record : providers_data_) {
        if (record.lib != nullptr && record.lib->onSystemEvent) record.lib->onSystemEvent(event);
    }
}

const Providers::Record* Providers::find(std::string_view key) const {
    const auto found = std::ranges::find(providers_data_, key, &Record::provider);
    return found == providers_data_.end() ? nullptr : &*found;
}

}  // namespace ads
