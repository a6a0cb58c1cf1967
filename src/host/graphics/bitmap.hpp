#pragma once

#include <SDL.h>

#include <span>

#include "host/unique.hpp"

namespace host {

/// Pixels in memory, with premultiplied alpha. An empty bitmap stands for a failure.
class Bitmap {
public:
    static constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    static constexpr std::size_t bytes_per_pixel = 4;

    Bitmap() = default;

    /// Transparent.
    Bitmap(int width, int height);

    /// Takes over a surface of any format whose alpha is not premultiplied. It may be null.
    static Bitmap from_straight_alpha(SDL_Surface* surface);

    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_.get(); }

    /// Row after row, each pixel as 0xAARRGGBB.
    std::span<Uint32> pixels() const;

    /// Smooth down to half the size.
    Bitmap resized(int new_width, int new_height) const;

    /// Each pixel the mean of four; along an odd edge the last pixels stand for two.
    Bitmap halved() const;

    /// A copy in which each pixel is as opaque as it is bright.
    Bitmap as_mask() const;

private:
    Unique<SDL_Surface, SDL_FreeSurface> surface_;
};

}  // namespace host
