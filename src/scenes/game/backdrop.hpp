#pragma once

#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "scenes/game/catalogue.hpp"

namespace scenes {

/// The one picture behind the girl, or behind the choice of girls.
class Backdrop {
public:
    explicit Backdrop(engine::Group& back_group) : back_group_(back_group) {}

    /// A picture that fills the design area.
    void show(const engine::File& file);

    /// Lets the host decode the salon in good time: at its first draw that would take several frames.
    void expect_salon();
    void expect_places(const std::vector<NavigatorEntry>& places);

    /// The salon, at the size it has when the girl is seen closest.
    void show_salon();

    /// The salon as it is seen from furthest.
    void reset_background();
    void remove() { background_.reset(); }

    engine::Node& picture() const { return *background_; }

private:
    void replace(const engine::File& file, engine::Size size);

    engine::Group& back_group_;
    engine::Owned<engine::Image> background_;
};

}  // namespace scenes
