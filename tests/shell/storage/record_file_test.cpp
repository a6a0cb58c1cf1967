/*
 * Writes records to text and reads them back, flattening an inner record into "outer:inner" keys.
 * Reading is lenient: it keeps what it can make out and drops the rest.
 */
#include "shell/storage/record_file.hpp"

#include <gmock/gmock.h>

#include "support/engine/engine_rig.hpp"

namespace {

using namespace shell::load_save;

TEST(RecordFile, GivesBackWhatWasSaved) {
    support::EngineRig rig;
    const Record record{{"date", 1800000000.0},
                        {"name", "Mei"},
                        {"on", false},
                        {"size", InnerRecord{{1.0, 2.5}, {"w", true}}}};
    Save(rig.engine, record);
    EXPECT_EQ(rig.files.documents["data.txt"],
              "date<=>1800000000~name<=>Mei~on<=>false~size:1<=>2.5~size:w<=>true~");
    EXPECT_EQ(Load(rig.engine, "data.txt"), record);

    EXPECT_FALSE(Load(rig.engine, "missing"));
    EXPECT_THAT(rig.log.lines, testing::ElementsAre("No data to load yet."));
}

TEST(RecordFile, ReadsWhateverIsThere) {
    support::EngineRig rig;
    // Keys and values that look like numbers become numbers. A second "<=>" ends the value, so
    // "1<=>2" gives 1. A colon is looked for first, which is why the url entry turns into an oddly
    // named empty inner record, and an inner record replaces a plain value of the same key.
    for (const auto& [text, record] : std::map<std::string, Record>{
             {"", {}},
             {"a<=>~b~~<=>~:~", {}},
             {"3<=>12~a<=>1<=>2", {{3.0, 12.0}, {"a", 1.0}}},
             {"a:b~", {{"a", InnerRecord{}}}},
             {"a<=>1~a:b<=>2:c~", {{"a", InnerRecord{{"b", 2.0}}}}},
             {"url<=>http://x~", {{"url<=>http", InnerRecord{}}}},
         }) {
        rig.files.documents["file"] = text;
        EXPECT_EQ(Load(rig.engine, "file"), record) << text;
    }
}

}  // namespace
