/*
 * Checks the order in which scenes are told of a change, and where touches go during a change or
 * under an overlay. Each scene writes its name and every call into one shared diary, and the tests
 * compare the text. The fixture has already begun the fade to the first scene, so most tests wait
 * 400 ms for its end before they start.
 */
#include <gtest/gtest.h>

#include "engine/display/rectangle.hpp"
#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

class Diarist final : public Scene {
public:
    Diarist(Group& view, std::string name, std::string& diary) : name_(std::move(name)), diary_(diary) {
        note("create");
        // Large enough to cover the screen and consuming every touch, so a tap is noted by the
        // topmost scene alone.
        view.add<Rectangle>(Size{999, 999}).on_touch([this](const Touch& touch) {
            if (touch.began()) note("touch");
            return true;
        });
    }

    void will_enter() override { note("will_enter"); }
    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void did_exit() override { note("did_exit"); }
    void overlay_began() override { note("overlay_began"); }
    void overlay_ended() override { note("overlay_ended"); }

private:
    void note(const char* what) { diary_ += name_ + "." + what + " "; }

    std::string name_;
    std::string& diary_;
};

struct Scenes : testing::Test, support::EngineRig {
    Scenes() {
        for (const std::string name : {"a", "b"}) {
            scenes.add(name,
                       [this, name](Group& view) { return std::make_unique<Diarist>(view, name, diary); });
        }
        scenes.go_to("a", {.time = 400ms, .effect = SceneChange::Effect::fade});
    }
    // Empties the diary as it returns it, so each check sees only what came since the last one.
    std::string news() { return std::exchange(diary, {}); }

    SceneManager& scenes = engine.scenes;
    std::string diary;
};

TEST_F(Scenes, TheFirstFadesInAndIsEnteredWhenTheTimeIsUp) {
    wait(100ms);
    // A quarter of the fade's 400 ms has passed.
    EXPECT_NEAR(scenes.current_view()->alpha, 0.25, 1e-3);
    EXPECT_EQ(news(), "a.create a.will_enter ");
    wait(300ms);
    EXPECT_EQ(news(), "a.enter ");
}

TEST_F(Scenes, AChangeTakesNoTouchesAndNoSecondRequest) {
    wait(400ms);
    news();
    scenes.go_to("b", {.time = 200ms});
    // Asked for during the change to b, so it is ignored and not queued; the first tap is lost as
    // well.
    scenes.go_to("a", {});
    tap({10, 10});
    wait(200ms);
    tap({10, 10});
    EXPECT_EQ(news(), "b.create a.exit b.will_enter a.did_exit b.enter b.touch ");

    scenes.go_to("a", {});
    frame();
    EXPECT_EQ(news(), "b.exit a.will_enter b.did_exit a.enter ") << "a scene is made once";
}

// The scene below is not left: it gets the overlay calls in place of exit and enter, and hears
// taps again once the overlay is hidden.
TEST_F(Scenes, AnOverlayStandsOverTheSceneAndTellsIt) {
    wait(400ms);
    news();
    scenes.show_overlay("b");
    tap({10, 10});
    scenes.hide_overlay();
    tap({10, 10});
    EXPECT_EQ(
        news(),
        "b.create b.will_enter b.enter a.overlay_began b.touch b.exit b.did_exit a.overlay_ended a.touch ");
}

}  // namespace
}  // namespace engine
