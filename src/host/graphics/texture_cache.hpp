#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/graphics/artwork.hpp"

namespace host {

using SdlTexture = Unique<SDL_Texture, SDL_DestroyTexture>;

/// One that can be drawn into.
SdlTexture make_target(SDL_Renderer* renderer, SDL_Point size);
SDL_Point size_of(SDL_Texture* texture);

/// Draws into a texture while it exists.
class TargetScope {
public:
    TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), before_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer, target);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    ~TargetScope() { SDL_SetRenderTarget(renderer_, before_); }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* before_;
};

/// The artworks' pixels in the renderer's memory. Over its budget, it drops what has not been drawn for
/// longest.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::size_t budget) : renderer_(renderer), budget_(budget) {}

    /// The copy that suits an artwork drawn at `density` pixels per unit of its size, on a screen of
    /// `screen_density` pixels per content unit. Null when the artwork cannot be made.
    SDL_Texture* copy_for(const Artwork& artwork, float density, float screen_density);

    /// The copy that is as opaque as the artwork is white.
    SDL_Texture* mask_for(const Artwork& artwork);

    /// Uploads an artwork ahead of its first draw once its pixels are made, if it fits in the budget. One
    /// upload of a large picture would hold up a frame, so it is spread over several. One that does not fit
    /// waits with its pixels made, and is uploaded whole when first drawn: it is never late on screen, and
    /// what is on screen is never pushed out for it.
    void expect(const std::shared_ptr<const Artwork>& artwork);

    /// Goes on with what is expected, before the frame draws anything.
    void begin_frame();
    void end_frame();
    std::size_t bytes() const;

private:
    Upload& upload_of(const Artwork& artwork);
    SdlTexture upload(const Bitmap& bitmap);
    SdlTexture halved(SDL_Texture* texture);
    void make_level(const Artwork& artwork, Upload& copies, std::size_t level);
    void halve_in_memory(const Bitmap& pixels, Upload& copies);

    /// Goes on with an expected artwork within an allowance of bytes. True once it needs no more.
    bool upload_ahead(const Artwork& artwork, std::size_t& allowance, std::optional<std::size_t>& room);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::vector<std::weak_ptr<Upload>> uploads_;
    std::vector<std::weak_ptr<const Artwork>> expected_;
    std::uint64_t frame_ = 0;
    bool has_grown_ = false;
};

}  // namespace host
