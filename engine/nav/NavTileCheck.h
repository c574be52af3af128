#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace eng {

// Checks that bytes claiming to be a runtime nav tile are one the navigation library can use without
// reading out of bounds: sizes that add up, indices in range, finite coordinates, a single tile at
// the grid origin. The library itself trusts its input, so every tile from a file passes here first.
class NavTileCheck {
public:
    // Empty when the tile is sound, otherwise what is wrong with it.
    [[nodiscard]] static std::string Problem(std::span<const uint8_t> tile);
};

}  // namespace eng
