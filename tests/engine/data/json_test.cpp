/*
 * Checks the handling of text from outside: decoding JSON that may be broken, reading its values
 * leniently, cutting UTF-8 and escaping values for a query. Bad input gives an empty or reduced
 * result instead of an exception.
 */
#include "engine/data/json.hpp"

#include <gtest/gtest.h>

#include "engine/data/text.hpp"

namespace engine {
namespace {

TEST(OutsideJson, WhatIsBrokenTooDeepOrNotUtf8DoesNotDecode) {
    // The brackets are balanced, so depth is the only reason to refuse this text.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("\"\xff\""), deep}) {
        EXPECT_FALSE(json::decode(text)) << text.substr(0, 10);
    }
    EXPECT_TRUE(json::decode("[\"\\\"" + std::string(500, '[') + "\"]"))
        << "brackets in a text are no nesting";
    EXPECT_TRUE(json::decode(json::encode("broken \xff")));
}

TEST(OutsideJson, IsReadLeniently) {
    struct Case {
        const char* text;
        std::optional<double> number;
        bool is_set;
        const char* as_text;
    };
    // A number may be written as a text with leading space, but not with trailing letters or as
    // "inf". Null and false count as not set, while zero and a list count as set.
    const std::vector<Case> cases{
        {"1", 1, true, "1"},        {"1.0", 1, true, "1"},         {R"(" 2.5")", 2.5, true, " 2.5"},
        {"0", 0, true, "0"},        {R"("3x")", {}, true, "3x"},   {R"("inf")", {}, true, "inf"},
        {"null", {}, false, "nil"}, {"false", {}, false, "false"}, {"[1]", {}, true, "[1]"},
    };
    for (const Case& c : cases) {
        const Json value = *json::decode(c.text);
        EXPECT_EQ(json::number(value), c.number) << c.text;
        EXPECT_EQ(json::is_set(value), c.is_set) << c.text;
        EXPECT_EQ(json::as_text(value), c.as_text) << c.text;
        EXPECT_TRUE(json::field(value, "key").is_null()) << c.text;
    }
    // A number too big for an integer must stay large and not wrap round.
    EXPECT_GT(json::whole_number(1e300), 1'000'000'000'000);
}

// The euro sign takes three bytes, so "a€b" cut to 3 bytes keeps only "a", and 4 bytes hold both.
// Stray and unfinished bytes are dropped.
TEST(Utf8, IsCutAndReadByWholeCharacters) {
    EXPECT_EQ(cut_to_bytes("a€b", 3), "a");
    EXPECT_EQ(cut_to_bytes("a€b", 4), "a€");
    EXPECT_EQ(code_points("aé€🎀\x80z\xe2\x82"), U"aé€🎀z");
}

TEST(QueryValue, CannotEndTheValueOrTheQuery) {
    EXPECT_EQ(query_value("1.2-beta_3~"), "1.2-beta_3~");
    EXPECT_EQ(query_value("14&store=x#top"), "14%26store%3Dx%23top");
    EXPECT_EQ(query_value("a b+/../%é\n"), "a%20b%2B%2F..%2F%25%C3%A9%0A");
    EXPECT_EQ(query_value(std::string("\0\x7f", 2)), "%00%7F");
}

}  // namespace
}  // namespace engine
