#include "host/graphics/texture_cache.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

namespace host {

/// An artwork's textures. They go with the artwork at the latest.
struct Upload {
    /// Each half the size of the one before, made when first needed: SDL has no mipmaps.
    std::array<SdlTexture, 4> levels;
    SdlTexture mask;
    float density = 0;  ///< That a scalable artwork was rasterised at.
    std::uint64_t last_drawn = 0;

    /// The pixels of the first level that are still to be uploaded, from `next_row` on.
    Bitmap unsent;
    int next_row = 0;

    /// Uploads whole rows of `unsent`, at least one and about as many bytes as allowed, and answers how many
    /// bytes it uploaded.
    std::size_t send(std::size_t allowed) {
        const SDL_Surface& pixels = *unsent.surface();
        const auto row_bytes = static_cast<std::size_t>(pixels.pitch);
        const auto rows_left = static_cast<std::size_t>(pixels.h - next_row);
        const int rows = static_cast<int>(std::clamp<std::size_t>(allowed / row_bytes, 1, rows_left));
        const SDL_Rect strip{0, next_row, pixels.w, rows};
        SDL_UpdateTexture(
            levels[0].get(), &strip,
            static_cast<const Uint8*>(pixels.pixels) + static_cast<std::size_t>(next_row) * row_bytes,
            pixels.pitch);
        next_row += rows;
        if (next_row == pixels.h) unsent = {};
        return static_cast<std::size_t>(rows) * row_bytes;
    }

    std::size_t bytes() const {
        std::size_t total = bytes_of(mask);
        for (const SdlTexture& level : levels) total += bytes_of(level);
        return total;
    }

