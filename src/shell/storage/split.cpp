#include "shell/storage/split.hpp"

namespace shell {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) break;
        if (end > 0) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace shell
