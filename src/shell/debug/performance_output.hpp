#pragma once

#include <deque>

#include "engine/display/text.hpp"
#include "engine/engine.hpp"

namespace shell {

/// Shows the frame rate, and the lowest of the last half second or so.
class PerformanceOutput final : public engine::Group {
public:
    PerformanceOutput(engine::Group& parent, engine::Engine& engine);

private:
    void measure(engine::Milliseconds elapsed);

    engine::Text& label_;
    std::deque<int> rates_;
    engine::Subscription frames_;
};

}  // namespace shell
