#pragma once

#include <optional>

#include "promo/services.hpp"
#include "shell/ui/managed_object.hpp"
#include "shell/ui/ui_effects.hpp"

namespace promo {

/// A button that the remote configuration switches on and off, and that opens a screen.
class PromoButton : public shell::ManagedObject {
public:
    void enable(bool enabled) { enabled_ = enabled; }

protected:
    /// `setting` is the one that switches it.
    PromoButton(engine::Group& parent, Services services, shell::DebugLog debug,
                const std::optional<bool>& setting);

    /// The remote configuration has answered, and the setting is on while the button is hidden.
    virtual void on_switched_on() = 0;
    bool is_switched_on() const { return setting_ == true; }

    void on_destroy() override;
    void pop_in();

    /// A tap on the picture bounces the whole button, which is deaf until it has acted. `on_press`, which may
    /// be empty, runs as the bounce begins: what the action will show can be made ready meanwhile.
    void act_on_tap(engine::Node& picture, shell::ui_effects::Bounce bounce,
                    shell::ui_effects::Callback action, shell::ui_effects::Callback on_press = {});

    const Services services_;
    const shell::DebugLog debug_;

private:
    void remote_config_event();
    void shrink_away();

    const std::optional<bool>& setting_;
    bool enabled_ = true;
};

}  // namespace promo
