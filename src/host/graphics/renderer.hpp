#pragma once

#include <initializer_list>
#include <vector>

#include "host/graphics/mesh.hpp"
#include "host/graphics/texture_cache.hpp"

namespace host {

/// Turns draw lists into pixels. Every texture in them must be an `Artwork`.
class Renderer {
public:
    /// One over the other, on the background of the first.
    using Lists = std::initializer_list<const engine::DrawList*>;

    /// Throws when the window cannot be drawn in.
    explicit Renderer(SDL_Window* window);

    /// Shows an area of the content plane as large as the window allows, between black bars.
    void present(Lists lists, engine::Rect area);

    /// Draws an area of the content plane aside, at `scale` pixels per unit.
    Bitmap snapshot(Lists lists, engine::Rect area, float scale);

    std::size_t texture_bytes() const { return textures_.bytes(); }

    /// Uploads a picture that is decoded ahead over the frames before its first draw.
    void expect(const std::shared_ptr<const Artwork>& picture) { textures_.expect(picture); }

private:
    void draw(Lists lists, const Viewport& viewport);
    void draw(const engine::DrawList& list, const Viewport& viewport);
    void draw_triangles(const engine::DrawCommand& command, float screen_density);
    void apply_mask(const engine::Texture* picture, SDL_Point size);

    void push_layer(SDL_Point size);
    void pop_layer(SDL_BlendMode blend);
    void clear(engine::Colour colour);
    SDL_Renderer* sdl() const { return renderer_.get(); }

    struct Layer {
        SdlTexture texture;
        SDL_Texture* beneath = nullptr;
    };

    Unique<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    TextureCache textures_;
    Mesh mesh_;
    std::vector<Layer> layers_;  // Kept from frame to frame; the first `depth_` are in use.
    std::size_t depth_ = 0;
};

}  // namespace host
