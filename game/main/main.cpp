// The prankster executable: parses the flags, sets up the App and runs the game from its splash scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/app/App.h"
#include "engine/app/GameWindow.h"
#include "engine/app/demos/RenderDemo.h"
#include "engine/app/demos/UiDemo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/PersistentFolder.h"
#include "game/data/UserData.h"
#include "game/debug/NavDemo.h"
#include "game/ui/AudioManager.h"

namespace {

std::string DefaultAssetsDir() {
    if (const char* env = std::getenv("PRANKSTER_ASSETS_DIR")) return env;
    return PRANKSTER_DEFAULT_ASSETS;
}

std::string DefaultDataDir() { return eng::PersistentFolder::Resolve("").string(); }

// "720x1280" -> {720, 1280}; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

// Builds what the run starts from: a named demo scene, or the game from its splash scene.
bool StartContent(eng::App& app, const std::string& demo) {
    if (demo.empty()) {
        // The managers that live for the whole run, and the player's saved data. (The splash scene
        // takes this over once it exists.)
        if (!game::AudioManager::Spawn()) eng::Log::Error("Managers/AudioManager is missing");
        if (game::UserData* userData = game::UserData::Spawn())
            userData->Init();
        else
            eng::Log::Error("Managers/UserData is missing");
        eng::SceneManager::LoadScene("SplashScene");
        return true;
    }
    if (demo == "render") {
        eng::RenderDemo::Build(app);
        return true;
    }
    if (demo == "ui") {
        eng::UiDemo::Build(app);
        return true;
    }
    if (demo == "nav") return game::NavDemo::Build(app) != nullptr;
    eng::Log::Error("Unknown demo '{}' (known: render, ui, nav)", demo);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Prankster: sneak through the house, set the traps, don't get caught."};
    bool headless = false;
    int frames = -1;
    uint32_t seed = 12345u;
    std::string dataDir = DefaultDataDir();
    std::string assetsDir = DefaultAssetsDir();
    std::string windowSize = "720x1280";
    std::string screenshot;
    std::string demo;
    cli.add_flag("--headless", headless, "Run without a window or sound card at a fixed step");
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the save files (default: $XDG_DATA_HOME/prankster)");
    cli.add_option("--assets", assetsDir, "Folder of the authored assets");
    cli.add_option("--window", windowSize, "Window size WIDTHxHEIGHT (taller than wide is portrait)");
    cli.add_option("--screenshot", screenshot,
                   "Save the last frame as PNG and exit (renders at the fixed step; offscreen works without a display)");
    cli.add_option("--demo", demo, "Start a demo scene instead of the game (render, ui, nav)");
    cli.set_version_flag("--version", std::string("prankster ") + PRANKSTER_VERSION);
    CLI11_PARSE(cli, argc, argv);

    int width = 720, height = 1280;
    if (!ParseWindowSize(windowSize, width, height)) {
        eng::Log::Error("--window wants WIDTHxHEIGHT, such as 720x1280; got '{}'", windowSize);
        return 1;
    }
    if (!screenshot.empty() && headless) {
        eng::Log::Error("--screenshot draws a frame and --headless draws none; use one or the other");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        eng::Log::Error("The save folder {} cannot be created: {}", dataDir, ec.message());
        return 1;
    }

    eng::App::Options options;
    options.headless = headless;
    options.seed = seed;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    eng::App app(options);
    eng::Screen::SetSize(width, height);
    int status = 0;
    {
        eng::GameWindow window(app);
        const bool windowed = !headless && window.Open(eng::Window::Options{"Prankster", width, height, true});
        if (!headless && !windowed) {
            if (!screenshot.empty()) return 1;
            eng::Log::Warning("No window could be opened; running the windowless loop");
        }
        if (!StartContent(app, demo)) return 1;
        if (windowed) {
            // A screenshot run is a fixed-step run, so the same frame count gives the same picture.
            const bool fixedStep = !screenshot.empty();
            if (!window.Run(frames < 0 && fixedStep ? 1 : frames, fixedStep, screenshot)) status = 1;
        } else {
            app.RunFixed(frames < 0 ? 600 : frames);
        }
    }
    eng::Log::Info("Ran {} frames ({:.2f} s of game time) in scene '{}'", eng::Time::frameCount(), eng::Time::time(),
                   eng::SceneManager::GetActiveScene().name());
    return status;
}
