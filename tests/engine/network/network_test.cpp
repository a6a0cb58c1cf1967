#include <gtest/gtest.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct Requests : testing::Test, support::EngineRig {};

TEST_F(Requests, AnswerOnALaterFrameUnlessCancelledEvenByAnotherAnswer) {
    http.answer("/", "hello");
    std::string heard;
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

TEST_F(Requests, ADownloadIsStoredOnlyWhenItSucceedsAndIsAPicture) {
    http.answer_with_picture("good");
    http.answer("page", "<html>");
    http.answer("status", support::png_header(1, 1), 404);
    http.fail("down");

    std::string stored;
    for (const std::string name : {"good", "page", "status", "down"}) {
        const auto note = [&, name](const Response&, bool is_stored) { stored += is_stored ? name : "-"; };
        engine.network.download_picture("https://a/" + name, document(name), note).detach();
    }
    frame();
    EXPECT_EQ(stored, "good---");
    EXPECT_EQ(files.documents.size(), 1U);
}

}  // namespace
}  // namespace engine
