/*
 * Builds sprites from pixels in memory or from PNG files. Load looks in the cache first, then
 * decodes the file, flips its rows and passes the pixels to FromPixels. Sprites are shared and
 * const, so callers asking for the same path get the same object until the cache is cleared.
 */
#include "engine/ui/Sprite.h"

#include <stb/stb_image.h>

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The current App's loaded sprites, by resource path.
struct SpriteCache {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> byPath;
};

std::unordered_map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    return EngineServices::Current().Get<SpriteCache>().byPath;
}

}  // namespace

// The pixels must be four bytes each, bottom row first, as no flip happens here. The name is
// copied to the texture before it is moved into the sprite.
std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto texture = std::make_shared<OverlayTexture>();
    texture->width = width;
    texture->height = height;
    texture->rgba = std::move(rgba);
    texture->name = name;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = Resources::AssetsRoot() / "Resources" / (path + ".png");
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes the decoder deliver RGBA whatever the file holds, which the size
    // computed below relies on.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("{}: the picture cannot be read ({})", file.string(), stbi_failure_reason());
        // A failure is not cached, so the next call for this path tries the file again.
        return nullptr;
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    // Pictures are stored top row first; the interface's v axis points up.
    const size_t row = static_cast<size_t>(w) * 4;
    // Swaps row y with row h - 1 - y up to the middle: with 5 rows, 0 with 4 and 1 with 3, while
    // row 2 stays.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
    // The path becomes the sprite's name, which SpriteRef's codec writes out and later loads by.
    auto sprite = FromPixels(path, w, h, std::move(pixels));
    cache.emplace(path, sprite);
    return sprite;
}

// Sprites still held elsewhere stay alive through their shared pointers; a later Load of the same
// path makes a new one.
void Sprite::ClearCache() { Cache().clear(); }

}  // namespace eng
