/*
 * Turns the length of each frame into a rate, and shows the latest with the lowest of the last 30.
 */
#include "shell/debug/performance_output.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace shell {
namespace {

constexpr std::size_t rates_kept = 30;
constexpr engine::Colour yellow{1, 1, 0};

}  // namespace

// The label is set up before the subscription, whose listener writes to it.
PerformanceOutput::PerformanceOutput(engine::Group& parent, engine::Engine& engine)
    : Group(parent),
      label_(add_at<engine::Text>({30, 0}, "", engine::TextStyle{engine::system_font_bold, 8})),
      frames_(
          engine.events.listen<engine::FrameEvent>([this](const auto& frame) { measure(frame.elapsed); })) {
    label_.fill = yellow;
}

void PerformanceOutput::measure(engine::Milliseconds elapsed) {
    // Skips frames of no length, which would divide by zero.
    if (elapsed < 1us) return;

    constexpr double rounding_slack = 1e-6;  // A frame of exactly a sixtieth must not read as 59.
    // The fraction is cut off: a frame of 16 ms is 62.5 and reads as 62.
    rates_.push_back(static_cast<int>(1s / elapsed + rounding_slack));
    if (rates_.size() > rates_kept) rates_.pop_front();
    label_.set_text(fmt::format("FPS: {} (min: {})", rates_.back(), std::ranges::min(rates_)));
}

}  // namespace shell
