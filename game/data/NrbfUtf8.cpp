/*
 * Checks, mends, decodes and encodes UTF-8, and handles strings stored behind a 7-bit length
 * prefix. One strict test of a single sequence underlies both the lenient copy, which replaces
 * what fails it, and the decoder, which rejects it. The encoder and the prefix writer do the
 * reverse work, so text can go into a byte block and be read back.
 */
#include "game/data/NrbfUtf8.h"

#include <algorithm>
#include <cstring>

namespace game {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `p`, or 0 when it is malformed.
std::size_t SequenceLength(const std::uint8_t* p, std::size_t left) {
    // Reads the first byte unchecked, so left must be at least 1.
    const std::uint8_t b = p[0];
    if (b < 0x80) return 1;
    std::size_t n = 0;
    std::uint8_t lo = 0x80;
    std::uint8_t hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;  // overlong
        if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;  // overlong
        if (b == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    if (left < n) return 0;
    // Only the second byte has a narrowed range: E0 80 80 fails because after E0 it must be at
    // least A0.
    if (p[1] < lo || p[1] > hi) return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
    }
    return n;
}

}  // namespace

void AppendUtf8Lenient(std::string& out, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    std::size_t clean = 0;  // start of the run of well-formed bytes not yet copied
    std::size_t at = 0;
    while (at < left) {
        // Names and most texts are ASCII: skip it eight bytes at a time.
        std::uint64_t word = 0;
        if (left - at >= sizeof word) {
            std::memcpy(&word, p + at, sizeof word);
            // No byte of the word has its high bit set, so all eight are ASCII, in either byte
            // order.
            if ((word & 0x8080808080808080ull) == 0) {
                at += sizeof word;
                continue;
            }
        }
        if (p[at] < 0x80) {
            ++at;
            continue;
        }
        const std::size_t n = SequenceLength(p + at, left - at);
        if (n > 0) {
            at += n;
            continue;
        }
        out.append(reinterpret_cast<const char*>(p + clean), at - clean);
        out.append(kReplacement);
        // Skips just the offending byte, then tests again from the next: 41 FF 42 becomes A,
        // U+FFFD, B, and a cut-off E2 82 gives two replacements.
        clean = ++at;
    }
    // Copies the last run; for well-formed input this is the only append.
    out.append(reinterpret_cast<const char*>(p + clean), at - clean);
}

std::optional<std::uint32_t> DecodeUtf8Char(std::span<const std::uint8_t> bytes) {
    // The span must hold exactly one sequence; trailing bytes are refused too.
    if (bytes.empty() || SequenceLength(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    const std::uint8_t b = bytes[0];
    if (bytes.size() == 1) return b;
    // The mask keeps the lead byte's payload: 1F, 0F or 07 for two, three or four bytes. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    std::uint32_t cp = b & (0x7Fu >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i) cp = (cp << 6) | (bytes[i] & 0x3Fu);
    return cp;
}

void AppendUtf8Char(std::string& out, std::uint32_t cp) {
    // Surrogates and values past the Unicode range have no valid encoding, so U+FFFD is written
    // for them.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    while (length >= 0x80) {
        // The cast keeps the low seven bits plus the continuation flag: 300 is written as AC 02.
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), s.begin(), s.end());
}

std::string_view ReadLengthPrefixed(std::span<const std::uint8_t> bytes, std::size_t& used) {
    std::uint32_t length = 0;
    std::size_t at = 0;
    for (int shift = 0; at < bytes.size(); shift += 7) {
        const std::uint8_t b = bytes[at++];
        length |= std::uint32_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) break;
    }
    // A length beyond the block is cut to what is left, with no error. The result is a view into
    // bytes, and used counts prefix and text together.
    length = static_cast<std::uint32_t>(std::min<std::size_t>(length, bytes.size() - at));
    used = at + length;
    return {reinterpret_cast<const char*>(bytes.data() + at), length};
}

}  // namespace game
