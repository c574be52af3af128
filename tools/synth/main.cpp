/*
 * Command-line tool that renders all clips in memory, then writes them and a JSON catalog to one
 * directory. The first failure ends the run. Exit code 0 means success or requested help, 1 a file
 * system failure and 2 a wrong argument count.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/synth/ClipCatalog.h"

namespace {

constexpr std::string_view kUsage =
    "usage: prankster-synth OUTPUT_DIR\n"
    "Renders every music track and sound of the game as 16-bit mono WAV files into OUTPUT_DIR,\n"
    "together with catalog.json mapping each name to its files. The output depends on nothing\n"
    "but this program: running it twice gives byte-identical files.\n";

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes buffered data, so a write that fails only now is still seen by the check
    // below. Stream errors persist, so that one check also covers opening and writing.
    out.close();
    if (!out) {
        std::fprintf(stderr, "prankster-synth: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        // Passing data() to a C function works because kUsage views a whole string literal, which
        // ends in a null.
        std::fputs(kUsage.data(), argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path outDir(argv[1]);
    std::error_code error;
    // This overload reports failure through `error` instead of throwing; a directory that already
    // exists is not an error.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "prankster-synth: cannot create %s: %s\n", outDir.string().c_str(),
                     error.message().c_str());
        return 1;
    }

    const std::vector<synth::RenderedClip> clips = synth::ClipCatalog::RenderAll();
    std::size_t totalBytes = 0;
    for (const synth::RenderedClip& clip : clips) {
        if (!WriteFile(outDir / clip.fileName, clip.wav.data(), clip.wav.size())) {
            return 1;
        }
        totalBytes += clip.wav.size();
    }
    const std::string json = synth::ClipCatalog::ToJson(clips);
    // Written last, so the catalog is replaced only after every clip in it has been written.
    if (!WriteFile(outDir / "catalog.json", json.data(), json.size())) {
        return 1;
    }
    std::printf("prankster-synth: %zu clips, %.2f MB, catalog.json in %s\n", clips.size(),
                static_cast<double>(totalBytes) / (1024.0 * 1024.0), outDir.string().c_str());
    return 0;
}
