#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace spritegen {

// PNG encoding of RGBA pictures. The encoder is deterministic: the same pixels give the same bytes.
class PngFile {
public:
    [[nodiscard]] static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgba, int width, int height);
    [[nodiscard]] static bool Write(const std::string& path, const std::vector<uint8_t>& bytes);

    PngFile() = delete;
};

}  // namespace spritegen
