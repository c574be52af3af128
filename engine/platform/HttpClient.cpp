/*
 * Screens each request's address on the calling thread, then hands the exchange to a background
 * job that runs HttpTransfer. Both refused and performed requests become jobs in one list, so
 * their answers come back the same way, through DeliverFinished. The list and libcurl's set-up
 * belong to the current App's state, and the set-up must outlast the running jobs.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/EngineServices.h"
#include "engine/platform/BackgroundJobs.h"
#include "engine/platform/HttpTransfer.h"

namespace eng {
namespace {

// The current App's exchanges; ending the App cancels and joins whatever still runs.
struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { CancelJobs(); }
    // The jobs are joined before libcurl is released, since a worker may still be inside a
    // transfer. Running this twice, at shutdown and again from the destructor, is harmless: the
    // second time the list is empty and Release does nothing.
    void CancelJobs() {
        jobs.CancelAll();
        curl.Release();
    }

    CurlGlobal curl;
    BackgroundJobs<HttpResponse> jobs;
};

State& S() { return EngineServices::Current().Get<State>(); }

// The characters pass as unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Isolates the part between "://" and the first '/', '?' or '#', then drops user details and port:
// "me:pw@LocalHost:80" gives "localhost".
std::string HttpClient::HostOf(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Cuts at the last '@', so an '@' inside the user details does not end up in the host.
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // An IPv6 host contains colons itself, so it is read up to its bracket instead of the first
    // colon: "[::1]:80" gives "::1". A missing bracket gives no host.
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
    // Done here, before the worker thread exists, because the global set-up must not race with a
    // transfer.
    s.curl.Ensure();
    const std::string problem = UrlProblem(request.url);
    // Refused without a transfer; still answered in a later frame, like every request.
    if (!problem.empty()) {
        HttpResponse refused;
        refused.error = problem;
        return s.jobs.Answer(std::move(refused), std::move(done));
    }
    // The request moves into the job, so the worker reads its own data and not the caller's.
    s.jobs.Start([request = std::move(request)](const std::atomic<bool>& cancel) {
        return HttpTransfer::Perform(request, cancel);
    }, std::move(done));
}

void HttpClient::DeliverFinished() { S().jobs.DeliverFinished(); }

void HttpClient::CancelAll() { S().CancelJobs(); }

int HttpClient::PendingCount() { return S().jobs.Pending(); }

}  // namespace eng
