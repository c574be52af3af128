#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// One HTTP exchange for the online services (remote values, analytics batches, the WebDAV cloud
// store, the sign-in profile). Credentials travel in `user`/`password` (basic authentication) or
// `bearerToken`; they go to libcurl only and are never written to the log or into `error`.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;
    std::vector<std::uint8_t> body;
    std::string user;
    std::string password;
    std::string bearerToken;
    float timeoutSeconds = 10.f;
    std::size_t maxBytes = std::size_t{4} << 20;
    // Redirects followed (to http or https only); never for a request that carries credentials.
    int maxRedirects = 0;
};

// What an exchange came to. `status` is the HTTP status (0 when no answer came); `error` says why
// when no answer came or the answer was cut off (timeout, refused, too large, not allowed).
struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string error;

    // An answer came whole and its status is 2xx.
    [[nodiscard]] bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    [[nodiscard]] std::string BodyText() const { return {body.begin(), body.end()}; }
};

// Runs HTTP requests without stalling the frame: each on its own thread with libcurl, with a
// timeout and a body limit, certificates and host names always verified. Answers reach their
// callbacks on the main thread in DeliverFinished, which the App calls before the frame's game
// code; a callback never runs inside Request. A callback that touches game objects checks its
// handles, as the requester may be gone by then.
//
// Plain http:// is refused unless the host is the machine itself (127.0.0.1, ::1, localhost), so
// a secret never crosses a network in the clear; every other address must be https://.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static void Request(HttpRequest request, Callback done);
    // Runs the callbacks of the requests that have finished (main thread).
    static void DeliverFinished();
    // Aborts the requests in flight and waits for their threads; their callbacks never run.
    static void CancelAll();
    [[nodiscard]] static int PendingCount();

    // Why `url` may not be fetched, or empty when it may (the rule above).
    [[nodiscard]] static std::string UrlProblem(const std::string& url);
    // The host part of an http(s) address, lower-cased; empty when there is none.
    [[nodiscard]] static std::string HostOf(const std::string& url);
};

}  // namespace eng
