/*
 * Exercises what the host lays over the app, such as alerts, cards and permission questions, and
 * also the opening of addresses. The fixture is itself the rig, so tests call tap, back or run on
 * it directly, while its listeners note the touches and key presses that get through to the app.
 * An empty touches therefore shows that the overlay kept the input to itself.
 */
#include <gmock/gmock.h>

#include "engine/display/rectangle.hpp"
#include "support/host/host_rig.hpp"

namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

/// An app that notes all that reaches it.
struct Overlay : testing::Test, HostRig {
    std::vector<Phase> touches;
    int keys = 0;
    // Buttons count from 1, so "No" gives 2; the back key gives Alert::dismissed.
    std::vector<int> answers;

    Subscription key_listener = engine.events.listen<KeyEvent>([this](const KeyEvent& key) {
        keys += key.phase == KeyEvent::Phase::down ? 1 : 0;
        return true;
    });

    Overlay() {
        engine.stage().add<Rectangle>(Size{2000, 2000}).on_touch([this](const Touch& touch) {
            touches.push_back(touch.phase);
            return true;
        });
    }

    Request ask(const std::string& title) {
        return engine.native.show_alert({title, "Well?", {"Yes", "No"}},
                                        [this](int button) { answers.push_back(button); });
    }
};

TEST_F(Overlay, TheNewestAlertTakesTouchesAndTheBackKeyUntilAllAreAnswered) {
    // The braces evaluate from left to right, so "Third" is the newest. It is answered first, with
    // "No"; then the back key dismisses "Second" and alert(1) picks "Yes" in "First".
    const std::array requests{ask("First"), ask("Second"), ask("Third")};
    tap({5, 5});
    EXPECT_THROW(alert(3), std::runtime_error);
    tap("No");
    EXPECT_FALSE(shows("Third"));
    back();
    alert(1);

    EXPECT_THAT(answers, ElementsAre(2, Alert::dismissed, 1));
    EXPECT_THAT(names(Kind::alert), ElementsAre("First", "Second", "Third"));
    EXPECT_THAT(touches, IsEmpty());
    EXPECT_EQ(keys, 0);

    tap({5, 5});
    back();
    EXPECT_THAT(touches, ElementsAre(Phase::began, Phase::ended));
    EXPECT_EQ(keys, 1);
}

TEST_F(Overlay, AnAlertCancelsTheTouchUnderWayAndGoesWithItsRequest) {
    down({5, 5});
    Request request = ask("First");
    // The finger went down before the alert appeared, so lifting it over "Yes" does not press the
    // button and answers stays empty.
    up(find("Yes").bounds.centre());
    EXPECT_THAT(touches, ElementsAre(Phase::began, Phase::cancelled));

    request.cancel();
    EXPECT_FALSE(shows("First"));
    EXPECT_THROW(alert(1), std::runtime_error);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Overlay, AnErrorInAnAlertsListenerGoesToTheAppsHandler) {
    std::string handled;
    const auto handler = engine.events.listen<UncaughtError>([&](const UncaughtError& error) {
        handled = error.message;
        return true;
    });
    const auto request = engine.native.show_alert({"Title"}, [](int) { throw std::logic_error("oops"); });
    fails_on_errors = false;
    tap("OK");
    EXPECT_EQ(handled, "oops");
    EXPECT_THAT(names(Kind::error), ElementsAre("oops"));
}

TEST_F(Overlay, ACardClosesOnceOnATapTheBackKeyOrItsTime) {
    for (const char* script : {"tap Network", "back", "wait 100"}) {
        int closed = 0;
        const auto card = host.overlay().show_card({"Network", "An ad", 3s}, [&] { ++closed; });
        wait(2900ms);
        EXPECT_EQ(closed, 0) << script;
        run(script);
        EXPECT_FALSE(shows("Network")) << script;
        // Runs past the card's 3 s, when a timer still going after a tap or the back key would
        // close it a second time.
        wait(1s);
        EXPECT_EQ(closed, 1) << script;
    }
    EXPECT_THAT(touches, IsEmpty());
}

TEST_F(Overlay, APermissionIsAskedForUntilItIsGrantedAndThenLasts) {
    const PermissionRequest storage{.permission = "android.permission.WRITE_EXTERNAL_STORAGE"};
    std::vector<std::vector<std::string>> granted;
    const auto listener = [&](const PermissionAnswer& answer) { granted.push_back(answer.granted); };

    // The refusal leaves the permission open, so the second round asks again; the third gets its
    // answer without a tap.
    for (const char* script : {"tap \"Don't allow\"", "tap Allow", "wait 1"}) {
        const auto request = engine.native.request_permission(storage, listener);
        run(script);
    }
    EXPECT_THAT(granted, ElementsAre(IsEmpty(), Contains("Storage"), Contains("Storage")));
    // A new rig on the same device still finds the grant.
    EXPECT_THAT(HostRig(device).engine.system.granted_permissions(), Contains(storage.permission));
}

TEST_F(Overlay, OnlyWebAndAppStoreAddressesAreOpened) {
    const std::vector<std::string> good{"https://a.invalid/?$(x)", "HTTP://a.invalid",
                                        "market://details?id=a"};
    for (const std::string& url : good) EXPECT_TRUE(engine.native.open_url(url)) << url;
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "--help", "/bin/sh", " https://a.invalid", ""}) {
        EXPECT_FALSE(engine.native.open_url(url)) << url;
    }
    // Refused addresses leave no entry, and the accepted ones are journalled unchanged, capitals
    // and "$(x)" included.
    EXPECT_EQ(names(Kind::url), good);
}

}  // namespace
