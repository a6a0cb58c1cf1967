/*
 * Finds an ad network's factory by its provider key in a fixed table, and registers all entries
 * with the provider libraries. Registration makes no adapter: each registered function calls
 * `make_network` when it is run.
 */
#include "ads/networks/networks.hpp"

#include <algorithm>
#include <array>

#include "ads/networks/makers.hpp"
#include "ads/provider_libraries.hpp"

namespace ads {
namespace {

struct Maker {
    std::string_view key;
    AdapterMaker* make;
};

// Keys must be unique. The search stops at the first match, so a second entry with the same key
// would never be used.
constexpr std::array makers{
    Maker{"adcolony", lib_ads_adcolony},   Maker{"admob", lib_ads_admob},
    Maker{"applovin", lib_ads_applovin},   Maker{"appodeal", lib_ads_appodeal},
    Maker{"avocarrot", lib_ads_avocarrot}, Maker{"chartboost", lib_ads_chartboost},
    Maker{"fyber", lib_ads_fyber},         Maker{"huawei", lib_ads_huawei},
    Maker{"inmobi", lib_ads_inmobi},       Maker{"ironsource", lib_ads_ironsource},
    Maker{"kidoz", lib_ads_kidoz},         Maker{"mintegral", lib_ads_mintegral},
    Maker{"mobvista", lib_ads_mobvista},   Maker{"mytarget", lib_ads_mytarget},
    Maker{"onemobile", lib_ads_onemobile}, Maker{"smaato", lib_ads_smaato},
    Maker{"startapp", lib_ads_startapp},   Maker{"superawesome", lib_ads_superawesome},
    Maker{"unityads", lib_ads_unityads},   Maker{"vungle", lib_ads_vungle},
};

}  // namespace

std::unique_ptr<NetworkAdapter> make_network(std::string_view key, const NetworkServices& services) {
    const auto* const maker = std::ranges::find(makers, key, &Maker::key);
    return maker != makers.end() ? maker->make(services) : nullptr;
}

void add_networks(ProviderLibraries& libraries, const NetworkServices& services) {
    for (const Maker& maker : makers) {
        // Captures a copy of `services`, so the function can outlive the caller's object. The key
        // is only a view, but it points at a string literal, which lasts as long as the program.
        libraries.add(maker.key, [key = maker.key, services] { return make_network(key, services); });
    }
}

}  // namespace ads
