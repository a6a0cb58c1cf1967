#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// The pieces between separators, empty ones included.
std::vector<std::string> my_split(std::string_view text, std::string_view separator);

/// The same, but only inner empty pieces stay: an empty first or last one is dropped.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

}  // namespace shell
