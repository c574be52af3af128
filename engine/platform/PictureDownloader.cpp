#include "engine/platform/PictureDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/EngineServices.h"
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

struct Body {
    std::vector<uint8_t> bytes;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* body = static_cast<Body*>(context);
    const size_t n = size * count;
    if (body->bytes.size() + n > PictureDownloader::kMaxBytes) {
        body->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body->bytes.insert(body->bytes.end(), data, data + n);
    return n;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(context)->cancel.load() ? 1 : 0;
}

void Fetch(Job& job) {
    PictureDownloadResult& r = job.result;
    r.url = job.url;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "the HTTP client cannot start";
        return;
    }
    Body body;
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "prankster");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.httpStatus);
    curl_easy_cleanup(curl);

    if (body.tooLarge) {
        r.error = "the picture is larger than the download limit";
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(code);
    } else if (r.httpStatus < 200 || r.httpStatus >= 300) {
        r.error = "HTTP status " + std::to_string(r.httpStatus);
    } else if (auto picture = PngCodec::Decode(body.bytes, r.error)) {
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
