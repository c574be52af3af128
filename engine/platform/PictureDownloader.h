#pragma once
#include <functional>
#include <string>

#include "engine/platform/Picture.h"

namespace eng {

// What a picture download came to. `ok` only when the server answered 2xx with bytes that decode
// as a picture; otherwise `error` says why (no answer in time, an HTTP error, a page that is not
// a picture, too large).
struct PictureDownloadResult {
    std::string url;
    bool ok = false;
    Picture picture;
    long httpStatus = 0;
    std::string error;
};

// Fetches pictures over HTTP(S) (the player's avatar) without stalling the frame: each request runs
// on its own thread with libcurl and a timeout, and its result is handed to the callback on the
// main thread by DeliverFinished, which the App calls once per frame, so a callback never runs
// inside Request and always in a later frame. A callback that touches game objects must check its
// handles (Ref), as the requester may be gone by then.
class PictureDownloader {
public:
    using Callback = std::function<void(const PictureDownloadResult&)>;

    static constexpr size_t kMaxBytes = 16u * 1024u * 1024u;

    // Only http:// and https:// addresses are fetched; anything else fails in the callback.
    static void Request(const std::string& url, Callback done, float timeoutSeconds = 10.f);
    // Runs the callbacks of the requests that have finished (main thread).
    static void DeliverFinished();
    // Aborts the requests in flight and waits for their threads; their callbacks never run.
    static void CancelAll();
    [[nodiscard]] static int PendingCount();
};

}  // namespace eng
