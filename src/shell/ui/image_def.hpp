#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/display/image.hpp"

namespace shell {

/// A picture, or a sprite, with all that is usually set on one.
struct ImageDef {
    engine::File image;
    std::optional<engine::Size> size;

    std::optional<engine::File> sprite_data;  ///< Frame data, which makes it a sprite.
    std::optional<std::string> sequence;
    bool no_autoplay = false;

    float anchor_x = 0.5F;
    float anchor_y = 0.5F;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    float scale = 1;
    std::optional<float> scale_x;  ///< In place of `scale` on one axis, as is the next.
    std::optional<float> scale_y;
    engine::BlendMode blend = engine::BlendMode::normal;
    std::vector<float> tint;  ///< As `rgb_to_unit` takes it.
};

struct AddedImage {
    engine::Image& image;
    std::optional<engine::Sheet> sheet;  ///< That of a sprite.
};

AddedImage add_image(const ImageDef& def, engine::Group& parent);

/// From red, green, blue and alpha of 0 to 255. A missing component counts as full.
engine::Colour rgb_to_unit(std::span<const float> components);

}  // namespace shell
