#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/shape.hpp"

namespace engine {

class Display;

/// A picture or a text that is on screen.
struct Sighting {
    enum class Kind { image, text };

    Kind kind;
    std::string name;  ///< The picture's path as it was asked for, or the text.
    const Shape* shape;
    Rect bounds;
    Rect uncovered;  ///< What the screen and the containers leave of `bounds`.
    float alpha;     ///< With that of its ancestors.
};

/// What one would see, in drawing order: for scripts and tests.
std::vector<Sighting> survey(const Display& display);

/// The topmost text that equals `name`, or picture whose path ends in it.
std::optional<Sighting> find_topmost(const Display& display, std::string_view name);

std::size_t count_nodes(const Node& root);

}  // namespace engine
