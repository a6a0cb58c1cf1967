#pragma once

#include <string>

#include "shell/context.hpp"

namespace plugins {
class NativeBridge;
}

namespace ads::house {

class Tokens;

std::string endpoint_url(const shell::Settings& settings);

/// The URL that every creative request, template request and report begins with. Nothing in it is escaped.
std::string base_query(shell::Context context, const Tokens& tokens, const std::string& app_id);

/// The key `ia` with the installed apps' package ids, to append to a query. Empty where they cannot be had.
std::string installed_apps_query(plugins::NativeBridge* tandrelLib);

constexpr bool is_accepted(int status) { return status == 200 || status == 304; }

/// Asks whether a house ad in another of the maker's apps led here, until the server has once answered.
void check_referrer(shell::Context context, const Tokens& tokens);

}  // namespace ads::house
