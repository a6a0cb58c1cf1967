/*
 * Cuts the loading picture into a grid of frames and plays them as one sequence inside a
 * `ManagedObject`, which the caller gets back.
 */
#include "shell/ui/loading_spinner.hpp"

#include "engine/display/sprite.hpp"

namespace shell::lib_loading {
namespace {

constexpr std::size_t frame_count = 18;
constexpr std::size_t columns = 2;
constexpr engine::Size frame_size{100, 100};
constexpr engine::Point first_frame{2, 2};
constexpr float frame_pitch = 104;
constexpr engine::Milliseconds cycle = 720ms;

}  // namespace

ManagedObject& new_loading_dots(engine::Group& parent, Context context) {
    DebugLog(context, "LIB_LOADING")("new_loading_dots");

    engine::Sheet sheet{context.engine.display.load_picture("cross_v3/loading.png")};
    for (std::size_t i = 0; i < frame_count; ++i) {
        // Frames run left to right, then down. Index 5 lies in column 1 of row 2, so its corner is
        // at x 2 + 104 = 106 and y 2 + 208 = 210.
        const std::size_t row = i / columns;
        const engine::Point cell{static_cast<float>(i % columns), static_cast<float>(row)};
        sheet.frames.push_back(engine::Rect::at(first_frame + cell * frame_pitch, frame_size));
    }

    auto& spinner = parent.add<ManagedObject>(context);
    const std::vector<engine::Sequence> sequences{{"loading", 0, frame_count, cycle}};
    // Registered as an item, so that pausing or destroying the object reaches the sprite too.
    spinner.add_item("sprite", spinner.add<engine::Sprite>(sheet, sequences)).play();
    return spinner;
}

}  // namespace shell::lib_loading
