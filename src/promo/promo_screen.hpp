#pragma once

#include "engine/display/shape.hpp"
#include "promo/services.hpp"
#include "shell/ui/modal_screen.hpp"
#include "shell/ui/ui_effects.hpp"

namespace promo {

/// A modal screen that fades in, takes touches from then on, and fades out when it is closed.
/// It has the layers "back", "middle" and "front".
class PromoScreen : public shell::ModalScreen {
protected:
    PromoScreen(engine::Group& parent, Services services, shell::DebugLog debug);

    /// Centres it, and has it keep every touch from the scene beneath.
    void set_background(engine::Shape& background);
    void close_on_tap(engine::Node& button, shell::ui_effects::Bounce bounce);
    void on_destroy() override;

    const Services services_;
    const engine::Rect area_;  ///< The visible part of the screen.
    bool enabled_ = false;

private:
    void on_back_key() final { fade_out(); }
    void fade_out();
    void fade_to(float opacity, std::function<void()> then);
};

}  // namespace promo
