#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "host/graphics/bitmap.hpp"

/// The content of PNG and JPEG files.
namespace host::picture_file {

enum class Format { png, jpeg };

inline constexpr int max_side = 8192;

/// As much of a PNG file as tells its size.
inline constexpr std::size_t png_header_size = 24;

/// Read from the header alone. None for any other kind of file, and for an absurd size.
std::optional<engine::Size> size_of(std::string_view content);

/// Whether the file is whole as far as its structure tells, and of a sane size, without decoding it: a PNG
/// whose every chunk has its length and checksum, from the header to the end chunk, and a JPEG that ends
/// after its last scan. A file cut short or garbled fails; one that passes may still fail to decode.
bool is_whole(std::string_view content);

/// Empty when the picture is damaged, cut short or absurdly large. Any thread may call it.
Bitmap decode(std::string_view content);

/// Of an opaque bitmap.
std::optional<std::string> encode(const Bitmap& bitmap, Format format);

}  // namespace host::picture_file
