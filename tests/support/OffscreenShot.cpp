#include "tests/support/OffscreenShot.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

glm::ivec3 PngImage::Pixel(int x, int yFromTop) const {
    x = std::clamp(x, 0, width - 1);
    yFromTop = std::clamp(yFromTop, 0, height - 1);
    const uint8_t* p = rgba.data() + (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    return {p[0], p[1], p[2]};
}

glm::ivec3 PngImage::AtViewport(glm::vec2 viewport) const {
    // Viewport y runs up from the bottom; picture rows run down from the top.
    return Pixel(static_cast<int>(viewport.x * static_cast<float>(width)),
                 static_cast<int>((1.f - viewport.y) * static_cast<float>(height)));
}

OffscreenRun RunOffscreen(const std::string& executable, const std::string& sourceDir, const std::string& arguments,
                          const std::filesystem::path& dir, const std::string& environment) {
    const auto shot = dir / "shot.png";
    std::filesystem::remove(shot);
    // The software GL driver's worker threads can crash the leak checker's stop-the-world tracer at
    // exit (a status 1 with no leak reported), so drawing runs leave leak checking to the windowless
    // runs, which exercise the same game code.
    const std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS=suppressions=" +
                                sourceDir + "/tests/lsan.supp:print_suppressions=0 '" + executable + "' " + arguments +
                                " --data-dir '" + dir.string() + "' --screenshot '" + shot.string() + "' > '" +
                                (dir / "log.txt").string() + "' 2>&1";
    OffscreenRun run;
    run.status = std::system(command.c_str());
    int channels = 0;
    if (unsigned char* pixels = stbi_load(shot.c_str(), &run.image.width, &run.image.height, &channels, 4)) {
        run.image.rgba.assign(pixels, pixels + static_cast<size_t>(run.image.width) * static_cast<size_t>(run.image.height) * 4u);
        stbi_image_free(pixels);
    }
    return run;
}

}  // namespace testing_support
