/*
 * Moves events from the queue to the collector, one batch per request. Tick reads the oldest rows,
 * sends them and sets busy; the answer comes back through Finished, which removes the rows or
 * keeps them, and sets nextAttempt. Those two fields decide whether a later Tick does anything, so
 * Tick has to be called regularly with a clock that moves forward.
 */
#include "game/services/AnalyticsUploader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace game {
namespace {

std::string BatchBody(const std::string& device, const std::vector<AnalyticsEvent>& events) {
    nlohmann::ordered_json batch{{"device", device}, {"events", nlohmann::ordered_json::array()}};
    for (const AnalyticsEvent& e : events) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        // A name that was queued twice keeps only its last value here, since it is one key of the
        // object.
        for (const auto& [name, value] : e.parameters) parameters[name] = value;
        batch["events"].push_back({{"id", e.id}, {"name", e.name}, {"parameters", parameters}});
    }
    return batch.dump();
}

// The device id as a file-name part: letters, digits and '-' only.
std::string SafePart(std::string text) {
    // isalnum is undefined for negative values, so the char is cast first. For example, "my_pc 1"
    // becomes "my-pc-1".
    std::replace_if(text.begin(), text.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
    return text.empty() ? "device" : text.substr(0, 64);
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(ServiceEndpoint collector, AnalyticsQueue& queue, std::string device)
    : collector(std::move(collector)), queue(queue), device(SafePart(std::move(device))) {}

std::string AnalyticsUploader::BatchUrl(std::int64_t first, std::int64_t last) const {
    std::string folder = collector.url;
    // back() needs a non-empty url; Tick gets here only after collector.Configured(). Device "pc"
    // with rows 1 to 100 gives "batch-pc-1-100.json".
    if (folder.back() != '/') folder += '/';
    return folder + "batch-" + device + "-" + std::to_string(first) + "-" + std::to_string(last) + ".json";
}

void AnalyticsUploader::Tick(double now) {
    // Kept even when nothing is sent, because the answer has no clock of its own and counts its
    // delay from the latest Tick.
    lastNow = now;
    if (busy || !collector.Configured() || now < nextAttempt) return;
    const std::vector<AnalyticsEvent> events = queue.Oldest(kBatchSize);
    if (events.empty()) {
        // Nothing waits: look again a little later rather than every frame.
        nextAttempt = now + kIdleSeconds;
        return;
    }
    const std::int64_t first = events.front().id, last = events.back().id;
    const std::string body = BatchBody(device, events);
    eng::HttpRequest r{.method = "PUT", .url = BatchUrl(first, last), .headers = {"Content-Type: application/json"},
                       .body = {body.begin(), body.end()}, .user = collector.user, .password = collector.password,
                       .bearerToken = collector.token, .timeoutSeconds = 15.f, .maxBytes = std::size_t{64} << 10};
    busy = true;
    eng::HttpClient::Request(std::move(r), [this, first, last, token = std::weak_ptr<bool>(alive)](const eng::HttpResponse& a) {
        // This test must come before any use of a member, since `this` may be gone by now.
        if (token.expired()) return;
        const std::string why = a.error.empty() ? "status " + std::to_string(a.status) : a.error;
        Finished(a.Ok(), first, last, lastNow, why);
    });
}

void AnalyticsUploader::Finished(bool ok, std::int64_t first, std::int64_t last, double now, const std::string& why) {
    busy = false;
    if (ok) {
        queue.Remove(first, last);
        failedInRow = 0;
        // The next Tick may send at once, so a backlog of 250 events leaves as 100, 100 and 50
        // without idle waits.
        nextAttempt = now;
        return;
    }
    ++failedInRow;
    // The first failure waits 5 s, the second 10 s, the sixth 160 s; the seventh would be 320 s
    // and is cut to 300.
    nextAttempt = now + std::min(300.0, 5.0 * std::pow(2.0, failedInRow - 1));
    eng::Log::Warning("Analytics upload failed ({}); {} events kept for a later try", why, queue.Count());
}

}  // namespace game
