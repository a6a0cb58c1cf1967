/*
 * Draws lists of commands through SDL, either to the window or into a texture that is read back as
 * a bitmap. Each command's vertices go into the one shared mesh, which is then drawn with a
 * texture from the cache or with plain colours. Masks work through a stack of layers: `begin_mask`
 * redirects drawing into a new one, and `end_mask` cuts it to shape and lays it on what was the
 * target before, so the two must come in pairs.
 */
#include "host/graphics/renderer.hpp"

#include <stdexcept>
#include <string>

namespace host {
namespace {

using engine::BlendMode;
using engine::DrawCommand;

constexpr std::size_t texture_budget = std::size_t{36} << 20U;

SDL_BlendMode compose(SDL_BlendFactor source, SDL_BlendFactor destination) {
    // The factors passed in are for colour only; alpha adds up as in normal blending whatever the
    // mode, so 0.5 over 0.5 gives 0.75.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL's own modes take alpha as not premultiplied.
SDL_BlendMode premultiplied(BlendMode mode) {
    switch (mode) {
        case BlendMode::add: return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        case BlendMode::multiply:
            // A half-transparent 0.5 arrives as 0.25 and turns 0.8 into 0.2 + 0.4 = 0.6, halfway
            // between 0.8 and the full product 0.4.
            return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::screen: return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
        case BlendMode::normal: break;
    }
    return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

/// Keeps of what is there as much as the source is opaque.
SDL_BlendMode cut_out() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

void set_colour(SDL_Renderer* renderer, engine::Colour colour) {
    const auto byte = [](float share) {
        return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
    };
    SDL_SetRenderDrawColor(renderer, byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

SDL_Point pixel_size(const Viewport& viewport) {
    return {static_cast<int>(viewport.pixels.width()), static_cast<int>(viewport.pixels.height())};
}

const Artwork& artwork(const engine::Texture& texture) { return static_cast<const Artwork&>(texture); }

}  // namespace

// `renderer_` is declared ahead of the cache and the layers: it is set when `sdl()` is passed on
// here, and it is destroyed after the textures made with it.
Renderer::Renderer(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)),
      textures_(sdl(), texture_budget) {
    // SDL's software renderer cannot blend so; OpenGL without a graphics card can.
    if (!renderer_ || SDL_SetRenderDrawBlendMode(sdl(), premultiplied(BlendMode::normal)) != 0) {
        throw std::runtime_error(std::string("cannot draw without OpenGL: ") + SDL_GetError());
    }
}

void Renderer::present(Lists lists, engine::Rect area) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(sdl(), &output.x, &output.y);
    if (output.x <= 0 || output.y <= 0) return;

    const Viewport viewport(area, {static_cast<float>(output.x), static_cast<float>(output.y)});
    const SDL_Point size = pixel_size(viewport);
    const SDL_Rect place{static_cast<int>(viewport.pixels.left), static_cast<int>(viewport.pixels.top),
                         size.x, size.y};
    // Moves SDL's origin to the corner of the picture, since the mesh counts its pixels from
    // there.
    SDL_RenderSetViewport(sdl(), &place);
    draw(lists, viewport);
    SDL_RenderPresent(sdl());
}

Bitmap Renderer::snapshot(Lists lists, engine::Rect area, float scale) {
    const Viewport viewport(area, area.size() * scale);
    const SDL_Point size = pixel_size(viewport);
    const SdlTexture target = make_target(sdl(), size);
    const TargetScope scope(sdl(), target.get());
    draw(lists, viewport);

    Bitmap bitmap(size.x, size.y);
    // SDL reads from the current target, so this has to happen before `scope` ends.
    SDL_RenderReadPixels(sdl(), nullptr, Bitmap::format, bitmap.surface()->pixels, bitmap.surface()->pitch);
    return bitmap;
}

void Renderer::draw(Lists lists, const Viewport& viewport) {
    textures_.begin_frame();
    // SDL_RenderClear ignores the viewport, so the bars turn black too, while the fill below stays
    // within it. The background comes from the first list, so `lists` must not be empty.
    clear(engine::black);
    if (const engine::Colour background = (*lists.begin())->background; background != engine::black) {
        set_colour(sdl(), background.with_alpha(1));
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl(), nullptr);
    }
    for (const engine::DrawList* const list : lists) draw(*list, viewport);
    textures_.end_frame();
}

void Renderer::draw(const engine::DrawList& list, const Viewport& viewport) {
    for (const DrawCommand& command : list.commands) {
        mesh_.assign(std::span(list.vertices).subspan(command.first, command.count), viewport);
        switch (command.kind) {
            case DrawCommand::Kind::triangles: draw_triangles(command, viewport.scale); break;
            case DrawCommand::Kind::begin_mask: push_layer(pixel_size(viewport)); break;
            case DrawCommand::Kind::end_mask: apply_mask(command.texture, pixel_size(viewport)); break;
        }
    }
}

void Renderer::draw_triangles(const DrawCommand& command, float screen_density) {
    SDL_Texture* texture = nullptr;
    if (command.texture != nullptr) {
        const Artwork& source = artwork(*command.texture);
        // The density is measured before snapping moves the vertices, and snapping needs the size
        // of the copy chosen here.
        texture = textures_.copy_for(source, mesh_.density(source.size()), screen_density);
        if (texture == nullptr) return;
        if (source.is_scalable()) mesh_.snap_to_pixels(size_of(texture));
    }
    mesh_.draw(sdl(), texture, premultiplied(command.blend));
}

// The mask gets a whole layer too, so that it also hides what lies beyond its edges.
void Renderer::apply_mask(const engine::Texture* picture, SDL_Point size) {
    // Two layers are in play: the content's, pushed at `begin_mask`, and the mask's. The first pop
    // scales the content by the mask's alpha, so 0.8 under 0.5 becomes 0.4 and what lies outside
    // the shape vanishes; the second lays the result on the target beneath.
    push_layer(size);
    mesh_.draw(sdl(), picture != nullptr ? textures_.mask_for(artwork(*picture)) : nullptr,
               SDL_BLENDMODE_NONE);
    pop_layer(cut_out());
    pop_layer(premultiplied(BlendMode::normal));
}

void Renderer::push_layer(SDL_Point size) {
    if (depth_ == layers_.size()) layers_.emplace_back();
    Layer& layer = layers_[depth_++];
    const SDL_Point present_size = layer.texture ? size_of(layer.texture.get()) : SDL_Point{};
    // A texture left from an earlier use serves again unless the size has changed, as it may
    // between window and snapshot.
    if (present_size.x != size.x || present_size.y != size.y) layer.texture = make_target(sdl(), size);

    // Null stands for the window; within a snapshot or an outer mask there is a texture to go back
    // to.
    layer.beneath = SDL_GetRenderTarget(sdl());
    SDL_SetRenderTarget(sdl(), layer.texture.get());
    clear(engine::transparent);
}

void Renderer::pop_layer(SDL_BlendMode blend) {
    const Layer& layer = layers_[--depth_];
    SDL_SetRenderTarget(sdl(), layer.beneath);
    SDL_SetTextureBlendMode(layer.texture.get(), blend);
    SDL_RenderCopy(sdl(), layer.texture.get(), nullptr, nullptr);
}

void Renderer::clear(engine::Colour colour) {
    set_colour(sdl(), colour);
    SDL_RenderClear(sdl());
}

}  // namespace host
