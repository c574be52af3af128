#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game {

// Text in the object stream is UTF-8. Reading is lenient the way the platform's decoder is: a
// malformed sequence becomes U+FFFD instead of failing the whole save.

// Appends `bytes` to `out`, replacing each malformed sequence with U+FFFD.
void AppendUtf8Lenient(std::string& out, std::span<const std::uint8_t> bytes);

// Decodes exactly one well-formed character that fills `bytes`; nothing if it is malformed.
[[nodiscard]] std::optional<std::uint32_t> DecodeUtf8Char(std::span<const std::uint8_t> bytes);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8Char(std::string& out, std::uint32_t codePoint);

}  // namespace game
