#pragma once

#include <string>

#include "engine/ports/files.hpp"

namespace ads::house {

/// Holds templates until a creative needs a newer version, and pictures for good.
inline constexpr const char* cache_folder = "xpcache";

inline engine::File cached(const std::string& name) { return engine::document(cache_folder + ("/" + name)); }

}  // namespace ads::house
