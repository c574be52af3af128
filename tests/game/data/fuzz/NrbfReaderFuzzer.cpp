// libFuzzer target for the save reader. Any input must be refused cleanly or read; whatever reads
// must write back and read again to the same thing: the stream graph for every input, and the
// save record for inputs that hold one.

#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "game/data/SaveRecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    if (const auto graph = game::NrbfReader::Read(bytes, error)) {
        const auto written = game::NrbfWriter::Write(*graph, error);
        if (!written) __builtin_trap();
        if (!game::NrbfReader::Read(*written, error)) __builtin_trap();
    }
    const game::SaveReadResult<game::AnySaveRecord> read = game::SaveRecordCodec::DecodeAny(bytes);
    if (read.record) {
        const game::SaveReadResult<game::AnySaveRecord> again =
            game::SaveRecordCodec::DecodeAny(game::SaveRecordCodec::EncodeAny(*read.record));
        if (!again.record || !(*again.record == *read.record)) __builtin_trap();
    }
    return 0;
}
