#include "canvas.hpp"
#include "engine/display/image.hpp"

namespace {

using namespace support;
using engine::Size;
using host::Bitmap;

TEST(TextureCache, HalvesAreMeansOfFourAndKeepTheLastPixelOfAnOddEdge) {
    Bitmap bitmap(3, 2);
    const std::array<Uint32, 6> pixels{0xFF000000, 0xFF0000FF, 0x80402010,  //
                                       0xFFFFFFFF, 0xFF0000FF, 0x80402010};
    std::ranges::copy(pixels, bitmap.pixels().begin());

    const Bitmap half = bitmap.halved();
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    EXPECT_EQ(half.pixels()[0], 0xFF4040BFU);  // Rounded to the nearest.
    EXPECT_EQ(half.pixels()[1], 0x80402010U);
}

TEST(TextureCache, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    const auto checks = [](int x, int y) { return (x + y) % 2 == 0 ? 0xFFFF0000 : 0xFF0000FF; };
    for (const int side : {64, 1024}) {  // Halved in memory, and by OpenGL.
        Canvas canvas;
        const engine::File file = canvas.store("checks.png", picture(side, side, checks));
        canvas.stage.add_at<engine::Image>({50, 50}, file, Size{8, 8});
        EXPECT_THAT(canvas.pixel(50, 50), IsAbout(128, 0, 128)) << side;
    }
}

}  // namespace
