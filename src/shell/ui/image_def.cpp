/*
 * Adds a plain picture or an animated sprite to a group, then applies the shared settings to
 * either through its `Image` base.
 */
#include "shell/ui/image_def.hpp"

#include "engine/display/group.hpp"
#include "shell/ui/frame_data.hpp"

namespace shell {
namespace {

AddedImage add_picture_or_sprite(const ImageDef& def, engine::Group& parent) {
    if (!def.sprite_data) return {parent.add<engine::Image>(def.image, def.size)};

    // Loading throws on bad frame data, and it runs before `add`, so the parent is not left with a
    // half-made sprite.
    FrameData data = load_frame_data(parent.display(), def.image, *def.sprite_data);
    auto& sprite = parent.add<engine::Sprite>(data.sheet, std::move(data.sequenceData));
    if (def.sequence) sprite.set_sequence(*def.sequence);
    if (!def.no_autoplay) sprite.play();
    return {sprite, std::move(data.sheet)};
}

}  // namespace

AddedImage add_image(const ImageDef& def, engine::Group& parent) {
    AddedImage added = add_picture_or_sprite(def, parent);
    engine::Image& image = added.image;
    image.anchor = {def.anchor_x, def.anchor_y};
    image.set_position({def.x, def.y});
    image.rotation = def.rotation;
    image.alpha = def.alpha;
    image.visible = def.visible;
    // With `scale` 2 and `scale_x` 0.5 the image is scaled by 0.5 across and 2 down.
    image.xScale = def.scale_x.value_or(def.scale);
    image.yScale = def.scale_y.value_or(def.scale);
    image.blend = def.blend;
    image.fill = rgb_to_unit(def.tint);
    return added;
}

engine::Colour rgb_to_unit(std::span<const float> components) {
    // Components of 255 and 0 alone give (1, 0, 1, 1), and an empty tint gives opaque white.
    const auto unit = [&](std::size_t i) { return i < components.size() ? components[i] / 255 : 1; };
    return {unit(0), unit(1), unit(2), unit(3)};
}

}  // namespace shell
