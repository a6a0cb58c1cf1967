#pragma once

#include <array>
#include <vector>

#include "engine/display/draw_list.hpp"
#include "host/graphics/texture_cache.hpp"
#include "host/sdl.hpp"

namespace bench {

inline constexpr SDL_Point screen_pixels{720, 1440};

/// A frame of the game, ready for SDL. It holds no pointer, so it can pass from process to process.
struct Quads {
    static Quads of(const engine::DrawList& list, engine::Rect area);

    struct Batch {
        std::size_t first = 0;
        int count = 0;
        std::size_t texture = 0;
        bool adds = false;
    };
    std::array<SDL_Vertex, 8192> vertices{};
    std::array<Batch, 1024> batches{};
    std::array<SDL_Point, 64> texture_sizes{};  ///< Zero for plain colour, and for those not in use.
    std::size_t batch_count = 0;
};

/// What no game could beat: a bare SDL window that draws ready quads.
class Floor {
public:
    /// Opens the window, and shows it black.
    Floor();

    /// Makes textures of the right sizes. What they show does not matter.
    void load(const Quads& quads);
    void draw(const Quads& quads);

private:
    host::Subsystem video_{SDL_INIT_VIDEO};
    host::Unique<SDL_Window, SDL_DestroyWindow> window_;
    host::Unique<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<host::SdlTexture> textures_;
};

}  // namespace bench
