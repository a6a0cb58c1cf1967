#pragma once

#include <string>
#include <vector>

#include "engine/display/survey.hpp"

namespace host {

/// A JSON array with one picture or text a line.
std::string to_json_text(const std::vector<engine::Sighting>& seen);

}  // namespace host
