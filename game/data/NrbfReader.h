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
};

}  // namespace game
