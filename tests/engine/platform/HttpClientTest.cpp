/*
 * Runs the HTTP client against a small server on the loopback address and checks how answers,
 * faults, refusals, timeouts and cancelling reach the caller. A request is started with
 * `HttpClient::Request`, and its callback is expected to run later, from `DeliverFinished`, which
 * the tests call in a loop in place of the application's frames. The client's functions are static
 * and its pending requests are shared, so tear-down cancels what a test leaves behind. The address
 * rules are checked directly, without sending anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "tests/engine/platform/LocalHttpServer.h"

namespace {

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;
using platform_test::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    // A callback still pending may hold references to locals of a finished test, so it must be
    // dropped before anything delivers again.
    void TearDown() override { HttpClient::CancelAll(); }

    // Pumps deliveries as the App's frames would until the callback has run. The bound only keeps a
    // broken build from hanging; no result depends on how long this takes.
    static std::optional<HttpResponse> Exchange(HttpRequest request) {
        // Stays empty until the callback runs. The callback writes it without a lock, which relies
        // on delivery happening inside `DeliverFinished` on this thread.
        std::optional<HttpResponse> result;
        HttpClient::Request(std::move(request), [&result](const HttpResponse& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "delivered inside Request";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!result && std::chrono::steady_clock::now() < giveUp) {
            HttpClient::DeliverFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Empty if the wait ran out, so callers assert on it before reading the response.
        return result;
    }
};

TEST_F(HttpClientTest, OnlyLoopbackMayUsePlainHttp) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://config.example.org/remote.json", true},
        {"http://127.0.0.1:8080/dav/", true},
        {"http://localhost/x", true},
        {"http://[::1]:9000/x", true},
        {"HTTPS://Example.org", true},
        {"http://example.org/remote.json", false},
        {"http://127.0.0.1.evil.org/", false},
        {"http://user:pw@example.org/", false},
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"", false},
    };
    // `UrlProblem` returns a description of the fault, so an empty text means the address is
    // allowed.
    for (const Case& c : cases) EXPECT_EQ(HttpClient::UrlProblem(c.url).empty(), c.allowed) << c.url;
}

TEST_F(HttpClientTest, AnswerArrivesWholeWithItsStatus) {
    LocalHttpServer server(LocalHttpServer::Response(200, "application/json", "{\"a\":1}"));
    HttpRequest request;
    request.url = server.Url("/remote.json");
    const auto r = Exchange(request);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Ok()) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->BodyText(), "{\"a\":1}");
    // A delivered request no longer counts as pending.
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

TEST_F(HttpClientTest, FaultsAreNotOk) {
    struct Case {
        const char* what;
        std::string response;
        std::size_t maxBytes;
    };
    // The first two are complete answers whose status alone makes them fail. The third promises
    // 100 bytes and closes after 5; the fourth sends 4096 bytes against a limit of 1024.
    const Case cases[] = {
        {"server error", LocalHttpServer::Response(500, "text/plain", "boom"), 1024},
        {"unauthorised", LocalHttpServer::Response(401, "text/plain", "who?"), 1024},
        {"truncated body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort", 1024},
        {"oversized body", LocalHttpServer::Response(200, "text/plain", std::string(4096, 'x')), 1024},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.response);
        HttpRequest request;
        request.url = server.Url();
        request.maxBytes = c.maxBytes;
        const auto r = Exchange(request);
        ASSERT_TRUE(r) << c.what;
        EXPECT_FALSE(r->Ok()) << c.what;
    }
}

TEST_F(HttpClientTest, RefusedAddressIsAnsweredInALaterDelivery) {
    HttpRequest request;
    request.url = "http://example.org/remote.json";
    request.password = "hunter2";
    // `Exchange` itself checks that even this immediate refusal isn't delivered inside `Request`,
    // so callers see the same order for a refusal as for an answer.
    const auto r = Exchange(request);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Ok());
    // No HTTP answer was received, so there is no status to report.
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->error.find("https"), std::string::npos) << r->error;
    // Error texts may end up in logs, so the password must not appear in them.
    EXPECT_EQ(r->error.find("hunter2"), std::string::npos);
}

// A stalled server neither blocks Request nor a delivery: the request stays pending until its
// timeout ends it with an error.
TEST_F(HttpClientTest, StalledServerTimesOutWithoutBlockingDeliveries) {
    LocalHttpServer silent("");
    bool answered = false;
    HttpResponse last;
    HttpRequest request;
    request.url = silent.Url();
    request.timeoutSeconds = 0.3f;
    HttpClient::Request(request, [&](const HttpResponse& r) {
        answered = true;
        last = r;
    });
    // Called well within the 0.3 second timeout, so it has nothing to deliver and must return with
    // the request still pending.
    HttpClient::DeliverFinished();
    EXPECT_FALSE(answered);
    EXPECT_EQ(HttpClient::PendingCount(), 1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!answered && std::chrono::steady_clock::now() < giveUp) {
        HttpClient::DeliverFinished();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(answered);
    EXPECT_FALSE(last.Ok());
    EXPECT_FALSE(last.error.empty());
}

TEST_F(HttpClientTest, CancelAllDropsCallbacks) {
    // A server that never answers keeps the request unfinished, so `CancelAll` meets one that is
    // still under way.
    LocalHttpServer silent("");
    bool answered = false;
    HttpRequest request;
    request.url = silent.Url();
    HttpClient::Request(request, [&](const HttpResponse&) { answered = true; });
    HttpClient::CancelAll();
    // Delivering after the cancel shows that the callback was really dropped and not just
    // postponed.
    HttpClient::DeliverFinished();
    EXPECT_FALSE(answered);
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

}  // namespace
