#pragma once

#include <map>
#include <set>
#include <string>

namespace host {

/// How an ad network's stand-in behaves. It may be changed at any time.
struct Conduct {
    enum class Loads { fill, refuse, stay_silent };

    Loads loads = Loads::fill;
    std::set<std::string, std::less<>> lacks;  ///< Calls that this version of the plugin does not have.
};

/// By provider key.
using Conducts = std::map<std::string, Conduct, std::less<>>;

}  // namespace host
