/*
 * Sends real requests from a rigged host to servers on the loopback interface and checks the
 * answers, the redirects followed or refused, and what the journal and the servers recorded. Most
 * tests use the fixture's rig, where a single frame waits for the answer. Those that need another
 * time limit, or frames that go on during a transfer, build a second rig on the same trusted
 * server. Failures arrive as a network error in the response, not as an exception.
 */
#include <gmock/gmock.h>

#include <thread>

#include "canvas.hpp"
#include "curl_faults.hpp"
#include "engine/data/json.hpp"
#include "support/host/host_rig.hpp"
#include "support/host/process.hpp"
#include "support/server/loopback_server.hpp"

namespace {

using engine::RefusedRedirect;
using engine::Response;
using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Optional;

// The authority file makes this server's certificate acceptable, and the size limit is the one
// that the test of a huge body exceeds by a single byte.
TestDevice trusting(const LoopbackServer& server) {
    TestDevice device;
    device.options.http = {.ca_file = server.ca_file(), .size_limit = 100'000};
    return device;
}

/// One frame is enough, for the virtual clock waits.
Response fetch(HostRig& rig, const std::string& url) {
    std::optional<Response> answer;
    // The callback writes to the local above it, which is declared first and so outlives the
    // handle.
    const auto request = rig.engine.network.get(url, [&](const Response& response) { answer = response; });
    rig.frame();
    // Throws if the frame ended without an answer, which fails the test.
    return answer.value();
}

/// With frames going on meanwhile; nothing when no answer came in that time.
std::optional<Response> fetch_live(HostRig& rig, const std::string& url, std::chrono::milliseconds patience) {
    std::optional<Response> answer;
    const auto request = rig.engine.network.get(url, [&](const Response& response) { answer = response; });
    // Measured on the real clock, since the transfer does not hold up the frames of such a rig.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        rig.frame();
        std::this_thread::sleep_for(5ms);
    }
    return answer;
}

Answer redirect_to(const std::string& location) {
    return {.status = 302, .headers = {{"Location", location}}};
}

// The address must match exactly as the redirect gave it, the reason only in part.
auto refused(const std::string& to, const std::string& reason) {
    return Optional(
        AllOf(Field(&RefusedRedirect::to, to), Field(&RefusedRedirect::reason, HasSubstr(reason))));
}

// The server comes first because the rig's options name its certificate file; the rig is then also
// destroyed before it.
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
    // This stays the address that was asked for; the hops are listed apart.
    EXPECT_EQ(response.url, server.url("/old"));
    // Sent as X-Mood: names are looked up in lower case.
    EXPECT_EQ(response.headers.at("x-mood"), "Fine");
    // The headers are those of the last hop alone, without the Location of the first.
    EXPECT_FALSE(response.headers.contains("location"));
    EXPECT_THAT(response.redirects, ElementsAre(server.url("/new")));
}

TEST_F(Http, FollowsRedirectsWithinHttpsAndUpFromPlainHttpAndTellsEachHop) {
    // Speaks plain HTTP, for the one change of scheme that is allowed, upwards to HTTPS.
    LoopbackServer insecure({}, LoopbackServer::Scheme::http);
    server.serve("/a", redirect_to("/b"));
    server.serve("/b", redirect_to(server.url("/c")));
    server.serve("/c", {.body = "c"});
    insecure.serve("/old", redirect_to("/older"));
    insecure.serve("/older", redirect_to(server.url("/c")));
    const auto hop = [](std::string_view from, std::string_view to) {
        return std::string(from) + " > " + std::string(to);
    };
    std::vector<std::string> told;
    const auto hops = rig.engine.events.listen<engine::Redirected>(
        [&](const engine::Redirected& redirect) { told.push_back(hop(redirect.from, redirect.to)); });

    for (const std::string& start : {server.url("/a"), insecure.url("/old")}) {
        const Response response = fetch(rig, start);
        EXPECT_EQ(response.network_error, std::nullopt) << start;
        EXPECT_EQ(response.body, "c") << start;
    }

    EXPECT_THAT(told,
                ElementsAre(hop(server.url("/a"), server.url("/b")), hop(server.url("/b"), server.url("/c")),
                            hop(insecure.url("/old"), insecure.url("/older")),
                            hop(insecure.url("/older"), server.url("/c"))));
    std::vector<std::string> journaled;
    for (const auto& entry : rig.entries(Kind::http)) {
        // A first hop has nothing here and is listed by its address alone. The question mark makes
        // an entry that lacks the field stand out in the comparison instead of passing for a first
        // hop.
        const std::string from = entry.args.empty() ? "" : entry.args[0].value("redirected_from", "?");
        journaled.push_back(from.empty() ? entry.name : hop(from, entry.name));
    }
    // Six entries for four redirects: each chain also has its first request, which no redirect led
    // to.
    EXPECT_THAT(journaled,
                ElementsAre(server.url("/a"), told[0], told[1], insecure.url("/old"), told[2], told[3]));
}

