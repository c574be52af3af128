#pragma once
#include <atomic>

#include "engine/platform/HttpClient.h"

namespace eng {

// The one libcurl exchange every HTTP user of the engine runs (the services' HttpClient and the
// avatar's PictureDownloader), blocking, on a worker thread: timeout, body limit, certificates and
// host names verified, redirects only for a request without credentials, and an abort as soon as
// `cancel` is raised. It does not judge the address; its callers do.
// libcurl's global set-up, which is not thread-safe: made on the main thread before the first
// transfer of its owner and undone with it.
class CurlGlobal {
public:
    CurlGlobal() = default;
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    ~CurlGlobal() { Release(); }
    void Ensure();
    void Release();

private:
    bool ready = false;
};

class HttpTransfer {
public:
    [[nodiscard]] static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& cancel);
};

}  // namespace eng
