#pragma once

#include <cstdint>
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

    void end_frame();
    std::size_t bytes() const;

private:
    Upload& upload_of(const Artwork& artwork);
    SdlTexture upload(const Bitmap& bitmap);
    SdlTexture halved(SDL_Texture* texture);
    void make_level(const Artwork& artwork, Upload& copies, std::size_t level);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::vector<std::weak_ptr<Upload>> uploads_;
    std::uint64_t frame_ = 0;
    bool has_grown_ = false;
};

}  // namespace host
