/*
 * Gives the drawing tests a host with a screen of known size, pictures made from a function of x
 * and y, and a way to compare colours. A test stores a picture as a document, puts it on the stage
 * and reads pixels back from a snapshot.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "host/graphics/picture_file.hpp"
#include "support/host/host_rig.hpp"

namespace support {

using Rgb = std::array<int, 3>;
using Pattern = std::function<Uint32(int x, int y)>;  ///< Answers 0xAARRGGBB, not premultiplied.

inline std::string picture(int width, int height, const Pattern& pattern,
                           host::picture_file::Format format = host::picture_file::Format::png) {
    const host::Bitmap bitmap(width, height);
    // Pixels run row by row: at width 40, number 45 is x 5, y 1.
    for (int i = 0; Uint32 & pixel : bitmap.pixels()) {
        pixel = pattern(i % width, i / width);
        ++i;
    }
    return host::picture_file::encode(bitmap, format).value();
}

inline Pattern plain(Uint32 colour) {
    return [colour](int, int) { return colour; };
}

// Drops the alpha: 0xFF3366CC gives {51, 102, 204}. The position is not checked and must lie
// within the bitmap.
inline Rgb pixel_of(const host::Bitmap& bitmap, int x, int y) {
    const auto pixel = static_cast<int>(bitmap.pixels()[static_cast<std::size_t>(y * bitmap.width() + x)]);
    return {pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
}

MATCHER_P3(IsAbout, red, green, blue, "") {
    constexpr int rounding = 3;
    return std::max({std::abs(arg[0] - red), std::abs(arg[1] - green), std::abs(arg[2] - blue)}) <= rounding;
}

/// A host whose screen is exactly the content area, at `scale` pixels a unit.
struct Canvas : HostRig {
    explicit Canvas(int scale = 1, TestDevice on = {}) : HostRig(sized(std::move(on), scale)) {}

    engine::Group& stage = engine.stage();

    engine::File store(const std::string& name, std::string_view content) {
        device.write(name, content);
        return engine::document(name);
    }

    // Counts in screen pixels, not units, and takes a whole snapshot for each call, so a test that
    // reads many pixels should take one itself.
    Rgb pixel(int x, int y) { return pixel_of(host.snapshot(), x, y); }

private:
    // Static, because it runs before the base it prepares the device for is constructed.
    static TestDevice sized(TestDevice device, int scale) {
        device.options.device = {.pixel_width = 320 * scale, .pixel_height = 480 * scale};
        return device;
    }
};

}  // namespace support
