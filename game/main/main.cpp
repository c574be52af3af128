// The prankster executable: parses the flags, sets up the App and runs the game from its splash scene.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

std::string DefaultAssetsDir() {
    if (const char* env = std::getenv("PRANKSTER_ASSETS_DIR")) return env;
    return PRANKSTER_DEFAULT_ASSETS;
}

std::string DefaultDataDir() {
    if (const char* env = std::getenv("PRANKSTER_DATA_DIR")) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/prankster";
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/prankster";
    return "prankster-data";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Prankster: sneak through the house, set the traps, don't get caught."};
    bool headless = false;
    int frames = -1;
    uint32_t seed = 12345u;
    std::string dataDir = DefaultDataDir();
    std::string assetsDir = DefaultAssetsDir();
    cli.add_flag("--headless", headless, "Run without a window or sound card at a fixed step");
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the save files (default: $XDG_DATA_HOME/prankster)");
    cli.add_option("--assets", assetsDir, "Folder of the authored assets");
    cli.set_version_flag("--version", std::string("prankster ") + PRANKSTER_VERSION);
    CLI11_PARSE(cli, argc, argv);

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        eng::Log::Error("The save folder {} cannot be created: {}", dataDir, ec.message());
        return 1;
    }

    eng::App::Options options;
    options.headless = true;
    options.seed = seed;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    eng::App app(options);
    if (!headless) eng::Log::Info("No window backend is available yet; running the windowless loop");
    eng::SceneManager::LoadScene("SplashScene");
    app.RunFixed(frames < 0 ? 600 : frames);
    eng::Log::Info("Ran {} frames ({:.2f} s of game time) in scene '{}'", eng::Time::frameCount(), eng::Time::time(),
                   eng::SceneManager::GetActiveScene().name());
    return 0;
}
