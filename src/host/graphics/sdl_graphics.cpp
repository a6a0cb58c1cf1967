/*
 * Makes the textures the engine asks for and saves what it draws. Loading a picture settles its
 * size but not its pixels, which come later from the decoder closure it is given. `prepared`
 * starts that work in the background and tells the renderer to expect the picture, but only when
 * there is a window; without one, `renderer` sets up an offscreen window on first need. Resources
 * are kept for good, while pictures from outside are remembered only as long as something else
 * holds them.
 */
#include "host/graphics/sdl_graphics.hpp"

#include <SDL_image.h>

#include <fstream>

#include "engine/data/text.hpp"
#include "host/files/disk_files.hpp"
#include "host/graphics/blur.hpp"
#include "host/graphics/picture_artwork.hpp"
#include "host/graphics/picture_file.hpp"
#include "host/graphics/renderer.hpp"
#include "host/graphics/text_artwork.hpp"
#include "host/graphics/typeface.hpp"
#include "host/window/window.hpp"

namespace host {
namespace {

using engine::File;

constexpr std::size_t decode_ahead_budget = std::size_t{28} << 20U;

std::string font_file(const std::string& font) {
    if (font == engine::system_font) return "fonts/OpenSans-Regular.ttf";
    if (font == engine::system_font_bold) return "fonts/OpenSans-Bold.ttf";
    // "title" and "title.ttf" lead to the same file, and so to the same entry in `typefaces_`.
    return "fonts/" + font + (font.ends_with(".ttf") ? "" : ".ttf");
}

picture_file::Format format_for(const File& file) {
    const std::string name = engine::lower_case(file.name);
    const bool is_jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    return is_jpeg ? picture_file::Format::jpeg : picture_file::Format::png;
}

}  // namespace

SdlGraphics::SdlGraphics(DiskFiles& files, engine::Log& log, float pixel_scale, Window* window)
    : files_(files), log_(log), pixel_scale_(pixel_scale) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Or two threads might do it at once.
    if (window == nullptr) return;
    renderer_ = std::make_unique<Renderer>(window->handle());
    ahead_ = std::make_unique<DecodeAhead>(decode_ahead_budget);
}

SdlGraphics::~SdlGraphics() = default;

std::shared_ptr<engine::Texture> SdlGraphics::load_picture(const File& file) {
    if (file.directory != engine::Directory::resources) return prepared(open_outside_file(file));

    const auto [known, is_new] = resources_.try_emplace(file.name);
    // A failure is kept as well: the entry stays null and the file is not looked for again.
    if (is_new) known->second = open_resource(file);
    return prepared(known->second);
}

bool SdlGraphics::is_picture(std::string_view content) {
    // Decodes in full, as a complete structure does not prove that the pixels can be read.
    return static_cast<bool>(picture_file::decode(content));
}

std::shared_ptr<engine::Texture> SdlGraphics::render_text(std::string_view text,
                                                          const engine::TextStyle& style) {
    Typeface* face = typeface(style.font);
    if (face == nullptr) face = typeface(engine::system_font);
    return face != nullptr ? TextArtwork::lay_out(text, style, *face) : nullptr;
}

std::shared_ptr<engine::Texture> SdlGraphics::blurred(const engine::Texture& picture, engine::Size kernel) {
    // Throws std::bad_cast for a texture that is not a picture, such as text. The closure below
    // copies the decoder, so the blurred picture does not depend on the sharp one staying alive.
    const Decoder& sharp = dynamic_cast<const PictureArtwork&>(picture).decoder();
    return prepared(
        std::make_shared<PictureArtwork>(picture.size(), [sharp, kernel] { return blur(sharp(), kernel); }));
}

bool SdlGraphics::save(const engine::DrawList& list, engine::Rect area, const File& file) {
    const auto content =
        picture_file::encode(renderer().snapshot({&list}, area, pixel_scale_), format_for(file));
    return content && files_.write(file, *content);
}

std::size_t SdlGraphics::texture_bytes() const { return renderer_ ? renderer_->texture_bytes() : 0; }

int SdlGraphics::max_texture_size() const { return picture_file::max_side; }

Renderer& SdlGraphics::renderer() {
    if (!renderer_) {
        offscreen_ = Window::offscreen();
        renderer_ = std::make_unique<Renderer>(offscreen_->handle());
    }
    return *renderer_;
}

// The game's own pictures are taken on the word of their header.
std::shared_ptr<PictureArtwork> SdlGraphics::open_resource(const File& file) {
    const auto path = files_.locate(file);
    if (!path) return nullptr;
    // A PNG tells its size in these bytes. The frame header of a JPEG mostly lies further in, so
    // such a file goes on to `open_outside_file`, which reads it whole.
    std::string header(picture_file::png_header_size, '\0');
    std::ifstream(*path, std::ios::binary).read(header.data(), std::ssize(header));
    const auto size = picture_file::size_of(header);
    if (!size) return open_outside_file(file);

    // Holding just the path keeps the file out of memory until the decoder runs. A failed read
    // gives empty content, hence an empty bitmap, which makes the picture call its damage handler.
    // That handler captures `this`, so this object must still exist when the picture is decoded.
    return std::make_shared<PictureArtwork>(
        *size, [path] { return picture_file::decode(Disk().read(*path).value_or("")); },
        [this, file] { log_.missing(file); });
}

// Only its structure is checked here: a decode would cost the frame as much again as drawing it. The content
// is kept, for the file may be replaced while its picture is on screen.
std::shared_ptr<PictureArtwork> SdlGraphics::open_outside_file(const File& file) {
    const auto path = files_.locate(file);
    auto content = path ? files_.read(file) : std::nullopt;
    if (!content || !picture_file::is_whole(*content)) return nullptr;
    if (auto held = held_outside_picture(*path, *content)) return held;

    // The closure owns the content and the map holds it weakly, so it goes when the last decoder
    // using it does.
    auto kept = std::make_shared<const std::string>(std::move(*content));
    auto picture = std::make_shared<PictureArtwork>(
        *picture_file::size_of(*kept), [kept] { return picture_file::decode(*kept); },
        [this, file] { log_.missing(file); });
    // Dropping the dead entries at each addition keeps the map from growing with every path ever
    // shown.
    std::erase_if(outside_, [](const auto& entry) { return entry.second.artwork.expired(); });
    outside_[*path] = {picture, kept};
    return picture;
}

// The same file asked for again, unchanged, is the same picture: what was decoded ahead for it serves.
std::shared_ptr<PictureArtwork> SdlGraphics::held_outside_picture(const Path& path,
                                                                  const std::string& content) {
    const auto found = outside_.find(path);
    if (found == outside_.end()) return nullptr;
    auto picture = found->second.artwork.lock();
    const auto held_content = found->second.content.lock();
    return picture && held_content && *held_content == content ? picture : nullptr;
}

std::shared_ptr<engine::Texture> SdlGraphics::prepared(std::shared_ptr<PictureArtwork> picture) {
    // `ahead_` is set only together with `renderer_`, so testing the one covers both.
    if (picture && ahead_) {
        picture->prepare(*ahead_);
        renderer_->expect(picture);
    }
    return picture;
}

Typeface* SdlGraphics::typeface(const std::string& font) {
    // Nothing is erased from this map, so the pointer returned stays good as long as this object
    // lives; null marks a font that could not be opened.
    const auto [known, is_new] = typefaces_.try_emplace(font_file(font));
    if (is_new) {
        if (const auto path = files_.locate(known->first)) known->second = Typeface::open(*path);
    }
    return known->second.get();
}

}  // namespace host
