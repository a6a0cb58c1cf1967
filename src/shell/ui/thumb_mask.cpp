/*
 * Replaces a node's mask with a named picture, sized and placed by the options; the old mask goes
 * first, so a picture without a texture leaves the node unmasked.
 */
#include "shell/ui/thumb_mask.hpp"

#include "engine/display/display.hpp"

namespace shell {

float set_thumb_mask(engine::Node& node, const std::string& name, const ThumbMaskOptions& options) {
    node.remove_mask();
    const engine::Picture picture = node.display().load_picture(name + ".png");
    if (!picture.texture) return 1;

    const engine::Size size{picture.size.width * options.scale_x.value_or(options.scale),
                            picture.size.height * options.scale_y.value_or(options.scale)};
    node.set_mask({picture.texture, engine::Rect::around({options.offset_x, options.offset_y}, size)});
    // A picture 100 wide on a texture 200 wide gives 0.5, whatever the options' scales.
    return picture.size.width / picture.texture->size().width;
}

}  // namespace shell