    static std::size_t bytes_of(const SdlTexture& texture) {
        const SDL_Point size = texture ? size_of(texture.get()) : SDL_Point{};
        return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * Bitmap::bytes_per_pixel;
    }
};

namespace {

/// Uploading this much takes a few milliseconds in software OpenGL.
constexpr std::size_t strip_bytes = std::size_t{1} << 20U;

/// A picture of this size decodes in a millisecond or two.
constexpr std::size_t max_remade_bytes = std::size_t{512} << 10U;

std::size_t bytes_of(engine::Size size) {
    return static_cast<std::size_t>(size.width * size.height) * Bitmap::bytes_per_pixel;
}

/// Halving a texture makes software OpenGL finish all that the frame has drawn so far, and every thread of it
/// waits: on a busy machine that takes milliseconds. A small picture is made anew and halved in memory.
bool is_halved_in_memory(const Artwork& artwork) {
    return !artwork.is_scalable() && bytes_of(artwork.size()) <= max_remade_bytes;
}

/// Linear filtering skips no texel down to half the size.
constexpr float smooth_reduction = 0.5F;

/// A text that merely bounces is not worth rasterising again.
constexpr float tolerable_enlargement = 1.3F;
constexpr float max_enlargement = 8;

SdlTexture make_texture(SDL_Renderer* renderer, SDL_TextureAccess access, SDL_Point size) {
    SdlTexture texture(SDL_CreateTexture(renderer, Bitmap::format, access, size.x, size.y));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

float text_density(float drawn, float screen) {
    float enlargement = 1;
    while (drawn > screen * enlargement * tolerable_enlargement && enlargement < max_enlargement)
        enlargement *= 2;
    return screen * enlargement;
}

}  // namespace

bool Artwork::is_uploaded() const { return upload_ && upload_->levels[0]; }

SdlTexture make_target(SDL_Renderer* renderer, SDL_Point size) {
    SdlTexture target = make_texture(renderer, SDL_TEXTUREACCESS_TARGET, size);
    if (!target)
        throw std::runtime_error(fmt::format("cannot draw {}x{}: {}", size.x, size.y, SDL_GetError()));
    return target;
}

SDL_Point size_of(SDL_Texture* texture) {
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

SDL_Texture* TextureCache::copy_for(const Artwork& artwork, float density, float screen_density) {
    const engine::Size drawn = artwork.size() * density;
    const auto is_too_fine = [&drawn](SDL_Point texels) {
        return drawn.width < static_cast<float>(texels.x) * smooth_reduction &&
               drawn.height < static_cast<float>(texels.y) * smooth_reduction;
    };

    Upload& copies = upload_of(artwork);
    const float wanted = artwork.is_scalable() ? text_density(density, screen_density) : 1;
    if (std::exchange(copies.density, wanted) != wanted) copies.levels = {};
    if (!copies.levels[0]) {
        const Bitmap pixels = artwork.rasterise(wanted);
        copies.levels[0] = upload(pixels);
        // What grows into view is small at first.
        if (copies.levels[0] && is_halved_in_memory(artwork) &&
            is_too_fine({pixels.width(), pixels.height()}))
            halve_in_memory(pixels, copies);
    }
    if (!copies.levels[0]) return nullptr;
    if (copies.unsent) copies.send(std::numeric_limits<std::size_t>::max());

    std::size_t level = 0;
    for (; level + 1 < copies.levels.size() && is_too_fine(size_of(copies.levels[level].get())); ++level) {
        if (!copies.levels[level + 1]) make_level(artwork, copies, level + 1);
    }
    return copies.levels[level].get();
}

SDL_Texture* TextureCache::mask_for(const Artwork& artwork) {
    Upload& copies = upload_of(artwork);
    if (!copies.mask) copies.mask = upload(artwork.rasterise(1).as_mask());
    return copies.mask.get();
}

// Its record is made now, for the pixels may come in any later frame, idle as it may be.
void TextureCache::expect(const std::shared_ptr<const Artwork>& artwork) {
    const auto same = [&artwork](const auto& entry) {
        return !entry.owner_before(artwork) && !artwork.owner_before(entry);
    };
    if (artwork->is_uploaded() || std::ranges::any_of(expected_, same)) return;
    expected_.push_back(artwork);
    upload_of(*artwork);
}

void TextureCache::begin_frame() {
    std::size_t allowance = strip_bytes;
    std::optional<std::size_t> room;
    std::erase_if(expected_, [&](const auto& entry) {
        const auto artwork = entry.lock();
        return !artwork || upload_ahead(*artwork, allowance, room);
    });
}

bool TextureCache::upload_ahead(const Artwork& artwork, std::size_t& allowance,
                                std::optional<std::size_t>& room) {
    if (allowance == 0) return false;
    if (!artwork.is_uploaded()) {
        const Artwork::Ahead ahead = artwork.ahead();
        if (ahead != Artwork::Ahead::made) return ahead == Artwork::Ahead::none;

        // Ahead of time it pushes nothing out. A small picture gets its halves too, while its pixels are at
        // hand: they are as large as a third of it.
        if (!room) room = budget_ - std::min(budget_, bytes());
        const engine::Size size = artwork.size();
        const std::size_t first_bytes = bytes_of(size);
        const bool is_small = is_halved_in_memory(artwork);
        const std::size_t bytes = is_small ? first_bytes + first_bytes / 3 : first_bytes;
        if (bytes > *room) return false;
        *room -= bytes;

        Bitmap pixels = artwork.take_made_ahead();
        if (!pixels) return true;
        Upload& copies = upload_of(artwork);
        copies.levels[0] =
            make_texture(renderer_, SDL_TEXTUREACCESS_STATIC, {pixels.width(), pixels.height()});
        if (!copies.levels[0]) return true;
        copies.density = 1;
        if (is_small) halve_in_memory(pixels, copies);
        copies.unsent = std::move(pixels);
        copies.next_row = 0;
        has_grown_ = true;
    }

    Upload& copies = upload_of(artwork);
    if (copies.unsent) allowance -= std::min(allowance, copies.send(allowance));
    return !copies.unsent;
}

void TextureCache::end_frame() {
    const std::uint64_t ended = frame_++;
    if (!std::exchange(has_grown_, false)) return;

    std::erase_if(uploads_, [](const auto& upload) { return upload.expired(); });
    std::ranges::sort(uploads_, {}, [](const auto& upload) { return upload.lock()->last_drawn; });
    std::size_t total = bytes();
    for (const auto& entry : uploads_) {
        Upload& stalest = *entry.lock();
        if (total <= budget_ || stalest.last_drawn == ended) break;
        total -= stalest.bytes();
        stalest = {};
    }
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& entry : uploads_) {
        if (const auto upload = entry.lock()) total += upload->bytes();
    }
    return total;
}

Upload& TextureCache::upload_of(const Artwork& artwork) {
    if (!artwork.upload_) {
        artwork.upload_ = std::make_shared<Upload>();
        uploads_.push_back(artwork.upload_);
    }
    artwork.upload_->last_drawn = frame_;
    return *artwork.upload_;
}

SdlTexture TextureCache::upload(const Bitmap& bitmap) {
    if (!bitmap) return nullptr;
    SdlTexture texture = make_texture(renderer_, SDL_TEXTUREACCESS_STATIC, {bitmap.width(), bitmap.height()});
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, bitmap.surface()->pixels, bitmap.surface()->pitch);
    has_grown_ = true;
    return texture;
}

void TextureCache::make_level(const Artwork& artwork, Upload& copies, std::size_t level) {
    const SDL_Point first = size_of(copies.levels[0].get());
    if (is_halved_in_memory(artwork)) {
        const Bitmap pixels = artwork.rasterise(1);
        if (pixels && pixels.width() == first.x && pixels.height() == first.y) {
            halve_in_memory(pixels, copies);
            if (copies.levels[level]) return;
        }
    }
    if (copies.levels[level - 1]) copies.levels[level] = halved(copies.levels[level - 1].get());
}

// Each of them at once, for they are small beside the first.
void TextureCache::halve_in_memory(const Bitmap& pixels, Upload& copies) {
    Bitmap half = pixels.halved();
    for (std::size_t level = 1; level < copies.levels.size(); half = half.halved(), ++level) {
        if (!copies.levels[level]) copies.levels[level] = upload(half);
    }
}

SdlTexture TextureCache::halved(SDL_Texture* texture) {
    const SDL_Point size = size_of(texture);
    SdlTexture half = make_target(renderer_, {(size.x + 1) / 2, (size.y + 1) / 2});
    const TargetScope scope(renderer_, half.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    has_grown_ = true;
    return half;
}

}  // namespace host
