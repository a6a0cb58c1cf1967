#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/ports/files.hpp"
#include "scenes/game/step.hpp"

namespace scenes {

/// A button of the navigator bar: a hair tool, a category or a background.
struct NavigatorEntry {
    int index = 0;  ///< Its place in its stage's bar, from 1.
    std::string name;
    std::string image_file_name;
    std::string image_file_name_on;  ///< Only a background has this and the next.
    std::string out_image;
};

/// A choice of a side bar.
struct Piece {
    int index = 0;  ///< Within its category, from 1.
    std::string name;
    std::string out_image;
    engine::Size image_size;
    float offsetY = 0;     ///< How much higher an eyelash is drawn.
    engine::Point offset;  ///< Of a piece of clothing, from its slot's base position.
    std::string group;
};

/// The tools, categories, pieces and backgrounds that come with the artwork. A record's position is its
/// place in the file, from 1.
class Catalogue {
public:
    /// Throws `std::runtime_error` when the file is missing or holds no list.
    explicit Catalogue(engine::Files& files);

    const std::vector<NavigatorEntry>& entries(Step step) const { return entries_.at(step); }

    // Both throw when there is no such piece. `number` counts within the category, from 1.
    const Piece& piece(int position) const { return pieces_.at(position); }
    const Piece& piece(std::string_view category, int number) const;

    std::optional<int> first_piece_position(std::string_view category) const;
    int count_pieces(std::string_view category) const;

private:
    std::map<Step, std::vector<NavigatorEntry>> entries_;
    std::map<int, Piece> pieces_;
};

}  // namespace scenes
