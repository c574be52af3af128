#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/EngineServices.h"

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

struct Sink {
    Job* job = nullptr;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<Sink*>(context);
    std::vector<std::uint8_t>& body = sink->job->response.body;
    const size_t n = size * count;
    if (body.size() + n > sink->job->request.maxBytes) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body.insert(body.end(), data, data + n);
    return n;
}

struct Upload {
    const std::vector<std::uint8_t>* bytes = nullptr;
    size_t offset = 0;
};

size_t OnUpload(char* buffer, size_t size, size_t count, void* context) {
    auto* up = static_cast<Upload*>(context);
    const size_t n = std::min(size * count, up->bytes->size() - up->offset);
    std::copy_n(up->bytes->data() + up->offset, n, buffer);
    up->offset += n;
    return n;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(context)->cancel.load() ? 1 : 0;
}

void SetCommon(CURL* curl, Job& job, Sink& sink, curl_slist* headers) {
    const HttpRequest& r = job.request;
    const long timeoutMs = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.f));
    curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: one could lead a request with credentials to another host.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "prankster");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!r.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, r.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, r.password.c_str());
    }
    if (!r.bearerToken.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, r.bearerToken.c_str());
    }
    if (r.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
}

curl_slist* HeaderList(const HttpRequest& r) {
    curl_slist* list = nullptr;
    for (const std::string& h : r.headers) list = curl_slist_append(list, h.c_str());
    // No "Expect: 100-continue" pause before every upload.
    if (!r.body.empty() || r.method == "PUT") list = curl_slist_append(list, "Expect:");
    return list;
}

void Perform(Job& job) {
    HttpResponse& out = job.response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "the HTTP client cannot start";
        return;
    }
    Sink sink{&job};
    Upload upload{&job.request.body};
    curl_slist* headers = HeaderList(job.request);
    SetCommon(curl, job, sink, headers);
    if (!job.request.body.empty() || job.request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnUpload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (sink.tooLarge) out.error = "the answer is larger than " + std::to_string(job.request.maxBytes) + " bytes";
    else if (code != CURLE_OK) out.error = curl_easy_strerror(code);
}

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
            Perform(ref);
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
