#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/display/shape.hpp"
#include "scenes/game/dialogs/dialog_button.hpp"
#include "scenes/game/game_services.hpp"

namespace scenes {

/// A frame with a title in the middle of the dimmed screen. Once one of its buttons is tapped, it takes no
/// other answer.
class GameDialog : public shell::ManagedObject {
public:
    virtual void onBackButtonPressed() = 0;

protected:
    using Action = std::function<void()>;

    struct Title {
        const char* picture;
        engine::Size size;
        float y;
    };

    GameDialog(engine::Group& parent, const GameServices& services, const Title& title);

    /// The action runs after the button's bounce, and may destroy the dialog.
    void new_toggle_button(const std::string& item, std::string_view image_name, float at_x, Action action);

    /// Acts as if the button had been tapped, even while it is hidden.
    void press(const std::string& item, Action action);
    bool is_answered() const { return answered_; }

    const GameServices services_;
    engine::Shape& black_;

private:
    bool answered_ = false;
};

}  // namespace scenes
