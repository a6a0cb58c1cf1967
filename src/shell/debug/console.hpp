#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/display/text.hpp"
#include "shell/context.hpp"

namespace shell {

/// What is left out stays as it was.
struct ConsoleOptions {
    std::optional<float> height;
    std::optional<engine::Colour> font_color;
    std::optional<float> font_size;
    std::optional<bool> terminal;  ///< Every line also goes to the system log.
};

/// A log on the screen, whose newest line stands on the bottom edge.
class Console {
public:
    explicit Console(Context context);

    /// Starts empty. Until then, and after `stop`, nothing is printed.
    void start(const ConsoleOptions& options = {});
    void stop();
    bool enabled() const { return static_cast<bool>(group_); }

    void print(std::string_view text, std::optional<engine::Colour> colour = {});

    /// Prints what is known of the device and the app.
    void info();

private:
    Context context_;
    engine::Rect screen_;
    float console_height_;
    engine::Colour font_color_{0, 1, 0};
    float font_size_ = 8;
    bool terminal_ = false;
    engine::Owned<engine::Group> group_;
    std::deque<engine::Owned<engine::Text>> lines_;
};

}  // namespace shell
