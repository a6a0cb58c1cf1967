/*
 * Builds a popup in two layers, a dimming rectangle at the back and a framed title in front, and
 * lets it take a single answer. A tap on a button and a direct call to press() meet in press(),
 * where answered_ shuts out later answers before the sound and the bounce start. Both the dimming
 * and the frame swallow touches, so what lies beneath hears none of them.
 */
#include "scenes/game/dialogs/game_dialog.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "shell/sound/sound_registry.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr engine::Colour dimming = engine::black.with_alpha(0.4F);
constexpr engine::Size frame_size{250, 250};
constexpr float button_row = 60;

}  // namespace

GameDialog::GameDialog(engine::Group& parent, const GameServices& services, const Title& title)
    : ManagedObject(parent, services.context),
      services_(services),
      black_(add_item("black", layer("back").add<engine::Rectangle>(shell::Layout(context()).visible().size(),
                                                                    dimming))) {
    // Children are placed from this point: a title with y = -80 stands 80 above the middle of the
    // screen.
    set_position(context().engine.screen().centre());
    black_.on_touch(engine::swallow_touch);

    engine::Group& front = layer("front");
    add_item("frame", front.add<engine::Image>("images/interface/popup.png", frame_size))
        .on_touch(engine::swallow_touch);
    add_item("title", front.add_at<engine::Image>({0, title.y}, title.picture, title.size));
}

void GameDialog::new_toggle_button(const std::string& item, std::string_view image_name, float at_x,
                                   Action action) {
    auto& button =
        add_item(item, layer("front").add_at<DialogButton>({at_x, button_row}, context(), image_name));
    button.on_touch([this, &button, item, action = std::move(action)](const engine::Touch& touch) {
        if (!answered_ && button.completes_tap(touch)) press(item, action);
        return true;
    });
}

void GameDialog::press(const std::string& item, Action action) {
    // Sets the flag and reads its old value in one step, so a second call ends here without sound
    // or bounce.
    if (std::exchange(answered_, true)) return;
    services_.sounds.play_sound("button_sound");
    Entry& button = items.at(item);
    button.bounce = shell::ui_effects::press_bounce(context(), *button.node, std::move(action));
}

}  // namespace scenes
