/*
 * Tests that a ManagedObject releases its timers, tweens, sound, listeners, items and layers on
 * destruction, and holds its timed work while paused. The fixture puts one Busy in a group on the
 * stage. What Busy has running adds to `calls` when it gets through, and its hooks write to
 * `diary`, which shows how often they ran.
 */
#include "shell/ui/managed_object.hpp"

#include <gtest/gtest.h>

#include "engine/display/sprite.hpp"
#include "shell/ui/loading_spinner.hpp"
#include "shell/ui/ui_effects.hpp"
#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

/// Has one of everything running, and counts what gets through.
class Busy final : public ManagedObject {
public:
    Busy(engine::Group& parent, Context context, int& calls, std::string& diary)
        : ManagedObject(parent, context), diary_(diary) {
        const auto count = [&calls] { ++calls; };
        engine::Engine& engine = context.engine;
        // Four callbacks fall due at 100 ms: this timer's, the named one's, the tween's and the
        // item's. The listener adds to the count when a system event is sent.
        timer = engine.timers.after(100ms, count);
        timers["named"] = engine.timers.after(100ms, count);
        transition = engine.tweens.to(engine.stage(), {.time = 100ms, .on_complete = count});
        add_item("item", add<engine::Group>());
        items["item"].timer = engine.timers.after(100ms, count);
        listen<engine::SystemEvent>([count](const auto&) { count(); });
    }

private:
    // The hook must run while the items are still there; "too late" would show that they were
    // released first.
    void on_destroy() override { diary_ += items.contains("item") ? "destroy " : "too late "; }
    void on_pause(bool paused) override { diary_ += paused ? "pause " : "resume "; }

    std::string& diary_;
};

struct ManagedObjects : testing::Test, support::ShellRig {
    int calls = 0;
    std::string diary;
    engine::Group& parent = engine.stage().add<engine::Group>();
    Busy& object = parent.add<Busy>(context, calls, diary);
};

TEST_F(ManagedObjects, ReleaseEverythingAtOnceNestedObjectsIncluded) {
    object.add_item("nested", object.layer("front").add<Busy>(context, calls, diary));
    const auto channel = object.sound_channel = sounds.playSound(Sound::shower, SoundRegistry::endless);

    object.destroy();
    // Repeating the call must change nothing: the two entries in the diary come from the two
    // objects.
    object.destroy();
    EXPECT_EQ(object.add_layer("late"), nullptr);
    suspend(1s);
    wait(200ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(diary, "destroy destroy ");
    EXPECT_FALSE(engine.audio.is_playing(channel));
}

TEST_F(ManagedObjects, AreDestroyedWithAnAncestor) {
    parent.remove();
    wait(200ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(diary, "destroy ");
}

TEST_F(ManagedObjects, ReleaseOneItemByNameAtItsFullSize) {
    bool bounced = false;
    auto& star = object.add_item("star", object.add<engine::Group>());
    object.items["star"].bounce = ui_effects::bounce(
        context, star, {.times = {100ms, 100ms}, .scales = {1.5F, 2}, .callback = [&] { bounced = true; }});
    // 50 ms into the second step, on the way from 1.5 to 2, so the item is destroyed in mid-bounce
    // and its scale has to be put back.
    wait(150ms);
    ASSERT_GT(star.xScale, 1.5F);

    object.destroy_item("star");
    object.destroy_item("nothing");
    EXPECT_TRUE(star.is_removed());
    EXPECT_EQ(star.xScale, 1);
    EXPECT_EQ(star.yScale, 1);
    EXPECT_TRUE(object.items.contains("item"));
    wait(200ms);
    EXPECT_FALSE(bounced);
}

TEST_F(ManagedObjects, PauseTheirTimersTweensAndSpritesOnce) {
    auto& spinner = object.add_item("spinner", lib_loading::new_loading_dots(object, context));
    const auto& sprite = dynamic_cast<engine::Sprite&>(*spinner.items.at("sprite").node);

    // Resuming an object that is not paused must do nothing, like the second pause below: the
    // diary ends with one entry of each kind.
    object.pause(false);
    object.pause(true);
    object.pause(true);
    wait(500ms);
    EXPECT_EQ(calls, 0);

    object.pause(false);
    // The 500 ms spent paused do not count, so the four callbacks still need their full 100 ms.
    wait(100ms);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(sprite.frame(), 2U);
    EXPECT_EQ(diary, "pause resume ");
}

TEST_F(ManagedObjects, KeepOneLayerAndOneGroupToAName) {
    const engine::Group* const back = object.add_layer("back");
    EXPECT_EQ(object.add_layer("back"), nullptr);

    const engine::Group* const group = object.add_group("keys", "front");
    EXPECT_EQ(group->parent(), object.children().back().get());
    // Asking again with another layer moves the existing group there and returns it.
    EXPECT_EQ(object.add_group("keys", "back"), group);
    EXPECT_EQ(group->parent(), back);

    object.destroy();
    EXPECT_EQ(object.add_layer("late"), nullptr);
    EXPECT_EQ(object.add_group("late", "front"), nullptr);
    EXPECT_TRUE(object.layers.empty());
}

}  // namespace
}  // namespace shell
