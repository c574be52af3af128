#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/spritegen/Painter.h"

namespace spritegen {

// One picture of the catalogue: its name in the index, its file under the sprites folder, how to
// draw it and its size in pixels (an icon square unless given).
struct SpriteEntry {
    std::string name;
    std::string file;
    std::function<void(Painter&)> draw;
    int width = Canvas::kSize;
    int height = Canvas::kSize;
};

using SpriteList = std::vector<SpriteEntry>;

// Adds `name` drawn by `draw` as FOLDER/NAME.png.
inline void AddSprite(SpriteList& list, const std::string& folder, const std::string& name,
                      std::function<void(Painter&)> draw) {
    list.push_back({name, folder + "/" + name + ".png", std::move(draw)});
}

}  // namespace spritegen
