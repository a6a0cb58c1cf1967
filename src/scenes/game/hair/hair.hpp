#pragma once

#include <vector>

#include "scenes/game/groups.hpp"
#include "scenes/game/hair/strand.hpp"
#include "scenes/game/hair/strand_presets.hpp"

namespace scenes {

/// The girl's hair: a few hundred locks in two layers, one behind her and one in front.
///
/// The tools compare touches with its points as plain numbers, although those lie in the zoomed girl's
/// coordinates. Their feel is tuned to that.
class Hair {
public:
    explicit Hair(const Groups& groups) : groups_(groups) {}

    /// Her starting hairstyle.
    void build(Girl girl);
    void remove();

    /// One more lock for hair that is built. Without a preset it hangs straight down at full length.
    Strand& add_strand(HairType type, const Root& root);

    /// Nearest to the point of the last depth sort first.
    const std::vector<Strand*>& strands() const { return strands_; }

    /// In each layer, the nearer a lock's root is to the point, the higher it lies.
    void sort_strands_by_distance(engine::Point point);

    /// A touch on the face does not reach the locks that hang behind it.
    bool shielded_by_face(const Strand& strand, engine::Point touch) const;

    /// A designer's aid: when the touch begins, the hair as it is becomes this girl's starting hairstyle.
    void save_strand_presets(const engine::Touch& touch) const;

private:
    engine::Display& display() const { return groups_.hair_group.display(); }

    const Groups& groups_;
    engine::Owned<engine::Group> back_layer_;  // These two hold nothing but locks.
    engine::Owned<engine::Group> front_layer_;
    std::vector<Strand*> strands_;
    std::vector<StrandPreset> strand_presets_;
    Girl girl_{};
    engine::Rect face_rect_;
};

}  // namespace scenes
