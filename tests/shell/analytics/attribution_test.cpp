/*
 * Drives the attribution service through a rig of fakes and compares the exact strings its plugin
 * receives, in order. The tests prepare the stored singular.json, call init, trigger ads or
 * analytics events, and then read what was sent or written back. State crosses runs only through
 * that document, so a second rig built from the first one's text stands for the next launch.
 */
#include <gmock/gmock.h>

#include "engine/data/json.hpp"
#include "support/shell/services_rig.hpp"

namespace {

using AdType = shell::Attribution::AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* first_open = R"(first_open {"_timestamp":1800000000})";

struct Rig : support::ServicesRig {
    explicit Rig(std::optional<std::string> stored = {}, engine::Device device = engine::Device::android)
        : ServicesRig({.device = support::phone(device)}) {
        // The document has to be in place before init, which reads it; passing no text leaves a
        // fresh installation with no file.
        if (stored) files.documents["singular.json"] = *stored;
        lib_singular.init();
    }

    std::vector<std::string>& sent = plugins.attribution.events;

    void show_house_ads(int count) {
        for (int i = 0; i < count; ++i) lib_singular.ad_displayed("tandrel", AdType::interstitial);
    }
};

TEST(Attribution, ReportsTheFirstOpenOncePerInstallation) {
    Rig first;
    EXPECT_THAT(first.sent, ElementsAre(first_open));
    EXPECT_EQ(first.plugins.attribution.inits.at(0).limit_data_sharing, "true");
    EXPECT_THAT(Rig(first.files.documents.at("singular.json")).sent, IsEmpty());

    // A record that is empty, cut short or no JSON object counts as none, so the first open is
    // reported again.
    for (const char* damaged : {"", R"({"first_open":17)", "[1]", "7"}) {
        EXPECT_THAT(Rig(damaged).sent, ElementsAre(first_open)) << damaged;
    }
}

TEST(Attribution, CountsEveryDisplayTowardTheMilestonesButNamesOnlyThoseOfNetworks) {
    // An empty object is already a valid record, so no first_open precedes the milestones.
    Rig rig("{}");
    rig.show_house_ads(4);
    rig.lib_singular.ad_displayed("ironsource", AdType::rewarded);
    EXPECT_THAT(rig.sent, ElementsAre("ads_displayed_01", "ads_displayed_05",
                                      R"(ad_displayed {"ad_type":"rewarded","network":"ads_ironsource"})"));

    // The stored count is 5, so 14 more displays make 19 and pass only the milestone at 10; the
    // next one makes 20.
    Rig next_run(rig.files.documents.at("singular.json"));
    next_run.show_house_ads(14);
    EXPECT_THAT(next_run.sent, ElementsAre("ads_displayed_10"));
    next_run.show_house_ads(1);
    EXPECT_THAT(next_run.sent, ElementsAre("ads_displayed_10", "ads_displayed_20"));

    next_run.lib_singular.start(false);
    next_run.lib_singular.ad_displayed("admob", AdType::interstitial);
    EXPECT_EQ(next_run.sent.size(), 2);
}

TEST(Attribution, CatchesUpOnMilestonesAndTakesAValueOfTheWrongTypeForAbsent) {
    // The count goes from 12 to 13 with no milestone marked as sent, so 1, 5 and 10 are all made
    // up for and 20 is not yet due.
    Rig behind(R"({"ads_counter":{"cnt":12}})");
    behind.show_house_ads(1);
    EXPECT_THAT(behind.sent, ElementsAre("ads_displayed_01", "ads_displayed_05", "ads_displayed_10"));

    for (const char* stored :
         {R"({"ads_counter":{"cnt":[3]},"other":1})", R"({"ads_counter":[],"other":1})"}) {
        Rig rig(stored);
        rig.show_house_ads(1);
        EXPECT_EQ(rig.files.documents["singular.json"],
                  R"({"ads_counter":{"ads_displayed_01":true,"cnt":1},"other":1})");
    }
}

TEST(Attribution, ForwardsOnlyTheListedAnalyticsEventsWithTheirValuesUnwrapped) {
    Rig rig("{}");
    rig.settings.singular_forwarded_events = {"paid", "text"};
    rig.analytics.logEvent("other", {{"a", 1}});
    // The event's own _timestamp of 5 is kept, while the text event, whose parameter is a plain
    // string, gets just the clock's time.
    rig.analytics.logEvent("paid", {{"value", shell::typed_param{0.5}},
                                    {"sale", shell::typed_param{true}},
                                    {"item", shell::typed_param{"dress"}},
                                    {"_timestamp", 5}});
    rig.analytics.logEvent("text", "action");
    EXPECT_FALSE(rig.lib_singular.log_event("", {}));
    EXPECT_THAT(rig.sent, ElementsAre(R"(paid {"_timestamp":5,"item":"dress","sale":true,"value":0.5})",
                                      R"(text {"_timestamp":1800000000})"));
}

TEST(Attribution, PassesOnImpressionsOfIronsourceAloneEvenBeforeInit) {
    // The plain rig is used because Rig calls init in its constructor.
    support::ServicesRig rig({.device = support::phone(engine::Device::android)});
    const engine::Json impression{{"revenue", 0.01}};
    EXPECT_FALSE(rig.lib_singular.log_impression("admob", impression));
    EXPECT_FALSE(rig.lib_singular.log_impression("ironsource", nullptr));
    EXPECT_TRUE(rig.lib_singular.log_impression("ironsource", impression));
    EXPECT_EQ(rig.plugins.attribution.impressions, 1);

    rig.plugins.attribution.takes_impressions = false;
    EXPECT_FALSE(rig.lib_singular.log_impression("ironsource", impression));

    // With no secret, init stops before it starts the plugin or writes the record.
    rig.settings.singular_secret.clear();
    rig.lib_singular.init();
    EXPECT_THAT(rig.plugins.attribution.inits, IsEmpty());
    EXPECT_FALSE(rig.files.documents.contains("singular.json"));
}

TEST(Attribution, TheSimulatorKeepsTheRecordAndOnlyWarns) {
    Rig rig({}, engine::Device::simulator);
    rig.show_house_ads(1);
    EXPECT_THAT(rig.sent, IsEmpty());
    // One warning stands for first_open and one for ads_displayed_01.
    EXPECT_THAT(rig.log.lines, Contains("WARNING: Singular.log_event not available on simulator").Times(2));
    EXPECT_THAT(rig.files.documents["singular.json"], testing::HasSubstr(R"("ads_displayed_01":true)"));
}

}  // namespace
