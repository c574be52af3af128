#include "engine/platform/PictureDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/EngineServices.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/PngCodec.h"

namespace eng {
namespace {

struct Job {
    std::string url;
    long timeoutMs = 0;
    PictureDownloader::Callback done;
    PictureDownloadResult result;
    std::atomic<bool> finished{false};
    std::atomic<bool> cancel{false};
    std::thread thread;
};

// The current App's downloads. Touched by the main thread only; each worker writes only its own Job
// and then raises `finished`. Ending the App cancels and joins whatever still runs.
struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { CancelJobs(); }
    void CancelJobs() {
        for (auto& job : jobs) job->cancel.store(true);
        for (auto& job : jobs) job->thread.join();
        jobs.clear();
        if (curlReady) curl_global_cleanup();
        curlReady = false;
    }

    std::vector<std::unique_ptr<Job>> jobs;
    bool curlReady = false;
};

State& S() { return EngineServices::Current().Get<State>(); }

void Fetch(Job& job) {
    PictureDownloadResult& r = job.result;
    r.url = job.url;
    HttpRequest request;
    request.url = job.url;
    request.timeoutSeconds = static_cast<float>(job.timeoutMs) / 1000.f;
    request.maxBytes = PictureDownloader::kMaxBytes;
    request.maxRedirects = 5;
    const HttpResponse answer = HttpTransfer::Perform(request, job.cancel);
    r.httpStatus = answer.status;
    if (!answer.error.empty()) {
        r.error = answer.error;
    } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
        r.error = "HTTP status " + std::to_string(r.httpStatus);
    } else if (auto picture = PngCodec::Decode(answer.body, r.error)) {
        r.picture = std::move(*picture);
        r.ok = true;
    }
}

}  // namespace

void PictureDownloader::Request(const std::string& url, Callback done, float timeoutSeconds) {
    State& s = S();
    // libcurl's global set-up is not thread-safe, so it happens here, on the main thread.
    if (!s.curlReady) s.curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    auto job = std::make_unique<Job>();
    job->url = url;
    job->timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.f));
    job->done = std::move(done);
    Job& ref = *job;
    ref.thread = std::thread([&ref] {
        Fetch(ref);
        ref.finished.store(true, std::memory_order_release);
    });
    s.jobs.push_back(std::move(job));
}

void PictureDownloader::DeliverFinished() {
    State& s = S();
    std::vector<std::unique_ptr<Job>> finished;
    for (auto it = s.jobs.begin(); it != s.jobs.end();) {
        if ((*it)->finished.load(std::memory_order_acquire)) {
            (*it)->thread.join();
            finished.push_back(std::move(*it));
            it = s.jobs.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the list is settled, so they may start new requests.
    for (auto& job : finished) {
        if (job->done) job->done(job->result);
    }
}

void PictureDownloader::CancelAll() { S().CancelJobs(); }

int PictureDownloader::PendingCount() { return static_cast<int>(S().jobs.size()); }

}  // namespace eng
