/*
 * Shows printed lines as text objects in one group, and moves the group up as it grows. The
 * existence of `group_` is the on switch: `start` makes it, `stop` drops it, and `print` does
 * nothing without it. `info` prints a table of device facts through the same path, so it too needs
 * a started console.
 */
#include "shell/debug/console.hpp"

#include <fmt/core.h>

#include "shell/ui/layout.hpp"

namespace shell {
namespace {

std::vector<std::pair<std::string_view, std::string>> system_items(Context context) {
    const engine::System& system = context.engine.system;
    const engine::SystemInfo& device = system.info();
    const engine::Graphics& graphics = context.engine.display.graphics();

    const std::string unknown = "nil";  // Also all that could tell one child's device from another.
    // Values that belong to Android alone read "nil" on other platforms, so the list has the same
    // names everywhere.
    const auto on_android = [&](const auto& value) {
        return system.is_android() ? fmt::format("{}", value) : unknown;
    };
    // Android counts density from 160 dots per inch, so a pixel scale of 2 is reported as 320.
    constexpr float android_base_density = 160;

    return {
        {"appName", device.app_name},
        {"appVersionString", device.app_version_string},
        {"build", device.build},
        {"platformName", device.platform_name},
        {"platformVersion", device.platform_version},
        {"version", device.build},
        {"model", device.model},
        {"name", unknown},
        {"deviceID", unknown},
        {"environment", system.is_simulator() ? "simulator" : "device"},
        {"architectureInfo", device.architecture},
        {"targetAppStore", std::string(to_text(context.settings.targetPlatform))},
        {"maxTextureSize", std::to_string(graphics.max_texture_size())},
        {"maxTextureUnits", unknown},
        {"textureMemoryUsed", std::to_string(graphics.texture_bytes())},
        {"iosAdvertisingIdentifier", unknown},
        {"iosAdvertisingTrackingEnabled", unknown},
        {"iosIdentifierForVendor", unknown},
        {"androidAppPackageName", on_android(device.bundle_id)},
        {"androidAppVersionCode", on_android(device.app_version_string)},
        {"androidDisplayApproximateDpi",
         on_android(context.engine.screen().pixel_scale * android_base_density)},
        {"androidDisplayDensityName", unknown},
        {"androidDisplayXDpi", unknown},
        {"androidDisplayYDpi", unknown},
        {"androidDisplayWidth", on_android(device.pixel_width)},
        {"androidDisplayHeight", on_android(device.pixel_height)},
    };
}

}  // namespace

// The visible area is read once, here. `screen_` is declared before `console_height_`, which takes
// its default from it.
Console::Console(Context context)
    : context_(context), screen_(Layout(context).visible()), console_height_(screen_.height()) {}

void Console::start(const ConsoleOptions& options) {
    console_height_ = options.height.value_or(console_height_);
    font_color_ = options.font_color.value_or(font_color_);
    font_size_ = options.font_size.value_or(font_size_);
    terminal_ = options.terminal.value_or(terminal_);
    // Clears what an earlier start left behind, so starting twice gives one empty console.
    stop();
    group_ = own(context_.engine.stage().add<engine::Group>());
}

void Console::stop() {
    // The lines are children of the group, so their handles are let go before the group itself.
    lines_.clear();
    group_.reset();
}

void Console::print(std::string_view text, std::optional<engine::Colour> colour) {
    if (!enabled()) return;
    engine::Engine& engine = context_.engine;
    if (terminal_) engine.log.print(fmt::format("> ({}): {}", engine.system.epoch_seconds(), text));

    // Each line begins where the last one ends, by that line's real height. Inside the group the
    // positions only grow while lines remain; after the list has been emptied they begin at the
    // top of the screen again.
    const float top = lines_.empty() ? screen_.top : lines_.back()->y + lines_.back()->height();
    auto& line = group_->add_at<engine::Text>(
        {screen_.left, top}, fmt::format("> {}", text),
        engine::TextStyle{engine::system_font_bold, font_size_, screen_.width()});
    line.anchor = engine::anchors::top_left;
    line.fill = colour.value_or(font_color_);
    lines_.push_back(own(line));

    const float bottom = top + line.height();
    group_->to_front();
    // Brings the newest line's lower edge to the bottom of the screen: if that edge is at 500 in
    // the group and the screen ends at 480, the group moves to -20. Then lines that start more
    // than the console's height above that edge are dropped, oldest first, which bounds the number
    // kept.
    group_->y = screen_.bottom - bottom;
    while (!lines_.empty() && lines_.front()->y < bottom - console_height_) lines_.pop_front();
}

void Console::info() {
    print("-- SYS INFO ---------------------------------------------");
    for (const auto& [name, value] : system_items(context_)) print(fmt::format("{}: {}", name, value));
    print(std::string(57, '-'));
}

}  // namespace shell
