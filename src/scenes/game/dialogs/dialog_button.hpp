#pragma once

#include <string_view>

#include "shell/ui/managed_object.hpp"

namespace scenes {

/// A round button of a dialog. It looks pressed while the finger that began on it is inside its circle.
class DialogButton final : public shell::ManagedObject {
public:
    DialogButton(engine::Group& parent, shell::Context context, std::string_view image_name,
                 engine::Size size = {68, 68});

    void activate(bool mode);

    /// Follows a touch on the button, and answers true when it is over with the button pressed.
    bool completes_tap(const engine::Touch& touch);

private:
    bool mode_ = false;
};

}  // namespace scenes
