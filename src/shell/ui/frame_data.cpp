/*
 * Builds a sheet and its sequences from a picture and a JSON description. Absent or unusable
 * fields fall back to defaults one by one, and the result is checked for content at the end.
 */
#include "shell/ui/frame_data.hpp"

#include <stdexcept>

#include "engine/data/json.hpp"
#include "engine/display/display.hpp"
#include "shell/storage/table_files.hpp"

namespace shell {
namespace {

using engine::Json;
namespace json = engine::json;

engine::Rect read_frame(const Json& frame) {
    const auto side = [&](const char* key) {
        return static_cast<float>(json::number(json::field(frame, key)).value_or(0));
    };
    return engine::Rect::at({side("x"), side("y")}, {side("width"), side("height")});
}

engine::Sequence read_sequence(const Json& sequence) {
    // Values below `least` are raised to it before the cast to unsigned. A `start` of 5 gives
    // `first` 4, and a `start` of 0 or -3 counts as 1 and gives 0, where the subtraction would
    // otherwise wrap around.
    const auto count = [&](const char* key, std::int64_t least) {
        return static_cast<std::size_t>(
            std::max(json::whole_number(json::field(sequence, key)).value_or(least), least));
    };
    return {.name = json::text(json::field(sequence, "name")).value_or(""),
            .first = count("start", 1) - 1,
            .count = count("count", 1),
            .time = engine::Milliseconds(json::number(json::field(sequence, "time")).value_or(0)),
            .cycles = count("loopCount", 0)};
}

}  // namespace

FrameData load_frame_data(engine::Display& display, const engine::File& picture, const engine::File& data) {
    // A file that cannot be loaded becomes an empty value here, so it is reported by the same
    // check as a table without frames.
    const Json table = utils::loadTable(display.files(), data.name, data.directory).value_or(Json());

    FrameData read{.sheet = {display.load_picture(picture)}};
    for (const Json& frame : json::field(json::field(table, "sheet"), "frames"))
        read.sheet.frames.push_back(read_frame(frame));
    for (const Json& sequence : json::field(table, "sequenceData"))
        read.sequenceData.push_back(read_sequence(sequence));

    if (read.sheet.frames.empty() || read.sequenceData.empty())
        throw std::invalid_argument("no frame data in " + data.name);
    return read;
}

}  // namespace shell
