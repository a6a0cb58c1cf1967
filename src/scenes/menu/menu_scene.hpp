#pragma once

#include <optional>

#include "engine/scene/scene.hpp"
#include "scenes/menu/audio_switches.hpp"
#include "scenes/menu/menu_services.hpp"

namespace scenes {

/// The start screen. Each entry is also the app's moment to ask for a rating, a permission or consent.
class MenuScene final : public engine::Scene {
public:
    MenuScene(engine::Group& view, const MenuServices& services);

    void will_enter() override;
    void enter() override;
    void exit() override;
    void did_exit() override;
    void overlay_began() override;
    void overlay_ended() override { wobble(); }

private:
    void add_privacy_link(const engine::Rect& screen);
    void add_start_button(const engine::Rect& screen);
    void add_more_games(const engine::Rect& screen);

    void wobble();
    void start_game();
    void ask_for_consent();

    MenuServices services_;
    shell::Context context_;
    engine::Group& view_;
    engine::Ref<engine::Node> start_button_;
    std::optional<AudioSwitches> switches_;
    bool buttons_enabled_ = true;  // The tap lock, which the switches ignore.
    engine::Tween bounce_;
    engine::Timer unlock_;
};

}  // namespace scenes
