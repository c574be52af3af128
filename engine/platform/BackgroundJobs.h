#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

// Work that runs on a thread of its own and is answered on the main thread: Start hands `work` a
// cancel flag to watch, DeliverFinished (once per frame) joins what has finished and runs the
// callbacks, never inside Start and always in a later frame. Touched by the main thread only; each
// worker writes only its own job and then raises its `finished`. CancelAll (and the destructor)
// raises every cancel flag and waits for the threads; their callbacks never run.
template <typename Result>
class BackgroundJobs {
public:
    using Callback = std::function<void(const Result&)>;
    using Work = std::function<Result(const std::atomic<bool>& cancel)>;

    BackgroundJobs() = default;
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;
    ~BackgroundJobs() { CancelAll(); }

    void Start(Work work, Callback done) {
        auto job = std::make_unique<Job>();
        job->done = std::move(done);
        Job& ref = *job;
        ref.thread = std::thread([&ref, work = std::move(work)] {
            ref.result = work(ref.cancel);
            ref.finished.store(true, std::memory_order_release);
        });
        jobs.push_back(std::move(job));
    }
    // An answer known at once, still delivered in a later frame like every other.
    void Answer(Result result, Callback done) {
        Start([result = std::move(result)](const std::atomic<bool>&) { return result; }, std::move(done));
    }

    void DeliverFinished() {
        std::vector<std::unique_ptr<Job>> finished;
        for (auto it = jobs.begin(); it != jobs.end();) {
            if ((*it)->finished.load(std::memory_order_acquire)) {
                (*it)->thread.join();
                finished.push_back(std::move(*it));
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
        // Callbacks run after the list is settled, so they may start new jobs.
        for (auto& job : finished)
            if (job->done) job->done(job->result);
    }

    void CancelAll() {
        for (auto& job : jobs) job->cancel.store(true);
        for (auto& job : jobs) job->thread.join();
        jobs.clear();
    }

    [[nodiscard]] int Pending() const { return static_cast<int>(jobs.size()); }

private:
    struct Job {
        Callback done;
        Result result;
        std::atomic<bool> finished{false};
        std::atomic<bool> cancel{false};
        std::thread thread;
    };

    std::vector<std::unique_ptr<Job>> jobs;
};

}  // namespace eng
