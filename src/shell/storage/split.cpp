/*
 * Cuts text at a separator; `split` additionally drops one empty piece from each end, so "~a~~b~"
 * gives "a", "" and "b".
 */
#include "shell/storage/split.hpp"

namespace shell {

std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    // Runs even for empty text or an empty separator, so `split` can rely on `back()`.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = my_split(text, separator);
    if (pieces.back().empty()) pieces.pop_back();
    if (!pieces.empty() && pieces.front().empty()) pieces.erase(pieces.begin());
    return pieces;
}

}  // namespace shell
