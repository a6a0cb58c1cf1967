#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/provider_library.hpp"

namespace ads {

/// The provider libraries of the build, by provider key. Each is made when it is first asked for, and
/// then lives as long as the app.
class ProviderLibraries {
public:
    using Factory = std::function<std::unique_ptr<ProviderLibrary>()>;

    void add(std::string_view key, Factory factory);

    /// Null for a key that was never added.
    ProviderLibrary* load(std::string_view key);

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<ProviderLibrary> library;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace ads
