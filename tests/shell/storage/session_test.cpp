/*
 * Covers what is kept between runs and the helpers around it: the session document, JSON tables,
 * text splitting and the names of downloaded pictures. Starting a rig loads the session and writes
 * it back at once if it needed mending, so the tests plant a document first and read the stored
 * one afterwards.
 */
#include <gtest/gtest.h>

#include "engine/data/json.hpp"
#include "shell/storage/picture_name.hpp"
#include "shell/storage/split.hpp"
#include "shell/storage/table_files.hpp"
#include "support/shell/shell_rig.hpp"

namespace shell {
namespace {

using engine::Json;
using support::ShellRig;

constexpr auto first_start = support::FakeSystem::first_start;

Json stored_session(ShellRig& rig) { return Json::parse(rig.files.documents.at("session.dat")); }

TEST(SessionFile, IsMadeAnewWhenItIsMissingOrDamaged) {
    const Json fresh{{"music", true}, {"first_run", first_start}};
    ShellRig first_run;
    EXPECT_EQ(stored_session(first_run), fresh);

    // Well-formed JSON with the right types, so its length is the one reason to reject it.
    const std::string too_long =
        Json{{"music", false}, {"first_run", 5}, {"x", std::string(utils::longest_document, 'x')}}.dump();
    for (const std::string& damaged : {std::string(), std::string(R"({"music": fal)"), std::string("[1, 2]"),
                                       std::string("7"), too_long}) {
        ShellRig rig({.documents = {{"session.dat", damaged}}});
        EXPECT_EQ(stored_session(rig), fresh) << damaged.substr(0, 20);
    }

    // One still to come would hold off for good what waits for the first days.
    ShellRig ahead(
        {.documents = {{"session.dat", Json{{"music", false}, {"first_run", first_start + 1}}.dump()}}});
    // A first_run one second ahead of the clock is pulled back to now, while the music choice
    // survives.
    EXPECT_EQ(stored_session(ahead), (Json{{"music", false}, {"first_run", first_start}}));
}

TEST(SessionFile, KeepsItsOtherKeysWhenOneHasTheWrongType) {
    // The list under first_run is replaced by the current time on its own. "pet" is a key the
    // session does not use, and saving must still carry it along.
    ShellRig rig({.documents = {{"session.dat",
                                 R"({"first_run": [1], "music": false, "coppa": false, "pet": "cat"})"}}});
    EXPECT_TRUE(rig.session.coppa_is_false());

    rig.session.sound = false;
    rig.session.saveSession();
    EXPECT_EQ(stored_session(rig), (Json{{"first_run", first_start},
                                         {"music", false},
                                         {"sound", false},
                                         {"coppa", false},
                                         {"pet", "cat"}}));
}

TEST(TableFiles, ReportAFailedSaveAndAMissingName) {
    ShellRig rig;
    ASSERT_TRUE(utils::saveTable(rig.files, {{"a", 1}}, "table.json"));
    const Json too_long(std::string(utils::longest_document, 'x'));
    EXPECT_FALSE(utils::saveTable(rig.files, too_long, "table.json")) << "It could not be read back.";
    // Written straight to the documents, since saveTable has just refused it, to show that loading
    // applies the same limit.
    rig.files.documents["long.json"] = engine::json::encode(too_long);
    EXPECT_FALSE(utils::loadTable(rig.files, "long.json"));
    // A failed save must leave the earlier content whole, so the table still reads 1 and not 2.
    rig.files.disk_full = true;
    EXPECT_FALSE(utils::saveTable(rig.files, {{"a", 2}}, "table.json"));
    EXPECT_EQ(utils::loadTable(rig.files, "table.json"), (Json{{"a", 1}}));
    EXPECT_FALSE(utils::loadTable(rig.files, "absent.json"));
    EXPECT_THROW(utils::fileExists(rig.files, ""), std::invalid_argument);
}

TEST(Split, KeepsInnerEmptyPiecesOnly) {
    using Pieces = std::vector<std::string>;
    // One empty piece is dropped at each end and those between separators stay. ",," therefore
    // gives a single empty piece and an empty text gives none.
    for (const auto& [text, pieces] : std::map<std::string, Pieces>{{"a,b", {"a", "b"}},
                                                                    {"a,,b", {"a", "", "b"}},
                                                                    {",a", {"a"}},
                                                                    {"a,", {"a"}},
                                                                    {",,", {""}},
                                                                    {"", {}}}) {
        EXPECT_EQ(split(text, ","), pieces) << text;
    }
    EXPECT_EQ(split("k<=>v", "<=>"), (Pieces{"k", "v"}));
}

TEST(DownloadedNames, MustBePlainPictures) {
    // Only the part after the last slash counts, so the ".." before it drops out. The names
    // refused below have another extension, no stem, a backslash, a line break or a query after
    // the extension.
    EXPECT_EQ(picture_name_of("https://a.invalid/x/../icon-hd.png"), "icon-hd.png");
    for (const char* url :
         {"a/gdpr_notice.json", "a/..", "a/", "a/..\\b.png", "a/.png", "a/b\n.png", "a/b.png?c"}) {
        EXPECT_FALSE(picture_name_of(url)) << url;
    }
}

}  // namespace
}  // namespace shell
