#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/EngineServices.h"
#include "engine/platform/HttpTransfer.h"

namespace eng {
namespace {

struct Job {
    HttpRequest request;
    HttpClient::Callback done;
    HttpResponse response;
    std::atomic<bool> finished{false};
    std::atomic<bool> cancel{false};
    std::thread thread;
};

// The current App's exchanges. Touched by the main thread only; each worker writes only its own Job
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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string HttpClient::HostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return close == std::string::npos ? std::string{} : Lower(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

std::string HttpClient::UrlProblem(const std::string& url) {
    const std::string lower = Lower(url);
    const bool https = lower.rfind("https://", 0) == 0;
    const bool http = lower.rfind("http://", 0) == 0;
    if (!https && !http) return "only http:// and https:// addresses are fetched";
    const std::string host = HostOf(url);
    if (host.empty()) return "the address names no host";
    const bool loopback = host == "127.0.0.1" || host == "::1" || host == "localhost";
    if (http && !loopback) return "a plain http:// address must be on this machine (127.0.0.1); use https://";
    return {};
}

void HttpClient::Request(HttpRequest request, Callback done) {
    State& s = S();
    // libcurl's global set-up is not thread-safe, so it happens here, on the main thread.
    if (!s.curlReady) s.curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    auto job = std::make_unique<Job>();
    job->done = std::move(done);
    const std::string problem = UrlProblem(request.url);
    job->request = std::move(request);
    Job& ref = *job;
    if (!problem.empty()) {
        // Refused without a thread; still answered in a later frame, like every request.
        ref.response.error = problem;
        ref.finished.store(true, std::memory_order_release);
        ref.thread = std::thread([] {});
    } else {
        ref.thread = std::thread([&ref] {
            ref.response = HttpTransfer::Perform(ref.request, ref.cancel);
            ref.finished.store(true, std::memory_order_release);
        });
    }
    s.jobs.push_back(std::move(job));
}

void HttpClient::DeliverFinished() {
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
        if (job->done) job->done(job->response);
    }
}

void HttpClient::CancelAll() { S().CancelJobs(); }

int HttpClient::PendingCount() { return static_cast<int>(S().jobs.size()); }

}  // namespace eng
