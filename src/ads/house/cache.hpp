#pragma once

#include <string>
#include <string_view>

#include "engine/ports/files.hpp"

namespace ads::house {

/// Holds templates until a creative needs a newer version, and pictures for good.
inline constexpr const char* cache_folder = "xpcache";

inline engine::File cached(const std::string& name) { return engine::document(cache_folder + ("/" + name)); }

/// A picture's path or name for a screen of that image suffix, under which it is fetched and kept.
inline std::string with_suffix(std::string path, std::string_view suffix) {
    constexpr std::string_view ending = ".png";
    if (path.ends_with(ending)) path.insert(path.size() - ending.size(), suffix);
    return path;
}

}  // namespace ads::house
