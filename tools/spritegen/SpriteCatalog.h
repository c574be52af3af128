#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/spritegen/GlyphFont.h"
#include "tools/spritegen/SpriteEntry.h"

namespace spritegen {

// Every interface picture of the game, drawn and written out: item icons named after their item
// ids, the characters' mood faces, card backgrounds and the interface basics, with index.json
// mapping each name to its file; and the full-screen loading pictures.
class SpriteCatalog {
public:
    // Every picture, in index order.
    [[nodiscard]] static SpriteList All();
    // The picture's pixels, RGBA, the entry's width x height, top row first.
    [[nodiscard]] static std::vector<uint8_t> Render(const SpriteEntry& entry, const GlyphFont& font);
    // {"name": "folder/file.png", ...} in catalogue order.
    [[nodiscard]] static std::string IndexJson(const SpriteList& list);
    // Writes every picture and the index under `outDir`; false with `error` set when it cannot.
    static bool WriteAll(const std::string& outDir, const GlyphFont& font, std::string& error);

    SpriteCatalog() = delete;
};

}  // namespace spritegen
