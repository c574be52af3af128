/*
 * Appends raw values to one byte vector, and each call returns the builder so that a record reads
 * as a chain. Integers go out low byte first and strings behind a variable-length size. Nothing is
 * checked, so counts, ids and order may contradict each other, and a copied builder can branch off
 * from a shared prefix.
 */
#pragma once
// Builds object streams byte by byte for tests that need a shape no writer would produce.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game::test {

class NrbfBytes {
public:
    NrbfBytes& U8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    NrbfBytes& Raw(std::initializer_list<std::uint8_t> bytes) {
        data.insert(data.end(), bytes);
        return *this;
    }
    NrbfBytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    NrbfBytes& Str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // Seven bits per byte, low group first, with the top bit meaning that more follow: a size
        // of 200 becomes 0xC8 0x01, a size below 128 a single byte.
        while (n >= 0x80) {
            data.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        data.push_back(static_cast<std::uint8_t>(n));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    NrbfBytes& Header(std::int32_t root = 1, std::int32_t major = 1) {
        return U8(0).I32(root).I32(-1).I32(major).I32(0);
    }
    NrbfBytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    NrbfBytes& String(std::int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    NrbfBytes& End() { return U8(11); }

    std::vector<std::uint8_t> data;
};

}  // namespace game::test
