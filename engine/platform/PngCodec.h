#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Picture.h"

namespace eng {

// PNG in and out (on stb): screenshots, the saved avatar picture, downloaded pictures. Decoding
// also reads the other formats pictures come in from the web (JPEG, GIF, BMP). Bytes from outside
// are never trusted: anything that is not a picture, or is larger than kMaxDimension on a side,
// is an error. Safe to call from any thread.
class PngCodec {
public:
    static constexpr int kMaxDimension = 8192;

    // Empty when `picture` is not valid.
    [[nodiscard]] static std::vector<uint8_t> Encode(const Picture& picture);
    // Null, with the reason in `error`, when the bytes are not a picture.
    [[nodiscard]] static std::optional<Picture> Decode(std::span<const uint8_t> bytes, std::string& error);

    // Writes atomically (see AtomicFile).
    [[nodiscard]] static bool WriteFile(const std::filesystem::path& file, const Picture& picture, std::string& error);
    [[nodiscard]] static std::optional<Picture> ReadFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace eng
