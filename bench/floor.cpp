/*
 * Copies an engine draw list into plain arrays of SDL vertices and batches, then replays them
 * through a bare SDL renderer. A batch refers to its texture by slot number, and `load` fills
 * `textures_` in that same order. So `load` has to run before `draw`, with the same quads.
 */
#include "bench/floor.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bench {

Quads Quads::of(const engine::DrawList& list, engine::Rect area) {
    Quads quads;
    // One scale serves both axes: an area 360 wide gives 720 / 360 = 2. More than 8192 vertices,
    // 1024 batches or 64 texture slots make `at` throw.
    const float scale = static_cast<float>(screen_pixels.x) / area.width();
    for (std::size_t next = 0; const auto& [position, uv, colour] : list.vertices) {
        const engine::Point pixel = (position - engine::Point{area.left, area.top}) * scale;
        quads.vertices.at(next++) = {
            {pixel.x, pixel.y}, {colour[0], colour[1], colour[2], colour[3]}, {uv.x, uv.y}};
    }

    // Slot 0 stands for plain colour and keeps size zero. A texture not yet listed is found at the
    // end, so its index is the next free slot: 1 for the first.
    std::vector<const engine::Texture*> textures{nullptr};
    for (const engine::DrawCommand& command : list.commands) {
        if (command.kind != engine::DrawCommand::Kind::triangles) continue;
        const auto texture =
            static_cast<std::size_t>(std::ranges::find(textures, command.texture) - textures.begin());
        if (texture == textures.size()) {
            textures.push_back(command.texture);
            const engine::Size size = command.texture->size();
            quads.texture_sizes.at(texture) = {static_cast<int>(size.width), static_cast<int>(size.height)};
        }
        quads.batches.at(quads.batch_count++) = {command.first, static_cast<int>(command.count), texture,
                                                 command.blend == engine::BlendMode::add};
    }
    return quads;
}

Floor::Floor()
    : window_(SDL_CreateWindow("Floor", 0, 0, screen_pixels.x, screen_pixels.y, SDL_WINDOW_OPENGL)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0)) {
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    // Batches without a texture take their blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

void Floor::load(const Quads& quads) {
    textures_.clear();
    for (const auto [width, height] : quads.texture_sizes) {
        const host::SdlTexture& texture = textures_.emplace_back(SDL_CreateTexture(
            renderer_.get(), host::Bitmap::format, SDL_TEXTUREACCESS_STATIC, width, height));
        // A size of zero yields no texture, but the empty entry stays, so that later slots keep
        // their numbers.
        if (!texture) continue;
        const host::Bitmap bitmap(width, height);
        std::iota(bitmap.pixels().begin(), bitmap.pixels().end(), 0x80000000U);
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.surface()->pixels, bitmap.surface()->pitch);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
}

void Floor::draw(const Quads& quads) {
    SDL_RenderClear(renderer_.get());
    for (const Quads::Batch& batch : std::span(quads.batches).first(quads.batch_count)) {
        SDL_Texture* const texture = textures_[batch.texture].get();
        if (texture != nullptr)
            SDL_SetTextureBlendMode(texture, batch.adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // With no index list, SDL takes the vertices three by three, in order.
        SDL_RenderGeometry(renderer_.get(), texture, &quads.vertices.at(batch.first), batch.count, nullptr,
                           0);
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace bench
