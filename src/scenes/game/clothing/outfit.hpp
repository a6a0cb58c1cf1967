#pragma once

#include <map>
#include <vector>

#include "engine/display/image.hpp"
#include "scenes/game/catalogue.hpp"
#include "scenes/game/clothing/slots.hpp"
#include "scenes/game/effects.hpp"
#include "scenes/game/groups.hpp"
#include "scenes/game/zoom.hpp"

namespace scenes {

/// What the girl wears. She starts in a skirt, which never comes off, and a shirt, which a dress replaces.
class Outfit {
public:
    static constexpr const char* base_skirt = "images/head&body/basic_skirt.png";
    static constexpr const char* base_shirt = "images/dress/basic_shirt.png";

    Outfit(const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl);

    /// Lets the host decode a piece that may soon be put on.
    void expect(const Piece& piece) const;

    /// In place of whatever the slot holds.
    void put_on_item(Slot slot, const Piece& piece, Shine shine = Shine::first);

    /// Takes off what was put on last, a pair at once. False when nothing was.
    bool undo_last_piece();

private:
    void add_base_skirt();
    void add_base_shirt();
    void fit(engine::Image& image, Slot slot, const Piece& piece);
    void take_off(Slot slot);

    const Groups& groups_;
    Effects& effects_;
    const Zoom& zoom_;
    Girl girl_;
    engine::Owned<engine::Image> skirt_;
    engine::Owned<engine::Image> feather_;
    std::map<Slot, engine::Owned<engine::Image>> slots_;
    std::vector<Slot> worn_slots_;  // Oldest first.
};

}  // namespace scenes
