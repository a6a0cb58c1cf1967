/*
 * Tests what a press of the back key does, first in a bare scene and then under two stacked modal
 * screens. InAScene settles a rig on the chosen device in the scene "other", so that a move to
 * "menu" shows up as a change of name, and Popup is a modal screen that destroys itself on the
 * key.
 */
#include <gtest/gtest.h>

#include "shell/ui/modal_screen.hpp"
#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

using engine::Device;

class Popup final : public ModalScreen {
public:
    Popup(engine::Group& parent, Context context, BackKey& back_key)
        : ModalScreen(parent, context, back_key, {context, "POPUP"}) {}

private:
    void on_back_key() override { destroy(); }
};

struct InAScene : support::ShellRig {
    explicit InAScene(Device device) : ShellRig({.device = support::phone(device)}) {
        for (const char* name : {"menu", "other"}) {
            engine.scenes.add(name, [](engine::Group&) { return std::make_unique<engine::Scene>(); });
        }
        engine.scenes.go_to("other", {});
        frame();
    }
};

TEST(TheBackKey, LeadsToTheMenuOnTheDevicesThatHaveOne) {
    for (const auto& [device, key, works] :
         {std::tuple{Device::android, "back", true}, std::tuple{Device::winphone, "back", true},
          std::tuple{Device::simulator, "q", true}, std::tuple{Device::android, "q", false},
          std::tuple{Device::ios, "back", false}}) {
        // A new rig per case keeps scenes and played sounds from leaking into the next one.
        InAScene rig(device);
        EXPECT_EQ(rig.key(key), works);
        EXPECT_EQ(rig.engine.scenes.current_name(), works ? "menu" : "other");
        EXPECT_EQ(rig.speaker.played.back().starts_with("sfx/button."), works);
    }
}

TEST(TheBackKey, ClosesOneModalScreenAPressAndSparesTheScene) {
    InAScene rig(Device::android);
    const engine::Ref<Popup> lower = rig.engine.stage().add<Popup>(rig.context, rig.back_key);
    const engine::Ref<Popup> upper = rig.engine.stage().add<Popup>(rig.context, rig.back_key);
    EXPECT_TRUE(rig.back_key.KEY_EVENT_BLOCKED);

    EXPECT_TRUE(rig.back());
    // A Ref tests false once its popup is destroyed, so one press must take the popup added last
    // and leave the one beneath it.
    EXPECT_TRUE(lower && !upper);
    EXPECT_TRUE(rig.back());
    EXPECT_FALSE(lower);
    EXPECT_EQ(rig.engine.scenes.current_name(), "other");
    EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
}

}  // namespace
}  // namespace shell
