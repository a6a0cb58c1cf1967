/*
 * Draws small scenes through the whole host and compares single pixels of its snapshots with
 * colours worked out by hand. Most scenes use pictures generated on the spot, with edges at known
 * columns, so that a wrong position, size or blend changes the colour at a chosen pixel. Unless a
 * test sets a background, what nothing covers is expected to be black. Colours are mostly compared
 * with a small tolerance for rounding.
 */
#include "canvas.hpp"
#include "engine/display/container.hpp"
#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"

namespace {

using namespace engine;
using namespace support;

constexpr Uint32 opaque_white = 0xFFFFFFFF;
constexpr Uint32 opaque_black = 0xFF000000;

std::string red_beside_blue() {
    return picture(40, 40, [](int x, int) { return x < 20 ? 0xFFFF0000 : 0xFF0000FF; });
}

/// Around the pixels that are not black.
Rect ink_of(const host::Bitmap& bitmap) {
    // Empty until the first pixel is found; starting from a default rectangle would draw the
    // corner at the origin into the result.
    std::optional<Rect> ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Rect one = Rect::at({static_cast<float>(x), static_cast<float>(y)}, {1, 1});
            // Only the red channel counts, and only above 64, so the faintest rim of a glyph is
            // left out. Each pixel is a square of one, so the right and bottom lie just past the
            // last pixel.
            if (pixel_of(bitmap, x, y)[0] > 64) ink = ink.value_or(one).united(one);
        }
    }
    return ink.value_or(Rect{});
}

TEST(Drawing, TintAndEveryAlphaMultiplyIntoAPicture) {
    Canvas canvas;
    canvas.engine.display.background = rgb(0, 0, 200);
    auto& group = canvas.stage.add<Group>();
    auto& image = group.add_at<Image>({50, 50}, canvas.store("a.png", picture(8, 8, plain(0x80C8C8C8))));
    image.fill = {1, 0.5F, 0};
    // The grey of 200 is tinted to (200, 100, 0), and its alpha of 128 / 255 lets half of the
    // background through: (100, 50, 100).
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(100, 50, 100));

    group.alpha = image.alpha = 0.5F;
    // Now the alpha is 0.5 * 0.5 * 0.5 = 0.125, so red is 200 * 0.125 = 25 and blue 200 * 0.875 =
    // 175.
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(25, 13, 175));
    EXPECT_THAT(canvas.pixel(60, 50), IsAbout(0, 0, 200));
}

TEST(Drawing, TheColourOfTransparentPixelsDoesNotSeepIntoAnEdge) {
    Canvas canvas;
    canvas.engine.display.background = white;
    const auto edge = picture(2, 1, [](int x, int) { return x == 0 ? opaque_white : 0x00000000; });
    canvas.stage.add_at<Image>({100, 100}, canvas.store("a.png", edge), Size{100, 100});
    // Midway between the white and the transparent pixel. Mixing colours before weighting them by
    // alpha would give half of a mid grey over white, about 191.
    EXPECT_THAT(canvas.pixel(100, 100), IsAbout(255, 255, 255));
}

TEST(Drawing, BlendModes) {
    // With background b and source s out of 255, add is b + s, multiply b * s / 255 and screen b +
    // s - b * s / 255. For red, 200 and 51 give 251, 40 and 211. Half alpha lands midway between
    // the background and the full result: multiply gives (200 + 40) / 2 = 120.
    const struct {
        BlendMode mode;
        float alpha;
        Rgb expected;
    } cases[] = {
        {BlendMode::normal, 1, {51, 102, 204}},     {BlendMode::add, 1, {251, 202, 254}},
        {BlendMode::add, 0.5F, {226, 151, 152}},    {BlendMode::multiply, 1, {40, 40, 40}},
        {BlendMode::multiply, 0.5F, {120, 70, 45}}, {BlendMode::screen, 1, {211, 162, 214}},
        {BlendMode::screen, 0.5F, {206, 131, 132}},
    };
    Canvas canvas;
    canvas.engine.display.background = rgb(200, 100, 50);
    auto& image =
        canvas.stage.add_at<Image>({20, 20}, canvas.store("a.png", picture(8, 8, plain(0xFF3366CC))));
    auto& square = canvas.stage.add_at<Rectangle>({60, 20}, Size{8, 8}, rgb(51, 102, 204));
    for (const auto& [mode, alpha, expected] : cases) {
        image.blend = square.blend = mode;
        image.alpha = square.alpha = alpha;
        // The picture at 20 and the rectangle at 60 have the same colour, so both ways of drawing
        // must give the same result.
        for (const int x : {20, 60}) {
            EXPECT_THAT(canvas.pixel(x, 20), IsAbout(expected[0], expected[1], expected[2]))
                << "mode " << static_cast<int>(mode) << ", alpha " << alpha << ", x " << x;
        }
    }
}

