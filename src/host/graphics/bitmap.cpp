/*
 * Keeps pictures in one 32-bit premultiplied format, so the operations here can work on raw bytes
 * without asking about layout. Foreign surfaces are converted on entry, and the scaling and
 * masking methods return new bitmaps, leaving their source as it was.
 */
#include "host/graphics/bitmap.hpp"

#include <algorithm>
#include <array>

namespace host {

// A side below 1 is raised to 1, so shrinking a picture never yields one without pixels.
Bitmap::Bitmap(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 0, format)) {
    if (!surface_) throw std::bad_alloc();
}

Bitmap Bitmap::from_straight_alpha(SDL_Surface* surface) {
    // Owning the surface from the start frees it on every way out, even when the conversion fails.
    const Unique<SDL_Surface, SDL_FreeSurface> source(surface);
    Bitmap bitmap;
    if (source) bitmap.surface_.reset(SDL_ConvertSurfaceFormat(surface, format, 0));
    // A palette's entries can carry alpha although such a format has no alpha mask, so it is
    // tested separately.
    if (bitmap && (surface->format->Amask != 0 || surface->format->palette != nullptr)) {
        const SDL_Surface& own = *bitmap.surface_;
        SDL_PremultiplyAlpha(own.w, own.h, format, own.pixels, own.pitch, format, own.pixels, own.pitch);
    }
    return bitmap;
}

// Treating the rows as one run works because four-byte pixels leave no padding between them. The
// bitmap must not be empty.
std::span<Uint32> Bitmap::pixels() const {
    return {static_cast<Uint32*>(surface_->pixels),
            static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

Bitmap Bitmap::resized(int new_width, int new_height) const {
    Bitmap copy(new_width, new_height);
    SDL_SoftStretchLinear(surface(), nullptr, copy.surface(), nullptr);
    return copy;
}

Bitmap Bitmap::halved() const {
    // Rounding up keeps an odd edge: a width of 5 gives 3, and the last column reads x = 4 twice,
    // as at clamps 5 to 4.
    Bitmap half((width() + 1) / 2, (height() + 1) / 2);
    const std::span<const Uint32> from = pixels();
    const auto at = [&](int x, int y) {
        const auto row = static_cast<std::size_t>(std::min(y, height() - 1));
        return from[row * static_cast<std::size_t>(width()) +
                    static_cast<std::size_t>(std::min(x, width() - 1))];
    };
    Uint32* to = half.pixels().data();
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const std::array<Uint32, 4> four{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                             at(2 * x + 1, 2 * y + 1)};
            Uint32 mean = 0;
            for (unsigned shift = 0; shift < 32; shift += 8) {
                // Channel values 1, 1, 2 and 2 make 6 + 2 = 8, and so 2. Four times 255 gives 1022
                // / 4 = 255, so no channel spills into the next.
                Uint32 sum = 2;  // To the nearest.
                for (const Uint32 pixel : four) sum += pixel >> shift & 0xFFU;
                mean |= sum / 4 << shift;
            }
            *to++ = mean;
        }
    }
    return half;
}

Bitmap Bitmap::as_mask() const {
    if (!*this) return {};
    Bitmap mask(width(), height());
    std::ranges::transform(pixels(), mask.pixels().begin(), [](Uint32 pixel) {
        const Uint32 brightness = ((pixel >> 16U & 0xFFU) + (pixel >> 8U & 0xFFU) + (pixel & 0xFFU)) / 3;
        // The multiplication copies the brightness into all four bytes, which makes a valid
        // premultiplied white: 0xFFFF8040 has the mean 149, or 0x95, and becomes 0x95959595.
        return brightness * 0x01010101U;
    });
    return mask;
}

}  // namespace host
