/*
 * Runs picture downloads against a local one-answer server and checks what reaches the callback.
 * Fetch queues a request and then pumps DeliverFinished, because results arrive only through that
 * call and not inside Request. Successful, rejected, timed-out and cancelled downloads are
 * covered, and requests share static downloader state, which TearDown empties.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/PictureDownloader.h"
#include "engine/platform/PngCodec.h"
#include "tests/engine/platform/LocalHttpServer.h"

namespace {

using eng::PictureDownloader;
using eng::PictureDownloadResult;
using platform_test::LocalHttpServer;

class PictureDownloaderTest : public ::testing::Test {
protected:
    // The callbacks capture test locals by reference, so a request left over from a failed test
    // must not be delivered during a later one.
    void TearDown() override { PictureDownloader::CancelAll(); }

    // Pumps deliveries as the App's frames would until the callback has run. The bound only keeps a
    // broken build from hanging; no result depends on how long this takes.
    static std::optional<PictureDownloadResult> Fetch(const std::string& url, float timeoutSeconds = 10.f) {
        std::optional<PictureDownloadResult> result;
        PictureDownloader::Request(url, [&result](const PictureDownloadResult& r) { result = r; }, timeoutSeconds);
        EXPECT_FALSE(result.has_value()) << "delivered inside Request";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!result && std::chrono::steady_clock::now() < giveUp) {
            PictureDownloader::DeliverFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return result;
    }

    static std::string PngBody() {
        // Two pixels at four RGBA bytes each: opaque red, then opaque blue, which is why the
        // vector holds 8 bytes.
        const eng::Picture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
        const auto png = eng::PngCodec::Encode(picture);
        return std::string(png.begin(), png.end());
    }
};

TEST_F(PictureDownloaderTest, PngResponseDecodes) {
    LocalHttpServer server(LocalHttpServer::Response(200, "image/png", PngBody()));
    const auto result = Fetch(server.Url());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->httpStatus, 200);
    EXPECT_EQ(result->picture.width, 2);
    EXPECT_EQ(result->picture.rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(result->url, server.Url());
    // A delivered request must also leave the pending count, not just run its callback.
    EXPECT_EQ(PictureDownloader::PendingCount(), 0);
}

TEST_F(PictureDownloaderTest, ResponsesThatAreNoPictureAreErrors) {
    struct Case {
        const char* what;
        std::string response;
        const char* errorPart;
    };
    // The 404 case carries a valid PNG body, so only the status can cause its error; the empty
    // body is labelled as a PNG, so the label alone must not count as success.
    const Case cases[] = {
        {"html page", LocalHttpServer::Response(200, "text/html", "<html><body>hello</body></html>"), "not a picture"},
        {"png labelled fine but status 404", LocalHttpServer::Response(404, "image/png", PngBody()), "HTTP status 404"},
        {"empty body", LocalHttpServer::Response(200, "image/png", ""), "no data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server(c.response);
        const auto result = Fetch(server.Url());
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok);
        EXPECT_TRUE(result->picture.empty());
        EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
    }
}

TEST_F(PictureDownloaderTest, SilentServerTimesOut) {
    LocalHttpServer server("");
    // The server never replies, so the 0.3 s limit has to end the wait, well inside the 60 s bound
    // of Fetch.
    const auto result = Fetch(server.Url(), 0.3f);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("Timeout"), std::string::npos) << result->error;
}

TEST_F(PictureDownloaderTest, OnlyWebAddressesAreFetched) {
    // Even an address that is refused must report through the callback during a later
    // DeliverFinished, since Fetch fails on delivery inside Request.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x.png", "not a url"}) {
        SCOPED_TRACE(url);
        const auto result = Fetch(url);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->ok);
        EXPECT_FALSE(result->error.empty());
    }
}

TEST_F(PictureDownloaderTest, CancelledRequestsNeverCallBack) {
    LocalHttpServer server("");
    bool called = false;
    // The server stays silent and the 30 s timeout is far off, so the request is still pending
    // when CancelAll runs.
    PictureDownloader::Request(server.Url(), [&called](const PictureDownloadResult&) { called = true; }, 30.f);
    EXPECT_EQ(PictureDownloader::PendingCount(), 1);
    PictureDownloader::CancelAll();
    PictureDownloader::DeliverFinished();
    EXPECT_FALSE(called);
    EXPECT_EQ(PictureDownloader::PendingCount(), 0);
}

}  // namespace
