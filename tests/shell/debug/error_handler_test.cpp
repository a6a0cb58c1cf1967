/*
 * Raises errors from timers and checks how the error handler logs, shows or passes them on, then
 * checks the layout of the on-screen console. In a debug build the handler works from an allowance
 * of ten, and the ruler it draws gives what is left.
 */
#include "shell/debug/error_handler.hpp"

#include <gmock/gmock.h>

#include "support/shell/services_rig.hpp"

namespace {

struct Rig : support::ServicesRig {
    explicit Rig(bool debug) : ServicesRig({.build = {.debug = debug}}) { handler.handleErrors(); }

    shell::ErrorHandler handler{context, analytics};

    void raise(int times) {
        for (int i = 0; i < times; ++i)
            engine.timers.after(0ms, [] { throw std::runtime_error("boom"); }).detach();
        // The timers fire within this frame, so the errors have been dealt with before the method
        // returns.
        frame();
        log.errors.clear();
    }
    bool shows_ruler(int allowance) const {
        return shows(
            fmt::format("> -- RUNTIME ERROR ( {} ) -------------------------------------------", allowance));
    }
};

TEST(ErrorHandler, AReleaseBuildLogsEveryErrorAndShowsNone) {
    Rig rig(false);
    rig.raise(20);
    EXPECT_EQ(rig.log.unhandled_errors, 0);
    EXPECT_FALSE(rig.shows("> boom"));
    ASSERT_EQ(rig.logged.events.size(), 20);
    EXPECT_EQ(rig.logged.events[0].log_name, "errors");
    EXPECT_EQ(std::get<std::string>(rig.logged.events[0].log_params), "errorMessage: boom");

    // Passing true takes the handler off, so the next error counts as unhandled.
    rig.handler.handleErrors(true);
    rig.raise(1);
    EXPECT_EQ(rig.log.unhandled_errors, 1);
}

TEST(ErrorHandler, ADebugBuildShowsThemAndHandlesTheFirstTen) {
    Rig rig(true);
    rig.raise(1);
    EXPECT_TRUE(rig.shows_ruler(9));
    EXPECT_EQ(rig.find("> boom").shape->fill, (engine::Colour{1, 0, 0}));
    rig.raise(9);
    EXPECT_TRUE(rig.shows_ruler(0));
    EXPECT_EQ(rig.log.unhandled_errors, 0);
    rig.raise(2);
    // Ten errors bring the allowance to 0; the eleventh makes it -1 and the twelfth does not lower
    // it, while both go unhandled.
    EXPECT_TRUE(rig.shows_ruler(-1));
    EXPECT_FALSE(rig.shows_ruler(-2));
    EXPECT_EQ(rig.log.unhandled_errors, 2);
}

TEST(Console, FillsItsBandUpwardFromTheBottomEdge) {
    support::ShellRig rig;
    shell::Console console(rig.context);
    console.print("unheard");
    console.start({.height = 35, .terminal = true});
    for (const char* text : {"1", "2", "3", "4"}) console.print(text);

    EXPECT_EQ(survey(rig.engine.display).size(), 3);
    EXPECT_EQ(rig.find("> 2").bounds, (engine::Rect{0, 530, 320, 540}));
    EXPECT_EQ(rig.find("> 4").bounds.bottom, 560);
    EXPECT_EQ(rig.log.lines.at(0), "> (1800000000): 1");

    console.start({.height = 640});
    console.info();
    EXPECT_EQ(survey(rig.engine.display).size(), 28);
}

}  // namespace
