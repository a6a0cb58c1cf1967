#include <gmock/gmock.h>

#include "support/host/host_rig.hpp"
#include "support/host/process.hpp"
#include "support/server/loopback_server.hpp"

namespace {

using engine::Response;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TestDevice trusting(const LoopbackServer& server) {
    TestDevice device;
    device.options.http = {.ca_file = server.ca_file(), .size_limit = 100'000};
    return device;
}

/// One frame is enough, for the virtual clock waits.
Response fetch(HostRig& rig, const std::string& url) {
    std::optional<Response> answer;
    const auto request = rig.engine.network.get(url, [&](const Response& response) { answer = response; });
    rig.frame();
    return answer.value();
}

Answer redirect_to(const std::string& location) {
    return {.status = 302, .headers = {{"Location", location}}};
}

struct Http : testing::Test {
    LoopbackServer server;
    HostRig rig{trusting(server)};
};

TEST_F(Http, BringsTheStatusHeadersAndBodyOfTheLastHop) {
    const std::string body("a\0b", 3);
    server.serve("/old", redirect_to("/new"));
    server.serve("/new", {.status = 418, .body = body, .headers = {{"X-Mood", "Fine"}}});

    const Response response = fetch(rig, server.url("/old"));
    EXPECT_EQ(response.network_error, std::nullopt);
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.url, server.url("/old"));
    EXPECT_EQ(response.headers.at("x-mood"), "Fine");
    EXPECT_FALSE(response.headers.contains("location"));
    EXPECT_THAT(rig.names(Kind::http), ElementsAre(server.url("/old")));
}

TEST_F(Http, SendsTheQueryByteForByteButForWhatCannotStandInAUrl) {
    fetch(rig, server.url("/q?a=x+y/z==&&b=%2f%2F%zz&c=[1]{\"|\"}&d=a b\r\n\xC3\xA9"));
    EXPECT_EQ(server.requests().at(0).query, "a=x+y/z==&&b=%2f%2F%zz&c=[1]{\"|\"}&d=a%20b%0D%0A%C3%A9");
}

TEST_F(Http, AnExchangeThatIsNotWholeAndSafeIsANetworkErrorWithNoBody) {
    rig.device.write("secret", "secret");
    const std::string local_file = "file://" + (rig.device.options.documents / "secret").string();
    const LoopbackServer stranger;
    server.serve("/cut", {.body = "0123456789", .delivery = Answer::Delivery::cut_off});
    server.serve("/huge", {.body = std::string(100'001, 'x')});
    server.serve("/loop", redirect_to("/loop"));
    server.serve("/file", redirect_to(local_file));
    const std::string wrong_name = "https://localhost" + server.host().substr(server.host().find(':')) + "/";

    for (const std::string& url :
         {server.url("/cut"), server.url("/huge"), server.url("/loop"), server.url("/file"),
          stranger.url("/"), wrong_name, local_file, server.host(), std::string()}) {
        const Response response = fetch(rig, url);
        EXPECT_TRUE(response.network_error) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(Http, AHostUnderInvalidFailsWithoutALookup) {
    for (const char* url : {"https://a.invalid/x", "http://B.Invalid.:8080?x", "https://user@a.invalid"}) {
        EXPECT_THAT(fetch(rig, url).network_error, Optional(HasSubstr("No such host"))) << url;
    }
}

TEST_F(Http, SilenceEndsAtTheTimeLimit) {
    server.serve("/", {.delivery = Answer::Delivery::held});
    TestDevice device = trusting(server);
    device.options.http.time_limit = 200ms;
    HostRig impatient(device);
    EXPECT_THAT(fetch(impatient, server.url("/")).network_error, Optional(HasSubstr("time")));
}

TEST_F(Http, FramesGoOnDuringATransferAndACancelledOneNeverCallsBack) {
    server.serve("/", {.delivery = Answer::Delivery::held});
    TestDevice device = trusting(server);
    device.options.http.holds_up_frames = false;
    HostRig live(device);

    std::vector<std::string> answered;
    auto dropped =
        live.engine.network.get(server.url("/"), [&](const Response&) { answered.emplace_back("dropped"); });
    auto kept =
        live.engine.network.get(server.url("/"), [&](const Response&) { answered.emplace_back("kept"); });
    ASSERT_TRUE(eventually([&] {
        live.frame();
        return server.requests().size() == 2;
    }));

    dropped.cancel();
    server.release();
    ASSERT_TRUE(eventually([&] {
        live.frame();
        return !kept;
    }));
    EXPECT_THAT(answered, ElementsAre("kept"));
}

TEST_F(Http, TheVirtualClockDoesNotWaitForACancelledTransfer) {
    server.serve("/", {.delivery = Answer::Delivery::held});
    auto request = rig.engine.network.get(server.url("/"), {});
    request.cancel();

    const auto before = std::chrono::steady_clock::now();
    rig.frame();
    EXPECT_LT(std::chrono::steady_clock::now() - before, rig.device.options.http.time_limit / 2);
}

}  // namespace
