#pragma once

#include <optional>
#include <string>
#include <string_view>

// A server's answer chooses the names of downloaded files. It must not be able to climb out of the
// folder, nor to plant one of the app's own data files.

namespace shell {

/// No folder, no parent step, nothing hidden, no control character.
bool is_plain_file_name(std::string_view name);

/// The last path segment of an address, when that is a plain file name with a picture's extension.
std::optional<std::string> picture_name_of(std::string_view url);

}  // namespace shell
