/*
 * Lists the roots of a head of hair, block by block, from the measures of the scalp chosen by
 * type. The helper appends to one list, turning offsets from the head's middle into positions.
 * Presets are matched to locks by their place in this list, so a change in the order or number of
 * roots gives saved hairstyles to the wrong locks.
 */
#include "scenes/game/hair/hair_layout.hpp"

#include <cstddef>

#include "scenes/game/girl.hpp"
#include "scenes/game/hair/hair_tables.hpp"

namespace scenes {
namespace {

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
            // The first column is never raised: with 4 columns and `last_raised` 3, columns 2 and
            // 3 get a second pair, which makes 12 roots in all.
            if (column > 1 && column <= row.last_raised) pair(dx, row.raised_up, row.pair_gap);
        }
    }

    template <std::size_t count>
    void hairline(const Places<count>& columns) {
        for (std::size_t i = 0; i < count; ++i) {
            pair(columns.dx[i], columns.up[i], hairline_pair_gap);
            // Both end columns stay single: 15 columns give 15 pairs and 13 more above them, 56
            // roots.
            if (i > 0 && i < count - 1) pair(columns.dx[i], columns.up[i] + root_tier, hairline_pair_gap);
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
            plant(dx, row.up - root_tier, {.behind = true});
        }
    }

private:
    void pair(float dx, float up, float gap) {
        plant(dx, up);
        plant(dx + gap, up);
    }

    void plant(float dx, float up, Root root = {}) {
        // `up` is negated because y grows downward. Any position that `root` came with is
        // replaced; only its flags count.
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
    // A returned member is not moved by itself; without `std::move` the list would be copied.
    return std::move(planter.roots);
}

}  // namespace scenes
