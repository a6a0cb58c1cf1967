#pragma once

#include <optional>

#include "engine/display/picture.hpp"
#include "engine/display/shape.hpp"

namespace engine {

/// A picture, or one frame of a sheet, at its own size unless one is given. A picture that could not be
/// loaded draws nothing.
class Image : public Shape {
public:
    Image(Group& parent, const File& file, std::optional<Size> drawn_size = {});
    Image(Group& parent, Picture picture, std::optional<Size> drawn_size = {});
    Image(Group& parent, const Sheet& sheet, std::size_t frame, std::optional<Size> drawn_size = {});

    const Picture& picture() const { return picture_; }
    bool is_loaded() const { return picture_.texture != nullptr; }

    /// Shows another picture at the present size.
    void set_picture(const File& file);
    void set_picture(Picture picture);

    /// A Gaussian blur whose kernel spans this many pixels of the picture.
    void blur(Size kernel);

    /// Repeats the picture from the top left in tiles of this size, instead of stretching it.
    void repeat(Size tile) { tile_ = tile; }

protected:
    void paint(Painter& painter, const Transform& transform, float opacity) const override;

    /// The part of the texture that a frame of a sheet covers.
    Rect uv_of(const Rect& frame) const;

private:
    void paint_tiles(Painter& painter, const Transform& transform, float opacity) const;

    Picture picture_;
    Rect uv_{0, 0, 1, 1};
    Size tile_;
};

}  // namespace engine