TEST_F(Http, NeverGoesOnOverPlainHttpOnceOverHttps) {
    LoopbackServer insecure({}, LoopbackServer::Scheme::http);
    // A complete picture, so that following the redirect by mistake would succeed visibly, also in
    // the download below.
    insecure.serve("/", {.body = picture(4, 4, plain(0xFF0000FF)), .content_type = "image/png"});
    // Starting on plain HTTP gives no licence to return to it: the chain goes up to HTTPS and may
    // not come down again.
    insecure.serve("/up", redirect_to(server.url("/down")));
    server.serve("/down", redirect_to(insecure.url("/")));
    server.serve("/hop", redirect_to("/down"));

    for (const std::string& start : {server.url("/down"), server.url("/hop"), insecure.url("/up")}) {
        const Response response = fetch(rig, start);
        EXPECT_THAT(response.network_error, Optional(HasSubstr("was refused")));
        EXPECT_THAT(response.refused_redirect, refused(insecure.url("/"), "plain HTTP after HTTPS")) << start;
        // The response carries nothing of the redirect that led there, not even its status of 302.
        EXPECT_EQ(response.status, 0) << start;
        EXPECT_EQ(response.body, "") << start;
        // The refused address stands in its own field and is not counted among the redirects
        // followed.
        EXPECT_EQ(std::ranges::count(response.redirects, insecure.url("/")), 0) << start;
    }

    std::optional<bool> stored;
    const auto download = rig.engine.network.download_picture(
        server.url("/down"), engine::document("p.png"), [&](const Response&, bool done) { stored = done; });
    rig.frame();
    EXPECT_THAT(stored, Optional(false));
    EXPECT_EQ(rig.device.read("p.png"), "");

    // The server itself confirms that the refused request never went out; just the first hop of
    // the last chain reached it.
    EXPECT_THAT(insecure.requests(), ElementsAre(Field(&ServedRequest::path, "/up")));
    for (const auto& entry : rig.entries(Kind::http, insecure.url("/"))) {
        if (entry.name == insecure.url("/")) {
            EXPECT_TRUE(entry.args.at(0).contains("refused"));
        }
    }
}

TEST_F(Http, ARedirectOffTheRulesIsRefusedBeforeItGoesOutAndJournaledWithItsReason) {
    const std::string off_the_web = "file://" + (rig.device.options.documents / "secret").string();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://a.invalid/x", "no such host: a.invalid"},
        {"https://B.Invalid.:8080/?x", "no such host: b.invalid"},
        {off_the_web, "not a web address"},
        {"https://", "not a web address"},
    };
    for (const auto& [location, reason] : cases) {
        server.serve("/away", redirect_to(location));
        const Response response = fetch(rig, server.url("/away"));
        EXPECT_THAT(response.refused_redirect, refused(location, reason)) << location;
        EXPECT_THAT(response.network_error, Optional(HasSubstr(reason))) << location;

        const auto journaled = rig.entries(Kind::http, location);
        ASSERT_FALSE(journaled.empty()) << location;
        // The last entry is the redirect itself, which must tell both where it came from and why
        // it stopped.
        EXPECT_EQ(journaled.back().args.at(0).value("redirected_from", ""), server.url("/away"));
        EXPECT_THAT(journaled.back().args.at(0).value("refused", ""), HasSubstr(reason));
    }
}

