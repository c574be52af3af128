#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace texgen {

// Straight RGBA, each channel 0..1.
using Texel = std::array<float, 4>;

// One texture the game samples: its name (the file is NAME.png under assets/textures/, and
// materials name it in "_MainTex"), its size and the colour of each pixel centre.
struct TextureEntry {
    std::string name;
    int width = 128;
    int height = 128;
    std::function<Texel(float x, float y)> texel;
};

// Every authored texture: the floor patterns (wood planks, tiles, carpet, grass, stone), the wall
// patterns (plaster, brick, hedge) and the footprint trail. Patterns are lightness around white,
// tinted by the material's colour, and repeat seamlessly; the footprint is white on clear, one
// left and one right print per tile along its length. Drawing is deterministic: the same source
// gives the same pixels on every machine.
class TextureCatalog {
public:
    [[nodiscard]] static const std::vector<TextureEntry>& All();
    // RGBA8 pixels of `entry`, top row first.
    [[nodiscard]] static std::vector<uint8_t> Draw(const TextureEntry& entry);
    // Writes every texture as OUTDIR/NAME.png; false with the reason when a file cannot be written.
    [[nodiscard]] static bool WriteAll(const std::string& outDir, std::string& error);
};

}  // namespace texgen
