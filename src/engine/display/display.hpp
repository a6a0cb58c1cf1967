#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/screen.hpp"
#include "engine/input/touch_router.hpp"
#include "engine/time/clock.hpp"

namespace engine {

/// The display tree, and what its nodes share.
class Display {
public:
    Display(const Screen& screen, Graphics& graphics, Files& files, Log& log, const Clock& clock,
            Events& events);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Colour background = black;

    /// The root. What is added to it stands on top of everything, scenes included.
    Group& stage() { return stage_; }
    const Group& stage() const { return stage_; }
    TouchRouter& touches() { return touches_; }

    const Screen& screen() const { return screen_; }
    const Clock& clock() const { return clock_; }
    Graphics& graphics() const { return graphics_; }
    Files& files() const { return files_; }
    Events& events() const { return events_; }

    /// Takes the double-size variant where the screen calls for it and it exists, even if the plain file
    /// does not. A picture that cannot be loaded is reported.
    Picture load_picture(const File& file);

    const DrawList& draw();

    /// Saves what a node shows of itself on screen as a picture file.
    [[nodiscard]] bool capture(const Node& node, const File& file);

    /// Frees the nodes that were removed. No callback may be under way.
    void end_frame();

    /// Frees every node without running a hook: what the hooks would touch may be gone already.
    void tear_down();

private:
    friend class Node;
    friend class Group;

    void bury(std::unique_ptr<Node> node);

    Screen screen_;
    Graphics& graphics_;
    Files& files_;
    Log& log_;
    const Clock& clock_;
    Events& events_;
    Painter painter_;
    std::vector<std::unique_ptr<Node>> removed_;
    Group stage_{*this};
    TouchRouter touches_;
};

}  // namespace engine
