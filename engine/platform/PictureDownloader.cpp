/*
 * Runs each picture request as a background job: Fetch performs the transfer and decodes the PNG
 * on the worker thread, so the main thread only receives finished pixels. The jobs and libcurl's
 * set-up are kept in the current App's state, where the jobs have to end first.
 */
#include "engine/platform/PictureDownloader.h"

#include <algorithm>
#include <atomic>

#include "engine/core/EngineServices.h"
#include "engine/platform/BackgroundJobs.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/PngCodec.h"

namespace eng {
namespace {

// The current App's downloads; ending the App cancels and joins whatever still runs.
struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { CancelJobs(); }
    // Joins the workers before releasing libcurl, which they may still be using; a repeated call
    // finds nothing left to do.
    void CancelJobs() {
        jobs.CancelAll();
        curl.Release();
    }

    CurlGlobal curl;
    BackgroundJobs<PictureDownloadResult> jobs;
};

State& S() { return EngineServices::Current().Get<State>(); }

// Passes three gates in turn: a whole answer, a 2xx status and bytes that decode. `ok` turns true
// only after the last, and the first gate that fails supplies the error.
PictureDownloadResult Fetch(const std::string& url, float timeoutSeconds, const std::atomic<bool>& cancel) {
    PictureDownloadResult r;
    r.url = url;
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    request.maxBytes = PictureDownloader::kMaxBytes;
    // Takes effect because this request carries no credentials; HttpTransfer would otherwise
    // ignore it.
    request.maxRedirects = 5;
    const HttpResponse answer = HttpTransfer::Perform(request, cancel);
    r.httpStatus = answer.status;
    if (!answer.error.empty()) {
        r.error = answer.error;
    } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
        r.error = "HTTP status " + std::to_string(r.httpStatus);
    } else if (auto picture = PngCodec::Decode(answer.body, r.error)) {
        r.picture = std::move(*picture);
        r.ok = true;
    }
    return r;
}

}  // namespace

// The address is not checked here: another scheme is rejected by libcurl's protocol list, and that
// error reaches the callback like any other.
void PictureDownloader::Request(const std::string& url, Callback done, float timeoutSeconds) {
    State& s = S();
    s.curl.Ensure();
    // Whole milliseconds, at least one: the transfer's timeout cannot be shorter.
    const float timeout = std::max(1L, static_cast<long>(timeoutSeconds * 1000.f)) / 1000.f;
    // The address and timeout are captured by value, as the caller's string may be gone when the
    // thread runs.
    s.jobs.Start([url, timeout](const std::atomic<bool>& cancel) { return Fetch(url, timeout, cancel); },
                 std::move(done));
}

void PictureDownloader::DeliverFinished() { S().jobs.DeliverFinished(); }

void PictureDownloader::CancelAll() { S().CancelJobs(); }

int PictureDownloader::PendingCount() { return S().jobs.Pending(); }

}  // namespace eng
