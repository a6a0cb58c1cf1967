/*
 * Tests the sum drawn for the parental gate and the dialog around it, through taps on its keys.
 * The rig opens a gate in its constructor, so a call in a test is a further one. A right sum leads
 * to success after a second, cancelling to fail, and the dialog holds back_key blocked while it is
 * open.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/privacy/gate_dialog.hpp"
#include "support/shell/services_rig.hpp"

namespace {

struct Rig : support::ServicesRig {
    explicit Rig(const char* on = "true") : ServicesRig({.build = {.overrides = {{"parental_gate", on}}}}) {
        call();
    }

    std::string heard;

    void call() {
        parental_gate.show_dialog({[this] { heard += "success;"; }, [this] { heard += "fail;"; }});
    }
    engine::Point key_at(const std::string& name) const {
        return find("gate/" + name + ".png").bounds.centre();
    }
    void type(std::initializer_list<const char*> keys) {
        for (const char* name : keys) tap(key_at(name));
    }
};

TEST(ParentalGate, DrawsEverySumThatNeedsNoCarry) {
    engine::Random random(1);
    std::set<int> sums;
    for (int i = 0; i < 3000; ++i) {
        const auto [a, b] = shell::Challenge::draw(random);
        ASSERT_TRUE(a >= 11 && b >= 1 && a % 10 >= 1 && b % 10 >= 1 && a % 10 + b % 10 <= 9)
            << a << " + " << b;
        sums.insert(a + b);
    }
    EXPECT_EQ(*sums.begin(), 15);
    EXPECT_EQ(*sums.rbegin(), 99);
    // Tens digit 1 gives 15 to 19; each from 2 to 9 gives units 2 to 9, as both units are at least
    // 1. That is 5 + 64 = 69 sums, all met in 3000 draws.
    EXPECT_EQ(sums.size(), 5 + 8 * 8);
}

TEST(ParentalGate, SwitchedOffItLetsEveryCallThroughAtOnce) {
    Rig rig("false");
    rig.call();
    EXPECT_EQ(rig.heard, "success;success;");
    EXPECT_FALSE(rig.shows("FOR\nPARENTS"));
}

TEST(ParentalGate, TheRightSumSucceedsASecondLaterAndASecondCallIsDropped) {
    Rig rig;
    rig.call();
    EXPECT_TRUE(rig.back_key.KEY_EVENT_BLOCKED);
    rig.solve_gate();
    // Once solved, the gate ignores cancel, so only success is heard, and just once although call
    // ran twice.
    rig.type({"cancel"});
    rig.wait(900ms);
    EXPECT_EQ(rig.heard, "");
    rig.wait(100ms);
    EXPECT_EQ(rig.heard, "success;");
    EXPECT_FALSE(rig.parental_gate.is_open());
    EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
}

TEST(ParentalGate, TheKeypadTakesTwoDigitsAndNoPressThatSlidesOff) {
    Rig rig;
    EXPECT_EQ(rig.key_at("1"), (engine::Point{102, 226}));
    EXPECT_EQ(rig.key_at("back"), (engine::Point{218, 316}));

    // Back on an empty entry does nothing and the third digit is refused; deleting one leaves 1.
    // The presses that slide away add nothing, so 0 makes it 10.
    rig.type({"back", "1", "2", "3"});
    EXPECT_TRUE(rig.shows("12"));
    rig.type({"back"});

    rig.down(rig.key_at("5"));
    EXPECT_TRUE(rig.shows("button_active.png"));
    rig.move(rig.key_at("6"));
    EXPECT_FALSE(rig.shows("button_active.png"));
    rig.up(rig.key_at("6"));
    rig.drag(rig.key_at("continue"), rig.key_at("cancel"), 50ms);

    rig.type({"0"});
    EXPECT_TRUE(rig.shows("10"));
    EXPECT_EQ(rig.heard, "");
}

TEST(ParentalGate, AWrongSumShakesDeafToTouchesAndThenStartsOver) {
    Rig rig;
    // 11 is below the smallest sum, 15, and so wrong whatever was drawn.
    rig.type({"1", "1", "continue"});
    EXPECT_EQ(rig.find("11").shape->fill, engine::rgb(255, 0, 0));
    rig.type({"back", "cancel"});
    EXPECT_TRUE(rig.shows("11"));
    EXPECT_NE(rig.key_at("bg").x, 160);

    rig.wait(350ms);
    EXPECT_FALSE(rig.shows("11"));
    EXPECT_EQ(rig.key_at("bg").x, 160);
    rig.solve_gate();
    rig.wait(1s);
    EXPECT_EQ(rig.heard, "success;");
}

// Without the frame's grace for removed nodes: a gate that read itself afterwards would be caught under the
// sanitizer.
TEST(ParentalGate, ReadsNothingOfItselfAfterACallbackThatFreesIt) {
    // The gate is built directly here so that the test owns it and can free it inside the
    // callback.
    support::ServicesRig rig({.build = {.overrides = {{"parental_gate", "true"}}}});
    engine::Owned<shell::GateDialog> gate;
    int heard = 0;
    const auto free_gate = [&] {
        ++heard;
        gate.reset();
        rig.engine.display.end_frame();
    };
    for (const bool solved : {true, false}) {
        gate = engine::own(rig.engine.stage().add<shell::GateDialog>(
            rig.context, rig.back_key, shell::ParentalGateCall{free_gate, free_gate}));
        solved ? rig.solve_gate() : rig.tap(rig.find("gate/cancel.png").bounds.centre());
        // Two seconds cover the one-second pause before success, so either callback has run.
        rig.wait(2s);
    }
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(rig.back_key.KEY_EVENT_BLOCKED);
}

TEST(ParentalGate, ItsButtonsFailTheCallAndTheBackKeyTellsNobody) {
    Rig rig;
    rig.type({"cancel"});
    rig.call();
    rig.type({"cancel_big"});
    rig.call();
    rig.solve_gate();
    // The back key closes the third gate within the second before success, so neither callback
    // follows for it.
    rig.back();
    rig.wait(2s);
    EXPECT_EQ(rig.heard, "fail;fail;");
    EXPECT_FALSE(rig.parental_gate.is_open());
    EXPECT_TRUE(rig.speaker.played.size() == 1) << "The back key reached the scene's listener";
}

}  // namespace
