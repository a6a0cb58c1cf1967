#pragma once

#include <optional>
#include <string>

namespace promo {

/// Where a tap on a promoted app leads.
struct AppLink {
    std::optional<std::string> app_name;
    std::optional<std::string> url;
};

}  // namespace promo
