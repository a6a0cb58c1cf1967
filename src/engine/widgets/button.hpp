#pragma once

#include <functional>

#include "engine/display/group.hpp"

namespace engine {

/// Acts when a touch that began on it ends inside it, and looks pressed while the finger is inside.
class Button : public Group {
public:
    using Action = std::function<void()>;

    Action on_release;

    /// Its tap puts something else where it stands, which must not take the second tap of a double tap.
    bool leads_on = false;

    /// Acts as if it had been tapped.
    void press() const;

protected:
    Button(Group& parent, Action action);

    virtual void show_pressed(bool pressed) = 0;

private:
    bool touch(const Touch& touch);
};

}  // namespace engine