TEST(Drawing, ATurnedContainerClipsWithoutMovingWhatIsLeft) {
    Canvas canvas;
    auto& window = canvas.stage.add_at<Container>({100, 100}, Size{60, 60});
    window.rotation = 45;
    // Turned back by the same angle, the picture stands upright again, with its colours meeting at
    // x = 100.
    window.add<Image>(canvas.store("a.png", red_beside_blue()), Size{200, 200}).rotation = -45;

    // The turned window is a diamond reaching 30 * 1.414 = 42 from its centre along each axis. So
    // 36 to either side is visible, though an unturned window would end at 30, while (126, 126) is
    // cut off, though an unturned one would hold it.
    EXPECT_THAT(canvas.pixel(64, 100), IsAbout(255, 0, 0));
    EXPECT_THAT(canvas.pixel(136, 100), IsAbout(0, 0, 255));
    EXPECT_THAT(canvas.pixel(126, 126), IsAbout(0, 0, 0));
}

TEST(Drawing, AMaskShowsWhereItIsWhiteAndMasksNest) {
    Canvas canvas;
    canvas.engine.display.background = rgb(0, 0, 255);
    const auto steps = picture(30, 10, [](int x, int) {
        return x < 10 ? opaque_white : x < 20 ? 0xFF808080 : opaque_black;
    });
    const auto mask = canvas.engine.display.load_picture(canvas.store("mask.png", steps)).texture;

    auto& group = canvas.stage.add_at<Group>({100, 100});
    auto& square = group.add<Rectangle>(Size{200, 200}, rgb(255, 0, 0));
    // Stretched over 90 units from the group's origin at (100, 100), the mask is white up to x =
    // 130, grey up to 160 and black up to 190.
    square.set_mask({mask, {0, 0, 90, 90}});
    EXPECT_THAT(canvas.pixel(115, 150), IsAbout(255, 0, 0));
    EXPECT_THAT(canvas.pixel(145, 150), IsAbout(128, 0, 127));
    EXPECT_THAT(canvas.pixel(175, 150), IsAbout(0, 0, 255));
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 0, 255)) << "beyond the mask's edge";

    group.set_mask({mask, {0, 0, 90, 30}});
    // Both masks are grey here, so a quarter of the red remains: 255 * 0.5 * 0.5 = 64.
    EXPECT_THAT(canvas.pixel(145, 115), IsAbout(64, 0, 191));
    // The group's mask ends at y = 130, so it hides what the square's own mask shows.
    EXPECT_THAT(canvas.pixel(115, 150), IsAbout(0, 0, 255));
}

TEST(Drawing, ABlurSpreadsAnEdgeAsFarAsItsKernelAndOnlyAlongItsAxis) {
    const auto corner =
        picture(200, 200, [](int x, int y) { return x < 100 && y < 100 ? opaque_white : opaque_black; });
    for (const int span : {12, 64}) {
        Canvas canvas;
        canvas.stage.add_at<Image>({100, 100}, canvas.store("a.png", corner))
            .blur({static_cast<float>(span), 0});
        const host::Bitmap shot = canvas.host.snapshot();

        // A deviation is a sixth of the span. A Gaussian edge keeps about 84 % of white one
        // deviation inside, or 214; whole pixels shift the sample a little, to about 228 for span
        // 12, hence the tolerance.
        EXPECT_NEAR(pixel_of(shot, 100 - span / 6 - 1, 50)[0], 220, 14)
            << "one deviation inside, span " << span;
        EXPECT_NEAR(pixel_of(shot, 100 + span / 6, 50)[0], 35, 14);
        // The kernel reaches half the span to each side, so four pixels beyond that nothing of the
        // white may arrive.
        EXPECT_THAT(pixel_of(shot, 100 + span / 2 + 4, 50), IsAbout(0, 0, 0));
        // The lower edge lies between rows 99 and 100 and must stay sharp. This near the picture's
        // left edge, the wider kernel would also darken the white if it took in the emptiness
        // outside.
        EXPECT_THAT(pixel_of(shot, 1, 99), IsAbout(255, 255, 255));
        EXPECT_THAT(pixel_of(shot, 1, 100), IsAbout(0, 0, 0));
    }
}

