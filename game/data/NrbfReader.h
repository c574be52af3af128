#pragma once
#include "game/data/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game {

// Decodes one binary object stream (a save file) into an NrbfGraph. It builds plain data only:
// class and library names stay text, so nothing in a file can make it create a type.
//
// Hostile input is expected (a damaged or edited save). Every count and length is checked against
// the bytes that remain, inline nesting is limited to kMaxDepth, null runs are stored as gaps, and
// the graph costs at most a small multiple of the input size. Any violation stops the read with a
// one-line reason that names the byte offset.
class NrbfReader {
public:
    static constexpr int kMaxDepth = 32;
    // Far beyond any save; keeps every offset into the graph's text pool within 32 bits.
    static constexpr std::size_t kMaxStreamSize = std::size_t{256} << 20;

    [[nodiscard]] static std::optional<NrbfGraph> Read(std::span<const std::uint8_t> bytes, std::string& error);

    // Read for a stream that may be damaged after some of its records (cut short, its end marker
    // lost or garbled, a last record broken off): the top-level records that were whole before
    // the damage, provided the root is among them and every reference between them resolves.
    // `damage` is empty for a sound stream; otherwise it holds the reason Read would give, whether
    // or not anything could be kept.
    [[nodiscard]] static std::optional<NrbfGraph> ReadWholeRecords(std::span<const std::uint8_t> bytes,
                                                                   std::string& damage);
};

}  // namespace game
