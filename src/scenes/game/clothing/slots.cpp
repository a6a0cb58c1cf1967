#include "scenes/game/clothing/slots.hpp"

#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

using engine::Point;

constexpr PerGirl<Point> headwear_from_head{{-4, -212}, {-4, -228}, {-4.5F, -219}};
constexpr PerGirl<Point> glasses_from_head{{-3, -131}, {-4, -140}, {-3.5F, -138}};
constexpr PerGirl<Point> left_earring_from_head{{-46, -113}, {-49, -116}, {-44, -113}};
constexpr PerGirl<Point> right_earring_from_head{{39, -112}, {42, -116}, {36, -113}};

constexpr auto glasses_scales = std::to_array<PerGirl<float>>({
    {0.88F, 1, 0.88F},
    {0.88F, 1, 0.86F},
    {0.915F, 1, 0.9F},
    {0.89F, 1, 0.88F},
    {0.88F, 1, 0.87F},
    {0.9F, 1, 0.89F},
    {0.89F, 1, 0.89F},
    {0.86F, 1, 0.85F},
});

constexpr auto headwear_scales = std::to_array<PerGirl<float>>({
    {0.89F, 1, 0.9F},
    {0.93F, 1, 0.92F},
    {0.9F, 1, 0.9F},
    {0.9F, 1, 0.9F},
    {0.9F, 1, 0.9F},
    {0.88F, 1, 0.92F},
    {0.91F, 1, 0.89F},
    {0.86F, 1, 0.86F},
    {0.89F, 1, 0.88F},
    {0.89F, 1, 0.89F},
    {0.9F, 1, 0.9F},
    {0.9F, 1, 0.9F},
});

}  // namespace

Point base_position(Slot slot, Girl girl) {
    switch (slot) {
        case Slot::dress: return body_point + Point{0, 47};
        case Slot::necklace: return body_point + Point{1, -35};
        case Slot::wings_left: return body_point + Point{-65, -30};
        case Slot::wings_right: return body_point + Point{65, -30};
        case Slot::headwear: return head_point + headwear_from_head[girl];
        case Slot::glasses: return head_point + glasses_from_head[girl];
        case Slot::earring_left: return head_point + left_earring_from_head[girl];
        case Slot::earring_right: return head_point + right_earring_from_head[girl];
    }
    return {};
}

float fitting_scale(Slot slot, int piece_index, Girl girl) {
    if (slot == Slot::glasses) return numbered(glasses_scales, piece_index)[girl];
    if (slot == Slot::headwear) return numbered(headwear_scales, piece_index)[girl];
    return 1;
}

}  // namespace scenes
