/*
 * Takes what follows the last slash of an address and accepts it only as a plain file name ending
 * in a lowercase picture extension.
 */
#include "shell/storage/picture_name.hpp"

#include <algorithm>
#include <array>

namespace shell {

bool is_plain_file_name(std::string_view name) {
    constexpr std::size_t longest = 200;  // Leaves room for a suffix in what file systems allow.
    // The unsigned parameter lets bytes above 0x7F, as in UTF-8 names, pass instead of comparing
    // as negative.
    const auto is_plain = [](unsigned char c) { return c >= ' ' && c != 0x7F && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= longest && name.front() != '.' &&
           std::ranges::all_of(name, is_plain);
}

std::optional<std::string> picture_name_of(std::string_view url) {
    constexpr std::array extensions{".png", ".jpg", ".jpeg"};
    // Without a slash, `npos + 1` wraps to 0 and the whole text is the name.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const auto ends_the_name = [name](const char* extension) { return name.ends_with(extension); };
    if (!is_plain_file_name(name) || std::ranges::none_of(extensions, ends_the_name)) return std::nullopt;
    return std::string(name);
}

}  // namespace shell
