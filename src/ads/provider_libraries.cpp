/*
 * Keeps a factory for each provider key and makes the library on its first load.
 */
#include "ads/provider_libraries.hpp"

namespace ads {

void ProviderLibraries::add(std::string_view key, Factory factory) {
    // Adding a key again replaces its factory, but a library already made stays in use.
    entries_[std::string(key)].factory = std::move(factory);
}

ProviderLibrary* ProviderLibraries::load(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;

    Entry& entry = found->second;
    // A factory that returned null is asked again at the next load.
    if (!entry.library) entry.library = entry.factory();
    return entry.library.get();
}

}  // namespace ads
