/*
 * Owns the node tree and carries its shared services, from loading pictures to producing each
 * frame's draw list. Removed nodes are not freed at once: they gather in `removed_` until
 * `end_frame`, so code still running on a node does not lose it.
 */
#include "engine/display/display.hpp"

#include "engine/ports/log.hpp"

namespace engine {

Display::Display(const Screen& screen, Graphics& graphics, Files& files, Log& log, const Clock& clock,
                 Events& events)
    : screen_(screen),
      graphics_(graphics),
      files_(files),
      log_(log),
      clock_(clock),
      events_(events),
      painter_(screen.pixel_scale),
      touches_(stage_, events, clock) {}

Display::~Display() { tear_down(); }

Picture Display::load_picture(const File& file) {
    const auto extension = file.name.rfind('.');
    if (!screen_.image_suffix.empty() && extension != std::string::npos) {
        File doubled = file;
        doubled.name.insert(extension, screen_.image_suffix);
        if (const auto texture = graphics_.load_picture(doubled))
            return {file, texture, texture->size() * 0.5F};
    }
    if (const auto texture = graphics_.load_picture(file)) return {file, texture, texture->size()};

    log_.missing(file);
    return {.file = file};
}

const DrawList& Display::draw() {
    painter_.begin(background);
    stage_.draw(painter_, {}, 1);
    return painter_.list();
}

bool Display::capture(const Node& node, const File& file) {
    const Rect area = node.bounds().intersected(screen_.visible);
    if (area.empty()) return false;

    Painter painter(screen_.pixel_scale);
    painter.begin(background);
    // Starts from the parent's place on screen, since a node adds its own. The opacity of 1 leaves
    // out that of its ancestors.
    node.draw(painter, node.parent() != nullptr ? node.parent()->to_screen() : Transform{}, 1);
    return graphics_.save(painter.list(), area, file);
}

void Display::end_frame() {
    // One at a time: a destructor may remove further nodes.
    while (!removed_.empty()) {
        // Taken off the list before it is freed at the end of the round, so its destructor can
        // safely add to the list.
        const std::unique_ptr<Node> node = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Display::tear_down() {
    // Comes first, so that every node is marked as out of the tree before any destructor runs.
    stage_.abandon_children();
    stage_.children_.clear();
    end_frame();
}

void Display::bury(std::unique_ptr<Node> node) {
    if (node) removed_.push_back(std::move(node));
}

}  // namespace engine
