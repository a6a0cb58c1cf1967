#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/ports/files.hpp"

namespace engine {

struct DrawList;

/// Something the host can draw from. It may put off the work of making it until it is first drawn.
class Texture {
public:
    virtual ~Texture() = default;

    /// In pixels for a picture, in content units for a text.
    virtual Size size() const = 0;
};

inline constexpr const char* system_font = "system";
inline constexpr const char* system_font_bold = "system-bold";

enum class TextAlign { left, centre, right };

struct TextStyle {
    std::string font = system_font;  ///< Or a font of the resource folder "fonts/", with or without ".ttf".
    float size = 16;
    float wrap_width = 0;  ///< 0 breaks lines only where the text does.
    TextAlign align = TextAlign::left;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the file is missing, damaged or absurdly large. Damage is judged without decoding: a picture
    /// that passes and still fails to decode draws nothing, and is reported as missing when first drawn.
    /// Asking again is cheap for a resource, and for a file from outside whose picture is still held and
    /// whose content is unchanged: the answer is the same texture.
    virtual std::shared_ptr<Texture> load_picture(const File& file) = 0;

    /// Whether the content decodes into a picture that `load_picture` would take. It costs a decode; any
    /// thread may call it.
    virtual bool is_picture(std::string_view content) = 0;

    /// White, to be tinted.
    virtual std::shared_ptr<Texture> render_text(std::string_view text, const TextStyle& style) = 0;

    /// A copy of a picture under a Gaussian blur whose kernel spans `kernel` pixels.
    virtual std::shared_ptr<Texture> blurred(const Texture& picture, Size kernel) = 0;

    /// Draws an area of the content plane, at the screen's resolution, into a PNG or JPEG file.
    [[nodiscard]] virtual bool save(const DrawList& list, Rect area, const File& file) = 0;

    virtual std::size_t texture_bytes() const = 0;
    virtual int max_texture_size() const = 0;
};

}  // namespace engine