TEST(Drawing, ADistortedPictureFollowsItsCornersWithoutAFold) {
    Canvas canvas;
    auto& image =
        canvas.stage.add_at<Image>({100, 100}, canvas.store("a.png", red_beside_blue()), Size{160, 160});
    // The upper corners move inwards, leaving a top from 80 to 120 over a bottom from 20 to 180.
    image.corner_offsets = {Point{60, 0}, {-60, 0}, {}, {}};

    EXPECT_THAT(canvas.pixel(30, 40), IsAbout(0, 0, 0));
    EXPECT_THAT(canvas.pixel(30, 170), IsAbout(255, 0, 0));
    // At half height the shape runs from 50 to 150 and the colours must meet in its middle, at
    // 100. Two plainly interpolated triangles would shift that border to 130 or 70, depending on
    // their diagonal, and one of these two pixels would change colour.
    EXPECT_THAT(canvas.pixel(94, 100), IsAbout(255, 0, 0));
    EXPECT_THAT(canvas.pixel(106, 100), IsAbout(0, 0, 255));
}

TEST(Drawing, ARepeatingFillTilesFromTheTopLeft) {
    Canvas canvas;
    auto& image = canvas.stage.add<Image>(canvas.store("a.png", red_beside_blue()), Size{110, 50});
    image.anchor = anchors::top_left;
    image.repeat({40, 40});

    // A tile is 40 wide, so 45 falls on column 5 of the second tile, which is red, and 75 on its
    // column 35, which is blue.
    EXPECT_THAT(canvas.pixel(45, 45), IsAbout(255, 0, 0));
    EXPECT_THAT(canvas.pixel(75, 5), IsAbout(0, 0, 255));
    // Column 25 of the third tile, which the picture's width of 110 cuts short.
    EXPECT_THAT(canvas.pixel(105, 5), IsAbout(0, 0, 255));
    EXPECT_THAT(canvas.pixel(115, 5), IsAbout(0, 0, 0));
}

TEST(Drawing, ThinLinesDoNotFlickerInAPictureDrawnSmall) {
    Canvas canvas;
    const auto lines = picture(256, 256, [](int x, int) { return x % 4 == 0 ? opaque_white : opaque_black; });
    canvas.stage.add_at<Image>({100, 100}, canvas.store("a.png", lines), Size{50, 50});
    const host::Bitmap shot = canvas.host.snapshot();
    // Each screen pixel covers about five columns of the picture, of which one in four is white.
    // Averaging gives 255 / 4 = 64 throughout, where picking single columns would give stripes.
    for (int x = 80; x < 120; ++x) ASSERT_THAT(pixel_of(shot, x, 100), IsAbout(64, 64, 64)) << x;
}

TEST(Drawing, ADenseScreenTakesTheDoubleSizePictureAtThePlainSize) {
    for (const int scale : {1, 2}) {
        Canvas canvas(scale);
        canvas.store("a-hd.png", picture(40, 40, plain(0xFF00FF00)));
        canvas.stage.add_at<Image>({50, 50}, canvas.store("a.png", picture(20, 20, plain(0xFFFF0000))));
        // The picture spans 40 to 60 units at both scales. The 40 pixel file must therefore not
        // appear twice as large on the dense screen, where 59 and 61 units are pixels 118 and 122.
        EXPECT_EQ(canvas.pixel(59 * scale, 50 * scale), (scale == 1 ? Rgb{255, 0, 0} : Rgb{0, 255, 0}));
        EXPECT_THAT(canvas.pixel(61 * scale, 50 * scale), IsAbout(0, 0, 0));
    }
}

