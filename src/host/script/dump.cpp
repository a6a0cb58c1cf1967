/*
 * Turns a survey of the screen into JSON text. Sightings are encoded one at a time and the array
 * around them is written by hand, so that each starts on a line of its own.
 */
#include "host/script/dump.hpp"

#include "engine/data/json.hpp"

namespace host {
namespace {

/// Without the noise that a float gains as a double.
double tidy(float value) { return std::round(double{value} * 1e4) / 1e4; }

engine::Json to_json(const engine::Sighting& seen) {
    const engine::Shape& shape = *seen.shape;
    const engine::Rect& bounds = seen.bounds;
    return {
        {seen.kind == engine::Sighting::Kind::image ? "image" : "text", seen.name},
        {"bounds", {tidy(bounds.left), tidy(bounds.top), tidy(bounds.right), tidy(bounds.bottom)}},
        {"rotation", tidy(shape.rotation)},
        {"scale_y", tidy(shape.yScale)},
        {"alpha", tidy(seen.alpha * shape.fill.a)},
        {"tint", {tidy(shape.fill.r), tidy(shape.fill.g), tidy(shape.fill.b)}},
    };
}

}  // namespace

std::string to_json_text(const std::vector<engine::Sighting>& seen) {
    std::string text = "[";
    for (const char* separator = "\n"; const engine::Sighting& one : seen) {
        // The first exchange yields a bare line break and the later ones a comma before it, so no
        // comma trails.
        text += std::exchange(separator, ",\n") + engine::json::encode(to_json(one));
    }
    return text + "\n]\n";
}

}  // namespace host
