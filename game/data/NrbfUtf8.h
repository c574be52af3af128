#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Text in the object stream is UTF-8. Reading is lenient the way the platform's decoder is: a
// malformed sequence becomes U+FFFD instead of failing the whole save.

// Appends `bytes` to `out`, replacing each malformed sequence with U+FFFD.
void AppendUtf8Lenient(std::string& out, std::span<const std::uint8_t> bytes);

// Decodes exactly one well-formed character that fills `bytes`; nothing if it is malformed.
[[nodiscard]] std::optional<std::uint32_t> DecodeUtf8Char(std::span<const std::uint8_t> bytes);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8Char(std::string& out, std::uint32_t codePoint);

// Appends a string as the stream stores it: its byte length seven bits at a time, low first, each
// byte but the last with its top bit set, then the bytes.
void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view s);

// Reads a string stored that way from the front of `bytes`; `used` gets the bytes it took. The
// bytes must hold a whole, well-formed one (they were made by AppendLengthPrefixed).
[[nodiscard]] std::string_view ReadLengthPrefixed(std::span<const std::uint8_t> bytes, std::size_t& used);

}  // namespace game
