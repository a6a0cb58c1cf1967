#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "scenes/game/girl.hpp"

namespace scenes {

/// A feature that the face has twice.
struct FacePair {
    engine::Image& left;
    engine::Image& right;

    std::array<engine::Image*, 2> both() const { return {&left, &right}; }
};

/// The head and its features as a girl starts with them, from the bottom up.
class FacePieces final : public engine::Group {
public:
    /// The `yScale` of an open lid, which lies flat against its top edge.
    static constexpr float lid_open = 0.0001F;

    FacePieces(engine::Group& parent, Girl girl);

    FacePair eyes;  ///< They show through the holes in the head.
    engine::Image& head;
    FacePair eyeshadows;
    engine::Image& eyelash;
    FacePair eyebrows;
    engine::Image& lips;
    FacePair blush;
    FacePair lids;
};

std::string head_picture(Girl girl);

/// A picture that fits every girl, such as "blush" 5.
std::string makeup_picture(std::string_view kind, int number);

/// One that was drawn for this girl.
std::string makeup_picture(Girl girl, std::string_view kind, int number);

/// The lid that goes with an eyeshadow's number, or the bare one, "B".
std::string lid_picture(Girl girl, std::string_view shade);

}  // namespace scenes
