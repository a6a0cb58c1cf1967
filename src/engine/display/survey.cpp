/*
 * Walks the display tree and lists the loaded pictures and the texts that show within the screen
 * and the clips around them. The window and the alpha are handed down by value, so what one branch
 * narrows or fades does not reach its siblings. Sightings come in the order of the walk, which
 * find_topmost relies on.
 */
#include "engine/display/survey.hpp"

#include "engine/display/bitmap_text.hpp"
#include "engine/display/container.hpp"
#include "engine/display/display.hpp"
#include "engine/display/image.hpp"
#include "engine/display/text.hpp"

namespace engine {
namespace {

void look_at(const Node& node, Rect window, float alpha, std::vector<Sighting>& seen) {
    if (!node.visible || node.alpha <= 0) return;
    alpha *= std::min(node.alpha, 1.0F);

    if (const auto* container = dynamic_cast<const Container*>(&node);
        container != nullptr && container->clip()) {
        // Clips nest by intersection. The bounds are upright, so a turned container lets through
        // more here than it shows.
        window = window.intersected(container->bounds());
    }
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) look_at(*child, window, alpha, seen);
        // Groups add no sighting of their own.
        return;
    }

    const auto note = [&](Sighting::Kind kind, const std::string& name, const Shape& shape) {
        const Rect bounds = shape.bounds();
        const Rect uncovered = bounds.intersected(window);
        // Holds a plain pointer to the shape, so a sighting should not be kept beyond the node's
        // life.
        if (!uncovered.empty()) seen.push_back({kind, name, &shape, bounds, uncovered, alpha});
    };
    if (const auto* image = dynamic_cast<const Image*>(&node)) {
        if (image->is_loaded()) note(Sighting::Kind::image, image->picture().file.name, *image);
    } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
        note(Sighting::Kind::text, text->text(), *text);
    } else if (const auto* bitmap = dynamic_cast<const BitmapText*>(&node)) {
        note(Sighting::Kind::text, bitmap->text(), *bitmap);
    }
}

}  // namespace

std::vector<Sighting> survey(const Display& display) {
    std::vector<Sighting> seen;
    look_at(display.stage(), display.screen().visible, 1, seen);
    return seen;
}

std::optional<Sighting> find_topmost(const Display& display, std::string_view name) {
    std::optional<Sighting> topmost;
    for (Sighting& seen : survey(display)) {
        // A picture matches by the end of its file name, so "coin.png" finds "ui/coin.png"; a text
        // must match in full.
        const bool matches =
            seen.kind == Sighting::Kind::image ? seen.name.ends_with(name) : seen.name == name;
        // Later children stand in front, so the last match replaces those before it.
        if (matches) topmost = std::move(seen);
    }
    return topmost;
}

// Counts the root too, and hidden nodes: a group with two leaves gives 3.
std::size_t count_nodes(const Node& root) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&root)) {
        for (const auto& child : group->children()) count += count_nodes(*child);
    }
    return count;
}

}  // namespace engine
