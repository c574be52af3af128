#include "tools/texgen/TextureCatalog.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/texgen/TexturePattern.h"

namespace texgen {
namespace {

using P = TexturePattern;

Texel Grey(float v) {
    const float c = std::clamp(v, 0.f, 1.f);
    return {c, c, c, 1.f};
}

Texel Tinted(float v, float r, float g, float b) {
    return {std::clamp(v * r, 0.f, 1.f), std::clamp(v * g, 0.f, 1.f), std::clamp(v * b, 0.f, 1.f), 1.f};
}

// Four planks across the tile, each row's end joint at its own place, grain stretched along them.
Texel WoodPlanks(float x, float y) {
    const int row = static_cast<int>(y / 32.f);
    const float joint = std::floor(P::Hash(row, 0, 11u) * 4.f) * 32.f;
    const float grain = P::Noise(x, y * 8.f, 128, 4, 12u + static_cast<uint32_t>(row));
    const float tone = 0.86f + 0.1f * P::Hash(row, 1, 13u) + 0.08f * grain;
    const float gaps = std::max(P::Groove(y, 32.f, 0.6f), P::Groove(x - joint, 128.f, 0.6f) * (y - 32.f * float(row) > 1.f ? 1.f : 0.f));
    return Grey(tone * (1.f - 0.45f * gaps));
}

// Two by two square tiles with grout and a faint shade per tile.
Texel Tiles(float x, float y) {
    const float grout = std::max(P::Groove(x, 64.f, 1.2f), P::Groove(y, 64.f, 1.2f));
    const float tile = 0.93f + 0.06f * P::Hash(static_cast<int>(x / 64.f), static_cast<int>(y / 64.f), 21u);
    const float speck = 0.03f * P::Noise(x, y, 128, 16, 22u);
    return Grey((tile + speck) * (1.f - 0.3f * grout));
}

// Dense tufts: fine noise with a woven diagonal ripple.
Texel Carpet(float x, float y) {
    const float tuft = P::Hash(static_cast<int>(x), static_cast<int>(y), 31u);
    const float weave = 0.5f + 0.5f * std::sin((x + y) * 3.14159265f / 4.f);
    return Grey(0.84f + 0.08f * tuft + 0.05f * weave + 0.04f * P::Noise(x, y, 128, 8, 32u));
}

// Patches of light and dark blades.
Texel Grass(float x, float y) {
    const float patch = P::Fractal(x, y, 128, 4, 41u);
    const float blade = P::Hash(static_cast<int>(x), static_cast<int>(y / 3.f), 42u);
    return Tinted(0.78f + 0.18f * patch + 0.12f * (blade - 0.5f), 0.96f, 1.f, 0.9f);
}

// Flagstones in offset rows with wide joints.
Texel Stone(float x, float y) {
    const int row = static_cast<int>(y / 42.67f);
    const float shifted = x + (row % 2 == 1 ? 21.33f : 0.f);
    const float joints = std::max(P::Groove(y, 42.67f, 1.2f), P::Groove(shifted, 42.67f, 1.2f));
    const float slab = 0.88f + 0.08f * P::Hash(static_cast<int>(shifted / 42.67f) % 3, row, 51u);
    return Grey((slab + 0.06f * P::Fractal(x, y, 128, 8, 52u)) * (1.f - 0.35f * joints));
}

Texel Plaster(float x, float y) { return Grey(0.93f + 0.07f * P::Fractal(x, y, 128, 8, 61u)); }

// Running bond: 32 by 16 bricks, every other course shifted by half a brick, pale mortar.
Texel Brick(float x, float y) {
    const int course = static_cast<int>(y / 16.f);
    const float shifted = x + (course % 2 == 1 ? 16.f : 0.f);
    const float mortar = std::max(P::Groove(y, 16.f, 0.8f), P::Groove(shifted, 32.f, 0.8f));
    const float face = 0.84f + 0.12f * P::Hash(static_cast<int>(shifted / 32.f) % 4, course, 71u);
    const float v = face + 0.05f * P::Noise(x, y, 128, 16, 72u);
    return Grey(v + (1.15f - v) * mortar);
}

Texel Hedge(float x, float y) {
    const float leaves = P::Fractal(x, y, 128, 8, 81u);
    const float glint = P::Noise(x, y, 128, 32, 82u);
    return Grey(0.72f + 0.22f * leaves + 0.1f * (glint > 0.7f ? 1.f : 0.f));
}

// Coverage of a shoe sole centred at (cx, cy) pointing along +x: a ball and a heel, soft edged.
float Sole(float x, float y, float cx, float cy) {
    const auto blob = [&](float ox, float rx, float ry) {
        const float dx = (x - cx - ox) / rx, dy = (y - cy) / ry;
        return std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * rx * 0.5f, 0.f, 1.f);
    };
    return std::max(blob(7.f, 13.f, 8.f), blob(-12.f, 7.f, 6.f));
}

// One left and one right print per tile, so a scrolling trail reads as walking.
Texel Footprint(float x, float y) {
    const float a = std::max(Sole(x, y, 32.f, 20.f), Sole(x, y, 96.f, 44.f));
    return {1.f, 1.f, 1.f, a};
}

}  // namespace

const std::vector<TextureEntry>& TextureCatalog::All() {
    static const std::vector<TextureEntry> all = {
        {"floor_wood", 128, 128, WoodPlanks}, {"floor_tile", 128, 128, Tiles},   {"floor_carpet", 128, 128, Carpet},
        {"floor_grass", 128, 128, Grass},     {"floor_stone", 128, 128, Stone},  {"wall_plaster", 128, 128, Plaster},
        {"wall_brick", 128, 128, Brick},      {"wall_hedge", 128, 128, Hedge},   {"footprint", 128, 64, Footprint},
    };
    return all;
}

std::vector<uint8_t> TextureCatalog::Draw(const TextureEntry& entry) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4u);
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x) {
            const Texel t = entry.texel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            for (float c : t) out.push_back(static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)));
        }
    return out;
}

bool TextureCatalog::WriteAll(const std::string& outDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const TextureEntry& entry : All()) {
        const std::string file = (std::filesystem::path(outDir) / (entry.name + ".png")).string();
        const std::vector<uint8_t> pixels = Draw(entry);
        if (!stbi_write_png(file.c_str(), entry.width, entry.height, 4, pixels.data(), entry.width * 4)) {
            error = file + " could not be written";
            return false;
        }
    }
    return true;
}

}  // namespace texgen
