/*
 * Moves the clock with a script, records two entries and compares the lines they turn into, so
 * time, masking and the replacement of invalid UTF-8 are checked together.
 */
#include <gmock/gmock.h>

#include "support/host/host_rig.hpp"

namespace {

using engine::Json;
using namespace support;

TEST(Journal, WritesALineForEachEntryWithSecretsMaskedWhereverTheyTurnUp) {
    HostRig rig;
    host::Journal& journal = rig.host.journal();
    // The 500 ms waited and the 2 s suspended add up to the 2500 in both lines.
    rig.run("wait 500\nsuspend 2");
    // The one-character secret is masked where it is passed as a secret, while the equal plain "1"
    // stays readable.
    journal.record(Kind::plugin, "a:init",
                   Json::array({journal.secret("hunter2"), journal.secret("1"), "1"}));
    journal.record(Kind::http, "https://a.invalid/?k=hunter2&\xFF", Json{{"deep", {"hunter2hunter2"}}});

    ASSERT_EQ(rig.journal.size(), 2U);
    EXPECT_EQ(to_line(rig.journal[0]),
              R"({"t":2500,"kind":"plugin","name":"a:init","args":["***","***","1"]})");
    EXPECT_EQ(to_line(rig.journal[1]),
              R"({"t":2500,"kind":"http","name":"https://a.invalid/?k=***&�","args":[{"deep":["******"]}]})");
}

}  // namespace
