#pragma once

#include <string>
#include <string_view>

namespace host::url {

/// Percent-encodes the bytes that cannot stand in a URL (blanks, controls, non-ASCII), and no others.
std::string escaped(std::string_view url);

/// In lower case, without the port and a final dot; empty when the URL names none.
std::string host_of(std::string_view url);

bool is_web(std::string_view url);
bool is_https(std::string_view url);
bool is_app_store(std::string_view url);

}  // namespace host::url
