#include "scenes/game/hair/hair_layout.hpp"

#include <array>
#include <cstddef>

#include "scenes/game/girl.hpp"

namespace scenes {
namespace {

/// Single roots, each `dx` right of the head's middle and `up` above the base line.
template <std::size_t count>
struct Places {
    std::array<float, count> dx;
    std::array<float, count> up;
};

/// Evenly spaced columns, each a pair of roots. Those from the second to `last_raised` have another pair
/// above.
struct Row {
    int columns;
    int last_raised;
    float left;  ///< One step left of the first column.
    float step;
    float up;
    float raised_up;
    float pair_gap = 4;
};

struct Scalp {
    float base_line;  ///< Above the head's bottom edge.
    Row upper_row;
    Row lower_row;
    Places<15> hairline;
    Places<12> crown;
    Places<4> crown_sides;
    Places<16> outer_sides;
    Places<10> inner_sides;
    Places<4> temples;
};

constexpr Scalp loose_curly_scalp{
    .base_line = 0,
    .upper_row = {.columns = 10, .last_raised = 9, .left = -58, .step = 10.5, .up = 204, .raised_up = 210},
    .lower_row = {.columns = 12, .last_raised = 11, .left = -66, .step = 10.5, .up = 192, .raised_up = 198},
    .hairline = {{-68, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 70},
                 {182, 177, 179, 180, 181, 182, 182, 182, 182, 182, 181, 180, 179, 177, 182}},
    .crown = {{-42, -34, -26, -18, -10, -2, 6, 14, 22, 30, 38, 46},
              {206, 209, 212, 214, 216, 216.5, 216, 215, 214, 212, 209, 206}},
    .crown_sides = {{-55, -62, 58, 67}, {198, 190, 199, 190}},
    .outer_sides = {{-72, -74, -76, -77, -78, -79, -80, -81, 76, 78, 79, 80, 81, 82, 83, 84},
                    {175, 170, 165, 160, 155, 150, 142, 134, 175, 170, 165, 160, 155, 150, 142, 134}},
    .inner_sides = {{-66, -68, -70, -71, -74, 67, 69, 70, 71, 75},
                    {170, 165, 160, 155, 147, 170, 165, 160, 155, 147}},
    .temples = {{-63, -65, 62, 64}, {170, 165, 170, 165}},
};

constexpr Scalp curly_scalp{
    .base_line = 28,
    .upper_row = loose_curly_scalp.upper_row,
    .lower_row = {.columns = 13,
                  .last_raised = 11,
                  .left = -75,
                  .step = 10.5,
                  .up = 192,
                  .raised_up = 198,
                  .pair_gap = 5},
    .hairline = {{-72, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 68},
                 {183, 176, 179, 180, 181, 182, 182, 182, 182, 182, 181, 180, 179, 176, 184}},
    .crown = {{-42, -34, -26, -18, -10, -2, 6, 14, 22, 30, 38, 44}, loose_curly_scalp.crown.up},
    .crown_sides = {{-57, -64, 58, 64}, loose_curly_scalp.crown_sides.up},
    .outer_sides = {{-77, -80, -82, -84, -85, -86, -87, -90, 77, 80, 82, 84, 86, 87, 89, 90},
                    loose_curly_scalp.outer_sides.up},
    .inner_sides = {{-71, -73, -75, -78, -82, 72, 74, 75, 78, 82},
                    {170, 165, 160, 152, 143, 170, 165, 160, 152, 143}},
    .temples = {{-70, -72, 70, 72}, loose_curly_scalp.temples.up},
};

constexpr Scalp straight_scalp{
    .base_line = 12,
    .upper_row = {.columns = 10, .last_raised = 9, .left = -58, .step = 10.3F, .up = 204, .raised_up = 208},
    .lower_row = {.columns = 12, .last_raised = 11, .left = -66, .step = 10.3F, .up = 192, .raised_up = 198},
    .hairline = {{-68, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 64},
                 loose_curly_scalp.hairline.up},
    .crown = {loose_curly_scalp.crown.dx, {206, 209, 212, 214, 216, 216.5, 216, 215, 214, 212, 209, 204}},
    .crown_sides = {{-55, -62, 55, 62}, loose_curly_scalp.crown_sides.up},
    .outer_sides = {{-71, -73, -75, -76, -77, -78, -79, -80, 72, 74, 76, 77, 78, 79, 80, 80},
                    loose_curly_scalp.outer_sides.up},
    .inner_sides = loose_curly_scalp.inner_sides,
    .temples = loose_curly_scalp.temples,
};

/// A row at the back of the head: every girl has the same.
struct NapeRow {
    int columns;
    float left;
    float up;
};
constexpr auto nape_rows = std::to_array<NapeRow>({{15, -82, 136}, {15, -83, 124}, {16, -85, 111}});
constexpr float nape_step = 10;

constexpr float hairline_pair_gap = 4;
constexpr float tier = 6;  // Between the two levels of the hairline and of a nape row.

const Scalp& scalp_of(HairType type) {
    if (type == HairType::curly) return curly_scalp;
    return type == HairType::straight ? straight_scalp : loose_curly_scalp;
}

class Planter {
public:
    explicit Planter(engine::Point origin) : origin_(origin) {}

    std::vector<Root> roots;

    void row(const Row& row) {
        for (int column = 1; column <= row.columns; ++column) {
            const float dx = row.left + row.step * static_cast<float>(column);
            pair(dx, row.up, row.pair_gap);
            if (column > 1 && column <= row.last_raised) pair(dx, row.raised_up, row.pair_gap);
        }
    }

    template <std::size_t count>
    void hairline(const Places<count>& columns) {
        for (std::size_t i = 0; i < count; ++i) {
            pair(columns.dx[i], columns.up[i], hairline_pair_gap);
            if (i > 0 && i < count - 1) pair(columns.dx[i], columns.up[i] + tier, hairline_pair_gap);
        }
    }

    template <std::size_t count>
    void singles(const Places<count>& places, Root kind = {}) {
        for (std::size_t i = 0; i < count; ++i) plant(places.dx[i], places.up[i], kind);
    }

    void nape(const NapeRow& row) {
        for (int column = 1; column <= row.columns; ++column) {
            const float dx = row.left + nape_step * static_cast<float>(column);
            plant(dx, row.up, {.behind = true});
            plant(dx, row.up - tier, {.behind = true});
        }
    }

private:
    void pair(float dx, float up, float gap) {
        plant(dx, up);
        plant(dx + gap, up);
    }

    void plant(float dx, float up, Root root = {}) {
        root.position = origin_ + engine::Point{dx, -up};
        roots.push_back(root);
    }

    engine::Point origin_;
};

}  // namespace

std::vector<Root> lay_out_hair(HairType type) {
    const Scalp& scalp = scalp_of(type);
    Planter planter({head_point.x, head_point.y - scalp.base_line});

    planter.row(scalp.upper_row);
    planter.row(scalp.lower_row);
    planter.hairline(scalp.hairline);
    planter.singles(scalp.crown, {.back = true});
    planter.singles(scalp.crown_sides, {.back = true});
    planter.singles(scalp.outer_sides, {.back = true});
    planter.singles(scalp.inner_sides);
    planter.singles(scalp.temples);
    for (const NapeRow& row : nape_rows) planter.nape(row);
    return std::move(planter.roots);
}

}  // namespace scenes