TEST_F(Http, ALoopOfRedirectsEndsAtTheHopLimit) {
    server.serve("/loop", redirect_to("/loop"));
    TestDevice device = trusting(server);
    device.options.http.time_limit = 2s;  // Without the hop limit, the loop would end only here.
    HostRig impatient(device);

    const Response response = fetch(impatient, server.url("/loop"));
    EXPECT_THAT(response.refused_redirect, refused(server.url("/loop"), "more than 8 redirects"));
    // Eight redirects are followed and the ninth is refused; with the first request, that makes
    // nine.
    EXPECT_EQ(response.redirects.size(), 8U);
    EXPECT_EQ(server.requests("/loop").size(), 9U);
}

TEST_F(Http, AllHopsShareOneTimeLimit) {
    constexpr auto hop_time = 150ms;
    constexpr int hops = 4;
    // Four hops of 150 ms take 600 ms, each well within the limit of 400 ms. A limit that began
    // anew with each hop would let the chain reach its end.
    for (int hop = 0; hop < hops; ++hop) {
        const std::string next = hop + 1 < hops ? "/" + std::to_string(hop + 1) : "/end";
        server.serve("/" + std::to_string(hop), [next, hop_time](const ServedRequest&) {
            std::this_thread::sleep_for(hop_time);
            return redirect_to(next);
        });
    }
    server.serve("/end", {.body = "end"});
    TestDevice device = trusting(server);
    device.options.http.time_limit = 400ms;  // Longer than each hop, shorter than all of them.
    HostRig impatient(device);

    EXPECT_THAT(fetch(impatient, server.url("/0")).network_error, Optional(HasSubstr("timed out")));
    EXPECT_THAT(server.requests("/end"), testing::IsEmpty());
}

TEST_F(Http, AHopThatLibcurlDoesNotTakeIsANetworkErrorAtOnce) {
    server.serve("/a", redirect_to("/b"));
    server.serve("/b", {.body = "b"});
    TestDevice device = trusting(server);
    // The frames have to go on here, so the answer is awaited by polling.
    device.options.http.holds_up_frames = false;
    device.options.http.time_limit = 200ms;
    HostRig live(device);

    for (const int taken : {0, 1}) {  // The first hop, then the next.
        // Made anew in each round and lifted at its end. The count holds for the whole process, so
        // no other transfer may start meanwhile.
        const TransferRefusal refusal(taken);
        const std::optional<Response> response = fetch_live(live, server.url("/a"), 2s);
        ASSERT_TRUE(response) << taken;
        EXPECT_THAT(response->network_error, Optional(HasSubstr("could not go out"))) << taken;
        // A hop that libcurl turns down still counts as a redirect, unlike one refused by the
        // rules: with one transfer taken, /b is listed although it never went out.
        EXPECT_EQ(response->redirects.size(), static_cast<std::size_t>(taken));
    }
    // Both rounds together: in the first, not even this request left.
    EXPECT_EQ(server.requests("/a").size(), 1U);
    EXPECT_THAT(server.requests("/b"), testing::IsEmpty());
}

TEST_F(Http, SendsTheQueryByteForByteButForWhatCannotStandInAUrl) {
    // Only the space, the line break and the two bytes of the accented letter are escaped.
    // Existing escapes keep their case, even the malformed %zz, and brackets, braces, quotes and
    // bars pass as they are.
    fetch(rig, server.url("/q?a=x+y/z==&&b=%2f%2F%zz&c=[1]{\"|\"}&d=a b\r\n\xC3\xA9"));
    EXPECT_EQ(server.requests().at(0).query, "a=x+y/z==&&b=%2f%2F%zz&c=[1]{\"|\"}&d=a%20b%0D%0A%C3%A9");
}

