/*
 * Blurs in two one-dimensional passes, which cost far less than weighing a whole square around
 * each pixel. Wide kernels are first brought below a limit by halving picture and kernel together,
 * so the result can be smaller than the input. The caller has to stretch it back if it needs the
 * old size.
 */
#include "host/graphics/blur.hpp"

#include <array>
#include <numeric>
#include <vector>

namespace host {
namespace {

// The kernel reaches three standard deviations to either side, where the weight has dropped to
// about 0.011 of the peak.
constexpr float deviations_per_span = 6;
constexpr float widest_span = 32;

std::vector<float> gaussian(float span) {
    // Below 2 the reach is 0 and a single weight is left. Returning early also avoids dividing by
    // a span of 0.
    if (span < 2) return {1};
    const int reach = static_cast<int>(span / 2);
    std::vector<float> weights;
    for (int offset = -reach; offset <= reach; ++offset) {
        const float deviations = static_cast<float>(offset) * deviations_per_span / span;
        weights.push_back(std::exp(-deviations * deviations / 2));
    }
    // With a sum of 1 the weights keep the overall brightness, and a channel cannot exceed 255. A
    // span of 12 gives 13 weights.
    const float total = std::reduce(weights.begin(), weights.end());
    for (float& weight : weights) weight /= total;
    return weights;
}

// The rows become columns, so doing it twice blurs both ways and turns the picture back.
Bitmap blur_rows_and_transpose(const Bitmap& source, float span) {
    const std::vector<float> weights = gaussian(span);
    const auto width = static_cast<std::size_t>(source.width());
    const auto height = static_cast<std::size_t>(source.height());
    const std::size_t reach = weights.size() / 2;

    Bitmap result(source.height(), source.width());
    const std::span<Uint32> columns = result.pixels();
    for (std::size_t y = 0; y < height; ++y) {
        const std::span<const Uint32> row = source.pixels().subspan(y * width, width);
        for (std::size_t x = 0; x < width; ++x) {
            std::array<float, Bitmap::bytes_per_pixel> sums{};
            for (std::size_t i = 0; i < weights.size(); ++i) {
                // Past an edge the outermost pixel repeats. The clamp works on values shifted up
                // by reach, because x + i - reach would wrap round below zero in unsigned
                // arithmetic.
                const Uint32 pixel = row[std::clamp(x + i, reach, reach + width - 1) - reach];
                for (std::size_t c = 0; c < sums.size(); ++c) {
                    sums[c] += weights[i] * static_cast<float>(pixel >> 8 * c & 0xFFU);
                }
            }
            for (std::size_t c = 0; c < sums.size(); ++c) {
                // The result starts out as zeros, so its channels can be merged in one by one. Its
                // rows are height pixels long, hence the index.
                columns[x * height + y] |= static_cast<Uint32>(std::lround(sums[c])) << 8 * c;
            }
        }
    }
    return result;
}

}  // namespace

Bitmap blur(Bitmap bitmap, engine::Size kernel) {
    if (!bitmap) return bitmap;

    // Written so that a span that is no number becomes 0.
    const auto within = [](float span, int side) {
        // The cap of twice the side makes an infinite span finite, so the halving ends. It also
        // means that a side about to be halved still has at least 16 pixels.
        return span > 0 ? std::min(span, 2 * static_cast<float>(side)) : 0;
    };
    kernel = {within(kernel.width, bitmap.width()), within(kernel.height, bitmap.height())};

    while (std::max(kernel.width, kernel.height) >= widest_span) {
        // The axes shrink separately: a 40 by 10 kernel on 200 by 100 pixels becomes 20 by 10 on
        // 100 by 100.
        const int across = kernel.width >= widest_span ? 2 : 1;
        const int down = kernel.height >= widest_span ? 2 : 1;
        bitmap = bitmap.resized(bitmap.width() / across, bitmap.height() / down);
        kernel = {kernel.width / static_cast<float>(across), kernel.height / static_cast<float>(down)};
    }
    // After the first pass the old columns lie as rows, so the second takes the height.
    return blur_rows_and_transpose(blur_rows_and_transpose(bitmap, kernel.width), kernel.height);
}

}  // namespace host
