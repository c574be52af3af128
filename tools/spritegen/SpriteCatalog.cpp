/*
 * Gathers the pictures of the art classes into one list, draws each on its own canvas and stores
 * them as PNG files with a JSON index. WriteAll drives the rest: each entry from All goes through
 * Render and the PNG encoder, and the index is built last from the same list. The first failure
 * stops the run and leaves the files already written in place.
 */
#include "tools/spritegen/SpriteCatalog.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "tools/spritegen/AdArt.h"
#include "tools/spritegen/CharacterArt.h"
#include "tools/spritegen/CoverArt.h"
#include "tools/spritegen/EconomyArt.h"
#include "tools/spritegen/FurnitureArt.h"
#include "tools/spritegen/InterfaceArt.h"
#include "tools/spritegen/LoadingArt.h"
#include "tools/spritegen/PngFile.h"
#include "tools/spritegen/ToolArt.h"
#include "tools/spritegen/TrickArt.h"

namespace spritegen {

SpriteList SpriteCatalog::All() {
    SpriteList list;
    EconomyArt::AddTo(list);
    ToolArt::AddTo(list);
    CoverArt::AddTo(list);
    FurnitureArt::AddTo(list);
    TrickArt::AddTo(list);
    CharacterArt::AddTo(list);
    InterfaceArt::AddTo(list);
    LoadingArt::AddTo(list);
    AdArt::AddTo(list);
    return list;
}

std::vector<uint8_t> SpriteCatalog::Render(const SpriteEntry& entry, const GlyphFont& font) {
    Canvas canvas(entry.width, entry.height);
    Painter painter(canvas, font);
    entry.draw(painter);
    return canvas.ToRgba8();
}

std::string SpriteCatalog::IndexJson(const SpriteList& list) {
    // Names and files are plain identifiers and paths; nothing in them needs escaping.
    std::string json = "{\n";
    for (size_t i = 0; i < list.size(); ++i) {
        json += "  \"" + list[i].name + "\": \"" + list[i].file + "\"";
        // JSON allows no trailing comma: of two entries, i = 0 ends in a comma and i = 1 in a bare
        // newline.
        json += i + 1 < list.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

bool SpriteCatalog::WriteAll(const std::string& outDir, const GlyphFont& font, std::string& error) {
    namespace fs = std::filesystem;
    // The comma operator sets the message first, then yields false as the result.
    if (!font.ok()) return error = "the letters' font could not be read", false;
    const SpriteList list = All();
    std::set<std::string> names;
    for (const SpriteEntry& entry : list) {
        // Names are the index keys, so they must differ even between pictures in different
        // folders.
        if (!names.insert(entry.name).second) return error = "two pictures are named " + entry.name, false;
        const fs::path path = fs::path(outDir) / entry.file;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        const auto png = PngFile::Encode(Render(entry, font), entry.width, entry.height);
        if (png.empty() || !PngFile::Write(path.string(), png)) return error = "cannot write " + path.string(), false;
    }
    std::ofstream index(fs::path(outDir) / "index.json", std::ios::trunc);
    index << IndexJson(list);
    // A failed open also leaves the stream in a failed state, so this one test covers both opening
    // and writing.
    if (!index) return error = "cannot write the index in " + outDir, false;
    return true;
}

}  // namespace spritegen
