#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Pixels in memory: 8-bit RGBA, rows from the top down, no padding between rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool valid() const {
        return !empty() && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
};

}  // namespace eng
