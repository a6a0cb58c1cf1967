/*
 * Puts the engine's graphics port on top of SDL, keeping the renderer, the background decoder and
 * what has been loaded so far. The order of the members matters, since they are destroyed from the
 * last to the first.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ports/graphics.hpp"
#include "engine/ports/log.hpp"
#include "host/files/disk.hpp"

namespace host {

class DecodeAhead;
class DiskFiles;
class PictureArtwork;
class Renderer;
class Typeface;
class Window;

class SdlGraphics final : public engine::Graphics {
public:
    /// Without a window it decodes and draws nothing until a picture of the screen is asked for.
    SdlGraphics(DiskFiles& files, engine::Log& log, float pixel_scale, Window* window);
    // Defined in the source file, where the forward-declared classes are complete, as the
    // unique_ptr members need.
    ~SdlGraphics() override;

    std::shared_ptr<engine::Texture> load_picture(const engine::File& file) override;
    bool is_picture(std::string_view content) override;
    std::shared_ptr<engine::Texture> render_text(std::string_view text,
                                                 const engine::TextStyle& style) override;
    std::shared_ptr<engine::Texture> blurred(const engine::Texture& picture, engine::Size kernel) override;
    bool save(const engine::DrawList& list, engine::Rect area, const engine::File& file) override;
    std::size_t texture_bytes() const override;
    int max_texture_size() const override;

    // Made on the first call when there was no window; `texture_bytes` does not trigger this and
    // answers 0 until then.
    Renderer& renderer();

private:
    std::shared_ptr<PictureArtwork> open_resource(const engine::File& file);
    std::shared_ptr<PictureArtwork> open_outside_file(const engine::File& file);
    std::shared_ptr<PictureArtwork> held_outside_picture(const Path& path, const std::string& content);
    std::shared_ptr<engine::Texture> prepared(std::shared_ptr<PictureArtwork> picture);
    Typeface* typeface(const std::string& font);

    DiskFiles& files_;
    engine::Log& log_;
    float pixel_scale_;
    // Declared before the renderer made for it, and so destroyed after it. Null when a window was
    // given.
    std::unique_ptr<Window> offscreen_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DecodeAhead> ahead_;
    std::map<std::string, std::unique_ptr<Typeface>> typefaces_;
    std::map<std::string, std::shared_ptr<PictureArtwork>> resources_;

    /// Those from outside, for as long as something holds them.
    struct OutsidePicture {
        // Weak, so that remembering a picture does not keep it alive.
        std::weak_ptr<PictureArtwork> artwork;
        std::weak_ptr<const std::string> content;
    };
    std::map<Path, OutsidePicture> outside_;
};

}  // namespace host
