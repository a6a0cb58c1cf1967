#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/ui/managed_object.hpp"

namespace shell {

/// The privacy notice on screen: a bar across the top that keeps itself in front of everything.
class NoticeBar final : public ManagedObject {
public:
    struct Options {
        std::vector<std::string> lines;
        float offset = 0;                       ///< Below the top of the screen.
        engine::Milliseconds time_to_close{0};  ///< 0 leaves the closing to the user.

        std::function<void()> on_shown;  ///< When it has faded in.
        std::function<void()> on_tap;
        std::function<void()> on_gone;
    };

    NoticeBar(engine::Group& parent, Context context, Options options);

private:
    void add_background(engine::Size size);
    void add_close_button(engine::Point at);
    void add_lines(float max_width);
    void close();
    void on_destroy() override { options_.on_gone(); }

    Options options_;
    bool clicked_ = false;
};

}  // namespace shell
