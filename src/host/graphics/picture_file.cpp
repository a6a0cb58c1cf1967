/*
 * Tells the size of a PNG or JPEG, checks that it is complete, and turns it into a bitmap and
 * back. The checks build on each other: `decode` goes through `is_whole`, which goes through
 * `size_of`, so nothing reaches the decoder without a size within the limits and a complete
 * structure. The format is told by the signature, not by a file name.
 */
#include "host/graphics/picture_file.hpp"

#include <SDL_image.h>
#include <zlib.h>

namespace host::picture_file {
namespace {

using engine::Size;

constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpeg_signature = "\xFF\xD8";
constexpr std::string_view jpeg_scan = "\xFF\xDA";
constexpr std::string_view jpeg_end = "\xFF\xD9";

constexpr float max_pixels = 4096 * 4096;
constexpr int jpeg_quality = 92;

std::size_t big_endian(std::string_view bytes) {
    std::size_t number = 0;
    for (const char byte : bytes) number = number << 8U | static_cast<unsigned char>(byte);
    return number;
}

Size size_from(std::string_view width, std::string_view height) {
    return {static_cast<float>(big_endian(width)), static_cast<float>(big_endian(height))};
}

Size png_size(std::string_view content) {
    // Eight bytes of signature and four of chunk length come before the type at 12; width and
    // height follow it at 16 and 20.
    if (content.size() < png_header_size || content.substr(12, 4) != "IHDR") return {};
    return size_from(content.substr(16, 4), content.substr(20, 4));
}

// Skips from segment to segment, up to the one that starts the frame.
Size jpeg_size(std::string_view content) {
    constexpr std::size_t frame_header_size = 9;
    for (std::size_t at = jpeg_signature.size(); at + frame_header_size <= content.size();) {
        const std::size_t marker = big_endian(content.substr(at, 2));
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return size_from(content.substr(at + 7, 2), content.substr(at + 5, 2));
        }
        // The decoder reads no length after these, so it would go on to another frame than the one seen here.
        if (marker < 0xFFC0 || (marker >= 0xFFD0 && marker <= 0xFFDA) || marker == 0xFFFF) break;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. Even a length of 0 moves on by 2, so the loop ends.
        at += 2 + big_endian(content.substr(at + 2, 2));
    }
    return {};
}

// Each chunk is its length, its type, its data and the checksum of type and data.
bool has_whole_chunks(std::string_view content) {
    constexpr std::size_t type_size = 4;
    constexpr std::size_t frame_size = 4 + type_size + 4;
    constexpr std::size_t header_length = 13;
    bool has_data = false;
    // The subtraction cannot wrap: `size_of` has already asked for 24 bytes, and the length check
    // below keeps `at` within the content.
    for (std::size_t at = png_signature.size(); content.size() - at >= frame_size;) {
        const std::size_t length = big_endian(content.substr(at, 4));
        if (length > content.size() - at - frame_size) return false;
        const std::string_view typed = content.substr(at + 4, type_size + length);
        const auto checksum =
            crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        if (checksum != big_endian(content.substr(at + 4 + typed.size(), 4))) return false;

        const std::string_view type = typed.substr(0, type_size);
        // The first chunk must be a header of 13 bytes, and no later one may be.
        if ((at == png_signature.size()) != (type == "IHDR" && length == header_length)) return false;
        if (type == "IEND") return has_data;
        has_data = has_data || type == "IDAT";
        at += frame_size + length;
    }
    return false;
}

// The decoder would fill what is missing with grey.
bool is_cut_short_jpeg(std::string_view content) {
    return content.starts_with(jpeg_signature) &&
           content.find(jpeg_end, content.rfind(jpeg_scan)) == std::string_view::npos;
}

}  // namespace

std::optional<Size> size_of(std::string_view content) {
    Size size;
    if (content.starts_with(png_signature)) size = png_size(content);
    if (content.starts_with(jpeg_signature)) size = jpeg_size(content);

    const float pixels = size.width * size.height;
    // Both sides can be in range and the area still too large: 8192 by 2048 just passes, 8192 by
    // 4096 does not.
    if (pixels == 0 || pixels > max_pixels || std::max(size.width, size.height) > max_side)
        return std::nullopt;
    return size;
}

bool is_whole(std::string_view content) {
    if (!size_of(content)) return false;
    return content.starts_with(png_signature) ? has_whole_chunks(content) : !is_cut_short_jpeg(content);
}

// The decoder stops reading at the pixels: what follows them could be cut off.
Bitmap decode(std::string_view content) {
    if (!is_whole(content)) return {};
    const Unique<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())));
    const auto load = content.starts_with(png_signature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return Bitmap::from_straight_alpha(load(source.get()));
}

std::optional<std::string> encode(const Bitmap& bitmap, Format format) {
    constexpr std::size_t room_for_headers = 4096;
    // The memory stream cannot grow, so room is set aside up front: 1000 bytes of pixels get 6096.
    std::string content(bitmap.pixels().size_bytes() * 2 + room_for_headers, '\0');
    const Unique<SDL_RWops, SDL_RWclose> sink(
        SDL_RWFromMem(content.data(), static_cast<int>(content.size())));

    // The 0 keeps SDL_image from closing the stream, whose position is read below and which `sink`
    // closes.
    const int result = format == Format::png ? IMG_SavePNG_RW(bitmap.surface(), sink.get(), 0)
                                             : IMG_SaveJPG_RW(bitmap.surface(), sink.get(), 0, jpeg_quality);
    if (result != 0) return std::nullopt;
    content.resize(static_cast<std::size_t>(SDL_RWtell(sink.get())));
    return content;
}

}  // namespace host::picture_file
