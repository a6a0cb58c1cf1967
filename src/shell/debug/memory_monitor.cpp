/*
 * Measures heap and texture memory into two gauges, and shows them in a band or prints them to the
 * log. Both ways go through `measure`, so they share the same current and highest values. Frame
 * events drive the band and the continuous log, each by subscriptions of its own.
 */
#include "shell/debug/memory_monitor.hpp"

#include <fmt/core.h>

#include "engine/display/rectangle.hpp"
#include "shell/ui/layout.hpp"

namespace shell {
namespace {

constexpr float band_height = 26;
constexpr float value_column = 5;
constexpr float high_column = 105;
constexpr float fps_column = 230;

engine::Text& add_label(engine::Group& band, engine::Point at) {
    auto& label = band.add_at<engine::Text>(at, "", engine::TextStyle{engine::system_font_bold, 8});
    label.anchor = engine::anchors::left;
    label.fill = {0, 1, 0};
    return label;
}

}  // namespace

void MemoryMonitor::displayMemUsage(bool remove) {
    // The subscriptions go before the band, because their listeners hold references to labels
    // inside it.
    band_updates_.clear();
    band_.reset();
    if (remove) return;

    const engine::Rect screen = Layout(context_).visible();
    band_ = own(context_.engine.stage().add_at<engine::Group>({screen.left, screen.top}));
    band_->add<engine::Rectangle>(engine::Size{screen.width(), band_height}, engine::black.with_alpha(0.5F))
        .anchor = engine::anchors::top_left;
    band_updates_.push_back(show(heap_, "MEM", 7));
    band_updates_.push_back(show(textures_, "TEX", 19));

    // The frame rate sits on the stage, not in the band, so it needs screen coordinates: the
    // middle of the band is 13 below the top edge. It also stays when the band is removed.
    fps().set_position({screen.left + fps_column, screen.top + band_height / 2});
    fps().to_front();
}

std::string MemoryMonitor::memUsage(std::string_view prefix) {
    measure();
    std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |", prefix,
                                   heap_.now, heap_.high, textures_.now, textures_.high);
    context_.engine.log.print(line);
    return line;
}

void MemoryMonitor::monitorMem(bool remove) {
    // Any earlier listener ends first, so a second call doesn't print the line twice per frame.
    monitor_.cancel();
    if (!remove)
        monitor_ = context_.engine.events.listen<engine::FrameEvent>([this](const auto&) { memUsage(); });
}

PerformanceOutput& MemoryMonitor::fps() {
    if (!fps_) fps_ = own(context_.engine.stage().add<PerformanceOutput>(context_.engine));
    return *fps_;
}

// In units of a million bytes: 2,500,000 reads as 2.5. The high mark never falls, and it outlives
// the band, since the gauges belong to the monitor.
void MemoryMonitor::Gauge::read(std::size_t bytes) {
    now = static_cast<double>(bytes) / 1e6;
    high = std::max(high, now);
}

void MemoryMonitor::measure() {
    heap_.read(context_.engine.system.heap_bytes());
    textures_.read(context_.engine.display.graphics().texture_bytes());
}

// The listener keeps references to the gauge and both labels, and a view of the name, so all of
// them must outlive the returned subscription. The names passed here are literals.
engine::Subscription MemoryMonitor::show(const Gauge& gauge, std::string_view name, float y) {
    engine::Text& now = add_label(*band_, {value_column, y});
    engine::Text& high = add_label(*band_, {high_column, y});
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of a moved std::function.
    return context_.engine.events.listen<engine::FrameEvent>([this, &gauge, name, &now, &high](const auto&) {
        // Every row measures both gauges itself, so it doesn't matter which listener runs first.
        measure();
        now.set_text(fmt::format("{}: {:.8f}", name, gauge.now));
        high.set_text(fmt::format("high: {:.8f}", gauge.high));
    });
}

}  // namespace shell
