#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/data/json_fwd.hpp"

namespace ads::house {

/// One ad as the server describes it: what goes into its template's places.
struct Creative {
    using Assets = std::map<std::string, std::string>;

    std::optional<std::string> template_name;  ///< Always a plain file name.
    std::optional<double> tpl_version;
    std::optional<Assets> assets;  ///< By key, each picture's address without its scheme.
    std::optional<std::string> sku;
    std::optional<std::string> url;
    std::string url_view;
    std::optional<double> rating;  ///< Only when it is to be shown, and so is `users`.
    std::optional<double> users;
};

Creative read_creative(const engine::Json& data);

/// Any value that is set, as text.
std::optional<std::string> text_if_set(const engine::Json& record, std::string_view key);

}  // namespace ads::house
