// Reading and writing an inventory of 200 items, the file the game rewrites after every change.
// Budget: 50 µs each way; the disk is not part of it.

#include "game/data/SaveRecordCodec.h"

#include <benchmark/benchmark.h>

namespace {

// Fills the record by formula so both benchmarks use the same content: ids 1000 to 1199 with
// values from 0 to 7363, and ids 6000 to 6007 in the second table. It writes through `datas` and
// `adsDatas` at once, so a default ItemData must already hold both.
game::ItemData Inventory() {
    game::ItemData d;
    for (std::int32_t i = 0; i < 200; ++i) d.datas->Set(static_cast<game::ItemID>(1000 + i), i * 37);
    for (std::int32_t i = 0; i < 8; ++i) d.adsDatas->Set(static_cast<game::ItemID>(6000 + i), i);
    d.progressionSkin = 40;
    d.boosterUsedCount = 3;
    return d;
}

void BM_WriteItemData(benchmark::State& state) {
    const game::ItemData d = Inventory();
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = game::SaveRecordCodec::Encode(d);
        benchmark::DoNotOptimize(bytes.data());
    }
    // The size comes from one more encode after the loop, when the timer has already stopped.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(game::SaveRecordCodec::Encode(d).size()));
}
BENCHMARK(BM_WriteItemData)->Unit(benchmark::kMicrosecond);

void BM_ReadItemData(benchmark::State& state) {
    // Encoding happens once before the loop, so only Decode is timed.
    const std::vector<std::uint8_t> bytes = game::SaveRecordCodec::Encode(Inventory());
    for (auto _ : state) {
        game::SaveReadResult<game::ItemData> read = game::SaveRecordCodec::Decode<game::ItemData>(bytes);
        benchmark::DoNotOptimize(read.record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadItemData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
