/*
 * Packs RGBA bytes into a PNG in memory and writes bytes to disk as two separate steps, so a
 * caller can notice an empty result, the sign of a failed encoding, before a file is touched.
 */
#include "tools/spritegen/PngFile.h"

#include <stb/stb_image_write.h>

#include <fstream>

namespace spritegen {

std::vector<uint8_t> PngFile::Encode(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> out;
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        const auto* begin = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    // Rows must be packed without padding, 4 bytes a pixel; a failure drops whatever was appended.
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) out.clear();
    return out;
}

bool PngFile::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace spritegen
