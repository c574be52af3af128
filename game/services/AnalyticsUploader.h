#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/AnalyticsQueue.h"
#include "game/services/ServicesConfig.h"

namespace game {

// Sends the queued analytics events to the configured collector in batches: each batch is one
// JSON file uploaded with PUT into the collector's folder. A batch leaves the queue only when the
// collector answers 2xx; a failed upload keeps it and waits longer before the next try (5 s,
// doubling, at most 5 minutes). The file name carries the device and the batch's first and last
// row ids, so a batch sent again after a lost answer replaces its own file instead of counting
// twice. One upload is in flight at a time. With no collector configured nothing is sent.
// Main thread only; the queue must outlive the uploader.
class AnalyticsUploader {
public:
    AnalyticsUploader(ServiceEndpoint collector, AnalyticsQueue& queue, std::string device);

    // Starts the next upload when one is due at `now` (seconds of real time).
    void Tick(double now);
    [[nodiscard]] bool Busy() const { return busy; }
    [[nodiscard]] int failures() const { return failedInRow; }

    static constexpr int kBatchSize = 100;
    // How often an empty queue is looked at again.
    static constexpr double kIdleSeconds = 2.0;

private:
    void Finished(bool ok, std::int64_t first, std::int64_t last, double now, const std::string& why);
    [[nodiscard]] std::string BatchUrl(std::int64_t first, std::int64_t last) const;

    ServiceEndpoint collector;
    AnalyticsQueue& queue;
    std::string device;
    bool busy = false;
    int failedInRow = 0;
    double nextAttempt = 0.0;
    double lastNow = 0.0;
    // An answer that arrives after the uploader is gone finds the token expired and is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