TEST_F(Http, AnExchangeThatIsNotWholeAndSafeIsANetworkErrorWithNoBody) {
    rig.device.write("secret", "secret");
    const std::string local_file = "file://" + (rig.device.options.documents / "secret").string();
    // Its certificate is not among those the rig was told to trust.
    const LoopbackServer stranger;
    server.serve("/cut", {.body = "0123456789", .delivery = Answer::Delivery::cut_off});
    server.serve("/huge", {.body = std::string(100'001, 'x')});
    server.serve("/loop", redirect_to("/loop"));
    server.serve("/file", redirect_to(local_file));
    // The same server and port under another name, to which its certificate must not apply. The
    // port is cut from the host, colon included.
    const std::string wrong_name = "https://localhost" + server.host().substr(server.host().find(':')) + "/";

    // The last two are the server's host without a scheme, and no address at all.
    for (const std::string& url :
         {server.url("/cut"), server.url("/huge"), server.url("/loop"), server.url("/file"),
          stranger.url("/"), wrong_name, local_file, server.host(), std::string()}) {
        const Response response = fetch(rig, url);
        EXPECT_TRUE(response.network_error) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    // The connection must fail before a request is sent, not after the answer has come.
    EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(Http, AHostUnderInvalidFailsWithoutALookup) {
    // The top-level name is reserved and never resolves. Capitals, a final dot, a port, a missing
    // path and a user name must not hide it.
    for (const char* url : {"https://a.invalid/x", "http://B.Invalid.:8080?x", "https://user@a.invalid"}) {
        EXPECT_THAT(fetch(rig, url).network_error, Optional(HasSubstr("no such host"))) << url;
        EXPECT_THAT(rig.entries(Kind::http, url).at(0).args.at(0).value("refused", ""),
                    HasSubstr("no such host"));
    }
}

TEST_F(Http, SilenceEndsAtTheTimeLimit) {
    // The server takes the request and holds its answer back, so nothing but the time limit can
    // end the wait.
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
    // Both requests must have reached the server before one is cancelled; otherwise the test could
    // pass because the dropped one never started.
    ASSERT_TRUE(eventually([&] {
        live.frame();
        return server.requests().size() == 2;
    }));

    dropped.cancel();
    // Lets go of both answers, so the cancelled request would have one to deliver.
    server.release();
    ASSERT_TRUE(eventually([&] {
        live.frame();
        // The handle turns false once its request is over.
        return !kept;
    }));
    EXPECT_THAT(answered, ElementsAre("kept"));
}

TEST_F(Http, DecodesAJsonAnswerAwayFromTheMainLoopAndHandsOverTheDocumentAlone) {
    server.serve("/list", {.body = R"({"kept": [1, 2], "dropped": [3]})"});
    // Starts as this thread, so the last check also fails if the reading function never runs.
    std::thread::id read_on = std::this_thread::get_id();
    std::vector<std::string> heard;
    const auto request = rig.engine.network.get_json(
        server.url("/list"),
        [&](const Response& response, engine::Json& answer) {
            // Joined to show that the body arrives empty: the text comes only as the decoded
            // document.
            heard.push_back(response.body + engine::json::encode(answer));
        },
        [&](engine::Json answer) {
            read_on = std::this_thread::get_id();
            // What is returned here replaces the whole document, so "dropped" never reaches the
            // callback.
            return engine::Json{{"kept", std::move(answer["kept"])}};
        });
    rig.frame();
    EXPECT_THAT(heard, ElementsAre(R"({"kept":[1,2]})"));
    EXPECT_NE(read_on, std::this_thread::get_id());
}

TEST_F(Http, TheVirtualClockDoesNotWaitForACancelledTransfer) {
    server.serve("/", {.delivery = Answer::Delivery::held});
    auto request = rig.engine.network.get(server.url("/"), {});
    request.cancel();

    const auto before = std::chrono::steady_clock::now();
    rig.frame();
    // Half the limit tells an immediate return from a wait that ran into the time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - before, rig.device.options.http.time_limit / 2);
}

}  // namespace
