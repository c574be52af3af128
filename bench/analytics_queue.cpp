// The analytics queue on the main thread: one event appended (as every game event is, during a
// frame) and one upload batch of 100 read back. Budget: 1 ms per append on a real disk, so a burst
// of events never costs a frame; the batch read is off the critical path but should stay under it.

#include "game/services/AnalyticsQueue.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

std::filesystem::path QueueFile() {
    return std::filesystem::temp_directory_path() / ("bench-analytics-" + std::to_string(::getpid()) + ".sqlite");
}

void Remove(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

void BM_AppendEvent(benchmark::State& state) {
    const std::filesystem::path file = QueueFile();
    Remove(file);
    {
        game::AnalyticsQueue queue(file);
        for (auto _ : state)
            benchmark::DoNotOptimize(queue.Append(
                "earn_virtual_currency",
                {{"virtual_currency_name", "Coin"}, {"value", "25"}, {"location", "WinGame"}, {"level", "12"}}));
    }
    Remove(file);
}
BENCHMARK(BM_AppendEvent)->Unit(benchmark::kMicrosecond);

void BM_ReadBatch(benchmark::State& state) {
    const std::filesystem::path file = QueueFile();
    Remove(file);
    {
        game::AnalyticsQueue queue(file);
        for (int i = 0; i < 500; ++i) queue.Append("trigger_trap", {{"trap_id", "GheTua"}, {"time", "12"}});
        for (auto _ : state) benchmark::DoNotOptimize(queue.Oldest(100));
    }
    Remove(file);
}
BENCHMARK(BM_ReadBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
