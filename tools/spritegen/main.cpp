// prankster-spritegen OUTDIR [--font FILE]: draws every interface picture of the game into OUTDIR
// (PNG files in folders, plus index.json). The same sources and font always give the same files.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/spritegen/SpriteCatalog.h"

int main(int argc, char** argv) {
    std::string outDir;
    std::string font = PRANKSTER_SPRITE_FONT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) font = argv[++i];
        else if (outDir.empty() && argv[i][0] != '-') outDir = argv[i];
        else {
            std::fprintf(stderr, "usage: prankster-spritegen OUTDIR [--font FILE]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: prankster-spritegen OUTDIR [--font FILE]\n");
        return 2;
    }
    const spritegen::GlyphFont glyphs(font);
    std::string error;
    if (!spritegen::SpriteCatalog::WriteAll(outDir, glyphs, error)) {
        std::fprintf(stderr, "prankster-spritegen: %s\n", error.c_str());
        return 1;
    }
    std::printf("prankster-spritegen: %zu pictures in %s\n", spritegen::SpriteCatalog::All().size(), outDir.c_str());
    return 0;
}
