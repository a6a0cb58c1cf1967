/*
 * Checks the consent service against a fake platform plugin: init starts a request, the plugin's
 * answer arrives when the test calls answer, and the outcome decides on the form, the settings
 * button and the callback. The rig joins the button events and the results in one string, heard,
 * so their order is checked too. In the plugin's forms, false is a form shown after an answer and
 * true one forced by the button.
 */
#include <gmock/gmock.h>

#include "support/shell/services_rig.hpp"

namespace {

using engine::Device;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* icon = "gdpr_icon.png";
constexpr engine::Point icon_centre{30, 531};

struct Rig : support::ServicesRig {
    explicit Rig(Device device = Device::ios)
        : ServicesRig({.build = {shell::Target::itunes}, .device = support::phone(device)}) {}

    support::FakeConsentPlatform& plugin = plugins.consent;
    bool enabled = true;
    std::string heard;

    void enter_menu() {
        // The callbacks capture this, so the rig must stay where it is; enabled is read at a
        // press, not here.
        lib_cmp.init({.settings_button = true,
                      .display_consent = true,
                      .button_def = {.check_enabled = [this] { return enabled; },
                                     .on_began = [this](const auto&) { heard += "began;"; },
                                     .on_ended = [this](const auto&) { heard += "ended;"; }},
                      .callback = [this](const auto& answer) { heard += answer.result + ';'; }});
    }
    // Drops what the setup itself caused, so tests start from a lone button and empty records.
    void get_button() {
        enter_menu();
        plugin.answer("success");
        plugin.forms.clear();
        heard.clear();
    }
};

TEST(Consent, WhereGdprAppliesEachSuccessShowsTheFormAndLeavesOneButton) {
    Rig rig;
    rig.enter_menu();
    rig.enter_menu();
    // One answer settles both pending inits, hence two forms and two results.
    rig.plugin.answer("success");
    EXPECT_EQ(rig.plugin.inits.at(1).app_key, "3c8e0f5a-6b21-4d9e-8c07-1a2b5f9d6e30");
    EXPECT_THAT(rig.plugin.forms, ElementsAre(false, false));
    EXPECT_EQ(rig.heard, "success;success;");
    EXPECT_EQ(rig.find(icon).bounds, engine::Rect::around(icon_centre, {40, 38}));

    rig.lib_cmp.destroy();
    // A second icon left behind would still be found here.
    EXPECT_FALSE(rig.shows(icon));
}

TEST(Consent, ShowsNothingOnAFailureOutsideTheEuOrWithoutAdsOrAKey) {
    Rig rig;
    rig.enter_menu();
    rig.plugin.answer("failed");
    rig.plugin.gdpr = false;
    rig.enter_menu();
    rig.plugin.answer("success");
    EXPECT_EQ(rig.heard, "failed;success;");
    EXPECT_FALSE(rig.shows(icon));
    EXPECT_THAT(rig.plugin.forms, IsEmpty());

    rig.settings.showAds = false;
    rig.enter_menu();
    rig.settings.force_show_rewarded = true;
    rig.enter_menu();
    rig.settings.cmp_sfbx_appkey.clear();
    rig.enter_menu();
    // Of five entries three reach the plugin: the first two, and the one with forced rewarded ads;
    // no ads or no key ends init early.
    EXPECT_EQ(rig.plugin.inits.size(), 3);
}

TEST(Consent, TheSimulatorHasTheButtonButNoPlugin) {
    Rig rig(Device::simulator);
    rig.settings.lib_ads_wait_consent = true;
    rig.enter_menu();
    rig.tap(icon);
    EXPECT_EQ(rig.heard, "began;ended;");
    EXPECT_THAT(rig.plugin.forms, IsEmpty());
    EXPECT_TRUE(rig.lib_cmp.can_display_ads());
    EXPECT_FALSE(rig.lib_cmp.is_subject_to_gdpr());
}

TEST(Consent, TheButtonForcesTheFormOnlyForAnAllowedPressThatEndsInside) {
    Rig rig;
    rig.get_button();

    // Permission is checked at the press, so enabling the button before the release changes
    // nothing.
    rig.enabled = false;
    rig.down(icon_centre);
    rig.enabled = true;
    rig.up(icon_centre);
    EXPECT_EQ(rig.heard, "");

    rig.down(icon_centre);
    EXPECT_FLOAT_EQ(rig.find(icon).shape->xScale, 0.9F);
    rig.move({200, 200});
    EXPECT_EQ(rig.find(icon).shape->xScale, 1);
    rig.up({200, 200});
    EXPECT_EQ(rig.heard, "began;ended;");
    EXPECT_THAT(rig.plugin.forms, IsEmpty());

    rig.tap(icon);
    EXPECT_THAT(rig.plugin.forms, ElementsAre(true));
    EXPECT_EQ(rig.speaker.played.back(), "sfx/button.caf");
}

TEST(Consent, APressEndsWhenItsButtonIsReplacedUnderTheFinger) {
    Rig rig;
    rig.get_button();
    rig.enter_menu();
    rig.down(icon_centre);
    // The answer replaces the button, which ends the press before the callback runs; the later
    // release finds no press to end.
    rig.plugin.answer("success");
    rig.up(icon_centre);
    EXPECT_EQ(rig.heard, "began;ended;success;");
}

TEST(Consent, AdsWaitOnlyWhenAskedToAndGdprAppliesAndNoConsentIsReported) {
    struct Case {
        bool wait;
        bool gdpr;
        std::optional<bool> given;
        bool allowed;
    };
    // Only with waiting on and GDPR applying does the report count, and then a missing one refuses
    // ads just as a no does.
    for (const Case& row :
         {Case{false, true, false, true}, Case{true, false, false, true}, Case{true, true, true, true},
          Case{true, true, false, false}, Case{true, true, std::nullopt, false}}) {
        Rig rig;
        rig.settings.lib_ads_wait_consent = row.wait;
        rig.plugin.gdpr = row.gdpr;
        rig.plugin.given = row.given;
        EXPECT_EQ(rig.lib_cmp.can_display_ads(), row.allowed)
            << row.wait << row.gdpr << row.given.has_value();
    }
}

TEST(Consent, AListThatThePluginLacksIsEmpty) {
    Rig rig;
    rig.plugin.consentables = {{"advertising"}};
    EXPECT_THAT(rig.lib_cmp.get_all_consentables(), ElementsAre("advertising"));
    EXPECT_THAT(rig.lib_cmp.get_all_extra_vendors(), IsEmpty());
}

}  // namespace
