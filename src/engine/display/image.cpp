/*
 * Draws a picture, or one frame of a sheet, either stretched over the image's bounds or repeated
 * as tiles. The constructors end in the one that takes a `Picture`; `uv_` then selects the part of
 * the texture that a stretched image shows. An image whose picture failed to load stays in the
 * tree and paints nothing.
 */
#include "engine/display/image.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"

namespace engine {

Image::Image(Group& parent, const File& file, std::optional<Size> drawn_size)
    : Image(parent, parent.display().load_picture(file), drawn_size) {}

Image::Image(Group& parent, Picture picture, std::optional<Size> drawn_size)
    : Shape(parent, drawn_size.value_or(picture.size)), picture_(std::move(picture)) {}

// `at` runs even when a drawn size is given, so a frame out of range throws here and the plain
// index below is in range.
Image::Image(Group& parent, const Sheet& sheet, std::size_t frame, std::optional<Size> drawn_size)
    : Image(parent, sheet.picture, drawn_size.value_or(sheet.frames.at(frame).size())) {
    uv_ = uv_of(sheet.frames[frame]);
}

void Image::set_picture(const File& file) { set_picture(display().load_picture(file)); }

// Shows the whole new picture, dropping any sheet frame. The drawn size stays as it was.
void Image::set_picture(Picture picture) {
    picture_ = std::move(picture);
    uv_ = whole_texture;
}

// Replaces this image's texture with the blurred one, so a second call blurs the result of the
// first.
void Image::blur(Size kernel) {
    if (is_loaded()) picture_.texture = display().graphics().blurred(*picture_.texture, kernel);
}

void Image::paint(Painter& painter, const Transform& transform, float opacity) const {
    if (!is_loaded()) return;
    if (tile_.width > 0 && tile_.height > 0) {
        paint_tiles(painter, transform, opacity);
    } else {
        paint_quad(painter, transform, opacity, picture_.texture.get(), uv_);
    }
}

Rect Image::uv_of(const Rect& frame) const {
    // Without a texture the size may be zero, and the divisions below need it.
    if (!is_loaded()) return {};
    const auto [width, height] = picture_.size;
    // Pixels become shares of the texture: 64 to 128 in a width of 256 gives 0.25 to 0.5.
    return Rect{frame.left / width, frame.top / height, frame.right / width, frame.bottom / height}
        .intersected(whole_texture);
}

void Image::paint_tiles(Painter& painter, const Transform& transform, float opacity) const {
    const Rect area = local_bounds();
    const Paint paint{picture_.texture.get(), fill.faded(opacity), blend};
    // Rounded up, so that a partial tile fills the rest: a width of 100 with tiles of 30 makes 4
    // columns.
    const auto columns = static_cast<int>(std::ceil(area.width() / tile_.width));
    const auto rows = static_cast<int>(std::ceil(area.height() / tile_.height));

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point corner{area.left + static_cast<float>(column) * tile_.width,
                               area.top + static_cast<float>(row) * tile_.height};
            // Cuts the last column and row to the area. In that example the fourth tile is 10
            // wide, and its uv ends at 10 / 30, so the pattern is cut and not squeezed.
            const Rect tile = Rect::at(corner, tile_).intersected(area);
            const Rect uv{0, 0, tile.width() / tile_.width, tile.height() / tile_.height};
            // The intersection holds rounding errors within the texture.
            painter.quad(transform, tile, uv.intersected(whole_texture), paint);
        }
    }
}

}  // namespace engine
