// prankster-texgen OUTDIR: draws every surface texture of the game into OUTDIR as PNG files
// (assets/textures/ in the source tree). The same source always gives the same pixels.
#include <cstdio>
#include <string>

#include "tools/texgen/TextureCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: prankster-texgen OUTDIR\n");
        return 2;
    }
    std::string error;
    if (!texgen::TextureCatalog::WriteAll(argv[1], error)) {
        std::fprintf(stderr, "prankster-texgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("prankster-texgen: %zu textures in %s\n", texgen::TextureCatalog::All().size(), argv[1]);
    return 0;
}
