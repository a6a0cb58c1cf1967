#pragma once

#include <memory>

#include "engine/ports/graphics.hpp"
#include "host/graphics/bitmap.hpp"

namespace host {

struct Upload;

/// The engine's texture as the host has it: a size, and a way to make the pixels whenever they are needed.
class Artwork : public engine::Texture {
public:
    engine::Size size() const final { return size_; }

    /// Made of outlines, and so as sharp as is asked for.
    virtual bool is_scalable() const = 0;

    /// At `density` pixels per unit of its size, if it is scalable.
    virtual Bitmap rasterise(float density) const = 0;

    /// How far the pixels are that are made ahead of the first draw.
    enum class Ahead { none, making, made };
    virtual Ahead ahead() const { return Ahead::none; }

    /// Those pixels, once made. Asked again, the artwork makes them anew.
    virtual Bitmap take_made_ahead() const { return {}; }

    bool is_uploaded() const;

protected:
    explicit Artwork(engine::Size size) : size_(size) {}

private:
    friend class TextureCache;

    engine::Size size_;
    mutable std::shared_ptr<Upload> upload_;
};

}  // namespace host
