#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/display/image.hpp"
#include "scenes/game/hair/hair_layout.hpp"
#include "scenes/game/hair/hair_tables.hpp"

namespace scenes {

/// One lock of hair. It turns about its root, which is its position, and `yScale` is its length: at
/// rotation 0 and length 1 it hangs straight down, uncut. It takes touches also while it is trimmed away.
class Strand final : public engine::Image {
public:
    static constexpr float full_length = strand_length;

    /// The comb's hold on a lock.
    struct Hold {
        float sqCenterX;  ///< Where its centre would be on screen if it hung straight down.
        float sqCenterY;
        std::optional<float> startAngle;  ///< Between the finger and the lock, from the first drag on.
    };

    Strand(engine::Group& layer, HairType type, const Root& root, std::size_t creation_index);

    const std::size_t constIndex;  ///< Its entry in the preset file, from 1.
    const bool back;
    const bool behind;

    std::size_t index = constIndex;  ///< Its place among the locks after the last depth sort, from 1.
    float distance = 0;              ///< From the point of that sort.
    std::vector<int> bubbleTable;    ///< The numbers of its bubble groups, some of which may be gone.
    std::optional<Hold> change_hair;
    engine::Tween transition;

    HairType type() const { return type_; }
    void set_type(HairType type);

    /// A number of `hair_colors`, from 1.
    int colorIndex() const { return colorIndex_; }
    void dye(int colour_number);

    void point_away_from(engine::Point point) { rotation = engine::angle(point, position()) - 90; }

    engine::Point root_on_screen() const { return on_screen({0, local_bounds().top}); }
    engine::Point centre_on_screen() const { return on_screen(local_bounds().centre()); }
    engine::Point unrotated_centre_on_screen() const;

    /// At the zoom of the hair stage.
    float length_on_screen() const { return 0.7F * full_length * yScale; }

private:
    HairType type_;
    int colorIndex_ = 1;
};

}  // namespace scenes
