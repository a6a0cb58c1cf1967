/*
 * Follows the rating dialog through time, restarts and damaged files. The choice and the date it
 * counts from live in options.data, while the session remembers whether the dialog for the first
 * day has been used up. Each step moves the clock and asks whether the dialog shows.
 */
#include <gmock/gmock.h>

#include "shell/storage/table_files.hpp"
#include "support/shell/services_rig.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* new_file = "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1800000000~";

struct Rig : support::ServicesRig {
    // Both switches have to be on before the dialog can show; the second test turns them off one
    // at a time.
    Rig(const char* document, const char* content) : ServicesRig({.documents = {{document, content}}}) {
        settings.rateDialog = rate_dialog.showRateDialog = true;
    }

    bool shows_after(std::chrono::seconds time) {
        suspend(time);
        return rate_dialog.rateDialog();
    }
};

TEST(RateDialog, IsDueADayAfterItsDateUntilThePlayerRates) {
    Rig rig("session.dat", R"({"first_day_rate": 1})");
    EXPECT_FALSE(rig.shows_after(0s));
    EXPECT_EQ(rig.files.documents["options.data"], new_file);
    EXPECT_FALSE(rig.shows_after(86399s));
    EXPECT_TRUE(rig.shows_after(1s));
    EXPECT_THAT(rig.native.alerts.at(0).buttons, ElementsAre("Rate", "Remind me later"));

    // Dismissing the alert leaves the date alone, so the dialog is due again at once. "Remind me
    // later" restarts the day of 86400 seconds.
    rig.native.answer_alert(engine::Alert::dismissed);
    EXPECT_TRUE(rig.shows_after(0s));
    rig.native.answer_alert(2);
    EXPECT_FALSE(rig.shows_after(86399s));
    EXPECT_TRUE(rig.shows_after(1s));

    rig.native.answer_alert(1);
    EXPECT_THAT(rig.native.opened_urls, ElementsAre(rig.settings.AndroidURL));
    EXPECT_FALSE(rig.shows_after(1000h));
}

TEST(RateDialog, ComesOnceAfterTheFirstDayButNotBeforeItIsAllowed) {
    // Exactly 86400 seconds before the clock's start. A full day is not enough, but one second
    // more is, and the refusals in between must not use up the single showing.
    Rig rig("session.dat", R"({"first_run": 1799913600})");
    EXPECT_FALSE(rig.shows_after(0s));

    rig.rate_dialog.showRateDialog = false;
    EXPECT_FALSE(rig.shows_after(1s));
    rig.rate_dialog.showRateDialog = true;
    rig.settings.rateDialog = false;
    EXPECT_FALSE(rig.shows_after(0s));

    rig.settings.rateDialog = true;
    EXPECT_TRUE(rig.shows_after(0s));
    EXPECT_THAT(rig.files.documents["session.dat"], HasSubstr(R"("first_day_rate":1)"));
    EXPECT_FALSE(rig.shows_after(0s));
}

TEST(RateDialog, MendsADamagedFileAndKeepsTheChoiceToRate) {
    for (const char* damaged : {"", "rate_dialog_choice<=>1~rate_dia",
                                "rate_dialog_choice<=>yes~rate_dialog_first_show_date:a<=>1~"}) {
        Rig rig("options.data", damaged);
        EXPECT_FALSE(rig.shows_after(0s));
        EXPECT_EQ(rig.files.documents["options.data"], new_file) << damaged;
    }

    // The date is cut off but the choice 2, which means rated, can still be read and must be kept.
    Rig rated("options.data", "rate_dialog_choice<=>2~rate_dia");
    EXPECT_FALSE(rated.shows_after(0s));
    EXPECT_FALSE(rated.shows_after(1000h));

    // What no run wrote holds the dialog off for a day at most.
    const std::string too_long =
        "rate_dialog_choice<=>2~x<=>" + std::string(shell::utils::longest_document, 'x') + "~";
    for (const std::string& damaged :
         {std::string("rate_dialog_choice<=>7~rate_dialog_first_show_date<=>1800000000~"),
          std::string("rate_dialog_choice<=>1~rate_dialog_first_show_date<=>9999999999999~"), too_long}) {
        Rig rig("options.data", damaged.c_str());
        // The second call runs only if the first shows nothing, and it moves the clock on by one
        // day, the longest delay allowed.
        EXPECT_TRUE(rig.shows_after(0s) || rig.shows_after(86400s)) << damaged.substr(0, 70);
    }
}

}  // namespace
