#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A PNG read back for pixel checks.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    [[nodiscard]] bool empty() const { return rgba.empty(); }
    // RGB of the pixel in column x, row y counted from the top.
    [[nodiscard]] glm::ivec3 Pixel(int x, int yFromTop) const;
    // RGB at a viewport point (0..1, y up from the bottom), clamped to the picture.
    [[nodiscard]] glm::ivec3 AtViewport(glm::vec2 viewport) const;
};

// Runs the built prankster executable on the offscreen driver, as CI does (no display server at
// all), with `arguments` plus --data-dir and --screenshot in `dir`; its output goes to dir/log.txt.
// Returns the exit status and the screenshot (empty when none was written).
struct OffscreenRun {
    int status = -1;
    PngImage image;
};
[[nodiscard]] OffscreenRun RunOffscreen(const std::string& executable, const std::string& sourceDir,
                                        const std::string& arguments, const std::filesystem::path& dir,
                                        const std::string& environment = {});

}  // namespace testing_support
