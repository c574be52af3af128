/*
 * Performs one blocking libcurl exchange and turns its outcome into an HttpResponse. Perform sets
 * up a handle whose callbacks collect the answer, feed the upload and poll the cancel flag while
 * curl_easy_perform runs. The callbacks reach their data through raw pointers to Perform's locals
 * and arguments, which therefore have to live until the call returns. CurlGlobal keeps the
 * library-wide set-up that has to be in place before a transfer starts.
 */
#include "engine/platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace eng {
namespace {

struct Sink {
    const HttpRequest* request = nullptr;
    HttpResponse* response = nullptr;
    bool tooLarge = false;
};

// Checks the limit before storing, so the body never exceeds maxBytes. With a limit of 10 and 8
// bytes held, a chunk of 2 is kept and a chunk of 3 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<Sink*>(context);
    std::vector<std::uint8_t>& body = sink->response->body;
    const size_t n = size * count;
    if (body.size() + n > sink->request->maxBytes) {
        // libcurl reports the abort only as a general write error; this flag lets Perform name the
        // real cause.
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

// Hands out the body in pieces as large as libcurl's buffer allows: 10 bytes through a 4-byte
// buffer go as 4, 4 and 2. A further call returns 0, which means the end of the data.
size_t OnUpload(char* buffer, size_t size, size_t count, void* context) {
    auto* up = static_cast<Upload*>(context);
    const size_t n = std::min(size * count, up->bytes->size() - up->offset);
    std::copy_n(up->bytes->data() + up->offset, n, buffer);
    up->offset += n;
    return n;
}

// libcurl calls this repeatedly during a transfer, and a non-zero answer aborts it. That is how
// CancelAll can join a worker without waiting for the full timeout.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(context)->load() ? 1 : 0;
}

void SetCommon(CURL* curl, const HttpRequest& r, Sink& sink, curl_slist* headers, const std::atomic<bool>& cancel) {
    // At least 1 ms, because libcurl takes 0 as no timeout at all: 0.0004 seconds would otherwise
    // be cut to 0.
    const long timeoutMs = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.f));
    curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead a request with credentials to another host: only one without any
    // follows them.
    const bool credentials = !r.user.empty() || !r.password.empty() || !r.bearerToken.empty();
    if (r.maxRedirects > 0 && !credentials) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    } else {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    }
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "prankster");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Progress calls are off by default; without this OnProgress would not run and cancelling
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
    // Changes only the method word sent. How a body is handled is set separately, by the upload
    // options in Perform and by CURLOPT_NOBODY.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!r.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, r.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, r.password.c_str());
    }
    if (!r.bearerToken.empty()) {
        // Replaces the basic choice above, so when a request has both a user and a token, the
        // token is used.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, r.bearerToken.c_str());
    }
    // A HEAD answer announces a length but brings no body; without this libcurl would wait for
    // one.
    if (r.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
}

// The caller owns the list and frees it after the transfer; it is null when there is nothing to
// add.
curl_slist* HeaderList(const HttpRequest& r) {
    curl_slist* list = nullptr;
    for (const std::string& h : r.headers) list = curl_slist_append(list, h.c_str());
    // No "Expect: 100-continue" pause before every upload.
    if (!r.body.empty() || r.method == "PUT") list = curl_slist_append(list, "Expect:");
    return list;
}

}  // namespace

HttpResponse HttpTransfer::Perform(const HttpRequest& request, const std::atomic<bool>& cancel) {
    HttpResponse out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "the HTTP client cannot start";
        return out;
    }
    Sink sink{&request, &out};
    Upload upload{&request.body};
    curl_slist* headers = HeaderList(request);
    SetCommon(curl, request, sink, headers, cancel);
    // A PUT with an empty body still takes this path and declares a length of 0. For other methods
    // with a body, CURLOPT_CUSTOMREQUEST keeps the method name, since an upload would be sent as
    // PUT.
    if (!request.body.empty() || request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnUpload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    // Has to be read before the handle is cleaned up. A status can stand beside an error, for
    // instance when the body was cut off after the headers arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (sink.tooLarge) out.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
    else if (code != CURLE_OK) out.error = curl_easy_strerror(code);
    return out;
}

// A failed set-up leaves `ready` false, so the next call tries again.
void CurlGlobal::Ensure() {
    if (!ready) ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

// Undoes only a set-up that succeeded, and only once, so each cleanup is paired with one init.
// HttpClient and PictureDownloader each hold their own CurlGlobal, and libcurl counts these pairs.
void CurlGlobal::Release() {
    if (ready) curl_global_cleanup();
    ready = false;
}

}  // namespace eng
