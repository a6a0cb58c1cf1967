/*
 * Checks requests against the rig's fake server: when an answer is heard, what cancelling does,
 * where errors end up, and when a download is stored. Answers are set up first, then requests are
 * made, and nothing is heard until a frame runs. A test holds on to the returned request for as
 * long as it wants the answer, or detaches it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/data/json.hpp"
#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Requests : testing::Test, support::EngineRig {};

TEST_F(Requests, AnswerOnALaterFrameUnlessCancelledEvenByAnotherAnswer) {
    http.answer("/", "hello");
    std::string heard;
    // Declared ahead of the first request, whose listener has to reach it. Both answers may be due
    // in the same frame, and the second must still be dropped.
    Request second;
    const Request first = engine.network.get("https://a/", [&](const Response& response) {
        heard += response.body;
        second.cancel();
    });
    second = engine.network.get("https://b/", [&](const Response&) { heard += "cancelled"; });

    EXPECT_EQ(heard, "");
    wait(50ms);
    EXPECT_EQ(heard, "hello");
}

TEST_F(Requests, AJsonAnswerIsHeardAsTheReaderLeftItWithTheBodySpentOnIt) {
    http.answer("list", R"({"kept": [1, 2], "dropped": [3]})");
    http.answer("page", "<html>");
    std::vector<std::string> heard;
    const auto note = [&](const Response& response, Json& answer) {
        // Body and answer are joined, so the expected texts also prove that the body is empty by
        // the time the listener runs.
        heard.push_back(response.body + json::encode(answer));
    };
    // The reader takes the decoded answer and returns what is to be kept of it; the listener sees
    // just that. A page that is not JSON arrives as null.
    const auto keep = [](Json answer) { return Json{{"kept", std::move(answer["kept"])}}; };

    const Request list = engine.network.get_json("https://a/list", note, keep);
    const Request page = engine.network.get_json("https://a/page", note);
    Request dropped = engine.network.get_json("https://a/list", note);
    dropped.cancel();
    EXPECT_THAT(heard, IsEmpty());
    frame();
    EXPECT_THAT(heard, ElementsAre(R"({"kept":[1,2]})", "null"));
}

// An error in the reader takes the place of the listener's call and is logged with the place of
// the request.
TEST_F(Requests, WhatAReaderThrowsComesWhereItsListenerWouldHaveHeardTheAnswer) {
    http.answer("list", "[]");
    bool heard = false;
    const Request request = engine.network.get_json(
        "https://a/list", [&](const Response&, Json&) { heard = true; },
        [](Json) -> Json { throw std::runtime_error("no list for us"); });
    frame();
    EXPECT_FALSE(heard);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("no list for us"), HasSubstr("network_test.cpp:"))));
    log.errors.clear();
}

TEST_F(Requests, AnErrorInHearingARedirectIsTracedToTheRequestWhoseAnswerIsStillHeard) {
    http.respond("/a", {.status = 200, .redirects = {"https://b/"}});
    const auto thrower =
        engine.events.listen<Redirected>([](const Redirected&) { throw std::runtime_error("hop"); });
    bool heard = false;
    // Taken on a line of its own, so that the log can be compared with the request's origin. The
    // throwing listener is in this same file, and the file name alone would not tell them apart.
    const Origin asked = Origin::current();
    const Request request = engine.network.get("https://a/", [&](const Response&) { heard = true; }, asked);
    frame();
    EXPECT_TRUE(heard);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("hop"),
                                              HasSubstr(fmt::format("network_test.cpp:{}", asked.line())))));
    log.errors.clear();
}

TEST_F(Requests, ADownloadIsStoredOnlyWhenItSucceedsAndIsAPicture) {
    http.answer_with_picture("good");
    http.answer("page", "<html>");
    // The body is a proper picture; the 404 alone must keep it from being stored.
    http.answer("status", support::png_header(1, 1), 404);
    http.fail("down");

    std::string stored;
    for (const std::string name : {"good", "page", "status", "down"}) {
        // The name is copied, because the listener runs in a later frame, when the loop's variable
        // is gone.
        const auto note = [&, name](const Response&, bool is_stored) { stored += is_stored ? name : "-"; };
        engine.network.download_picture("https://a/" + name, document(name), note).detach();
    }
    frame();
    EXPECT_EQ(stored, "good---");
    EXPECT_EQ(files.documents.size(), 1U);
}

// Away from the main loop nothing would catch it, and the program would end.
TEST_F(Requests, ADownloadWhoseCheckThrowsIsNoPicture) {
    http.answer_with_picture("good");
    graphics.checks_throw = true;
    // Empty until the listener is called, which tells a reported failure from no report at all.
    std::optional<bool> stored;
    const Request download = engine.network.download_picture(
        "https://a/good", document("good"), [&](const Response&, bool is_stored) { stored = is_stored; });
    frame();
    EXPECT_EQ(stored, false);
    EXPECT_THAT(files.documents, IsEmpty());
}

}  // namespace
}  // namespace engine