TEST(Drawing, TextTakesTheSameRoomAndIsSharpAtEveryScale) {
    std::optional<Size> room;
    for (const auto& [screen_scale, own_scale] : {std::pair{1, 1.0F}, {4, 1.0F}, {1, 4.0F}}) {
        Canvas canvas(screen_scale);
        // The position is deliberately off the pixel grid; sharp stems then need the text to be
        // aligned to it.
        auto& text = canvas.stage.add_at<Text>({160.3F, 240.3F}, "H", TextStyle{system_font_bold, 40});
        text.set_scale(own_scale);
        // The first round compares the size with itself; the later ones compare with the round
        // before.
        EXPECT_EQ(text.size, room.value_or(text.size));
        room = text.size;

        const host::Bitmap shot = canvas.host.snapshot();
        const Rect ink = ink_of(shot);
        const float scale = static_cast<float>(screen_scale) * own_scale;
        EXPECT_NEAR(ink.height(), 0.714F * 40 * scale, 2.5) << "the height of a capital";

        int grey = 0;
        // A quarter of the way down lies above the crossbar, so the row meets just the two stems.
        const auto row = static_cast<int>(ink.top + ink.height() / 4);
        for (int x = 0; x < shot.width(); ++x) grey += pixel_of(shot, x, row)[0] % 255 != 0 ? 1 : 0;
        EXPECT_LE(grey, 4) << "a pixel for each edge of the two stems, at scale " << scale;
    }
}

TEST(Drawing, TextWrapsAndAlignsWithinItsWidth) {
    Canvas canvas;
    const auto lines_of = [&](const std::string& words) {
        const auto text = own(canvas.stage.add<Text>(words, TextStyle{.size = 20, .wrap_width = 100}));
        EXPECT_EQ(text->width(), 100) << words;
        // A line is 1.362 times the font size high, 27.24 here, so the rounded quotient is the
        // number of lines.
        return std::lround(text->height() / (20 * 1.362F));
    };
    EXPECT_EQ(lines_of("one two"), 1);
    EXPECT_EQ(lines_of("one two seven"), 2);
    EXPECT_EQ(lines_of("one\n\ntwo"), 3);
    // A single word without a space, which has to break between characters of two bytes each.
    EXPECT_EQ(lines_of("ööööööööööööööööööö"), 3);

    for (const auto& [align, middle] :
         {std::pair{TextAlign::left, 67}, {TextAlign::centre, 160}, {TextAlign::right, 253}}) {
        // Owned for one round only, so that the next snapshot holds a single letter again. The
        // font name is unknown, yet a letter must still be drawn.
        const auto text =
            own(canvas.stage.add_at<Text>({160, 240}, "H", TextStyle{"no such font", 20, 200, align}));
        // The 200 units around 160 run from 60 to 260; a letter some 14 wide then has its middle
        // at 67, 160 or 253.
        EXPECT_NEAR(ink_of(canvas.host.snapshot()).centre().x, middle, 2);
    }
}

TEST(Drawing, ACaptureHoldsOneNodeAtTheScreensResolution) {
    Canvas canvas(2);
    auto& image = canvas.stage.add_at<Image>({100, 100}, canvas.store("a.png", red_beside_blue()));
    // Covers the picture on the screen, and must not appear in the capture.
    canvas.stage.add_at<Rectangle>({100, 100}, Size{200, 200});

    for (const auto& [name, signature] : {std::pair{"shot.png", "\x89PNG"}, {"shot.jpg", "\xFF\xD8"}}) {
        const File file(name, Directory::temporary);
        ASSERT_TRUE(canvas.engine.display.capture(image, file));
        const std::string content = canvas.engine.files.read(file).value();
        EXPECT_TRUE(content.starts_with(signature));

        const host::Bitmap shot = host::picture_file::decode(content);
        // 40 units at two pixels each.
        ASSERT_EQ(shot.width(), 80);
        EXPECT_THAT(pixel_of(shot, 10, 40), IsAbout(255, 0, 0));
        EXPECT_THAT(pixel_of(shot, 70, 40), IsAbout(0, 0, 255));
    }
    EXPECT_FALSE(canvas.engine.display.capture(image, document("../shot.png")));
}

}  // namespace
