// The prankster executable: parses the flags, sets up the App and runs the game from its splash scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GameWindow.h"
#include "engine/app/demos/RenderDemo.h"
#include "engine/app/demos/UiDemo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/PersistentFolder.h"
#include "game/core/GameComponents.h"
#include "game/data/SaveHealth.h"
#include "game/debug/AutopilotRun.h"
#include "game/debug/EnemyDemo.h"
#include "game/debug/EnemyDemoDriver.h"
#include "game/debug/NavDemo.h"
#include "game/debug/ObjectsDemo.h"
#include "game/operaking/OperaKingAutopilot.h"
#include "game/services/AdsManager.h"
#include "game/services/CloudCommand.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/ServicesConfig.h"
#include "game/ui/PopupPreview.h"
#include "game/ui/SplashScene.h"
#include "game/data/UserData.h"
#include "game/play/GameScene.h"
#include "game/play/LevelDirectStart.h"

namespace {

std::string DefaultAssetsDir() {
    if (const char* env = std::getenv("PRANKSTER_ASSETS_DIR")) return env;
    return PRANKSTER_DEFAULT_ASSETS;
}

std::string DefaultDataDir() { return eng::PersistentFolder::Resolve("").string(); }

// One line naming what was wrong with the flags; bad input is exit status 2.
int BadInput(std::string_view message) {
    eng::Log::Error("{}", message);
    return 2;
}

// An explicit video driver (offscreen included) is the user's choice; otherwise a window needs an
// X or Wayland display, and SDL's quiet fallback to an invisible offscreen window is no window.
bool DisplayAvailable() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// Why the assets folder cannot be played from, or empty when it can.
std::string AssetsProblem(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return "--assets " + dir.string() + " is not a folder";
    if (!std::filesystem::is_directory(dir / "Resources", ec))
        return "--assets " + dir.string() + " holds no authored assets (no Resources folder)";
    return {};
}

// Why the screenshot cannot be written where asked, or empty when its folder is there.
std::string ScreenshotProblem(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "--screenshot " + file.string() + ": the folder " + folder.string() + " does not exist";
    return {};
}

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

// Analytics, advertising and sign-in, pointed where services.json says (or kept local).
void SpawnServices() {
    const game::ServicesConfig services = game::ServicesConfig::LoadDefault();
    game::FirebaseManager::Spawn(services);
    game::AdsManager::Spawn(services);
    game::FacebookManager::Spawn(services);
}

// A headless enemy demo run to its end succeeds only when its whole script ran.
bool EnemyDemoFinished(eng::App& app) {
    const auto* driver = app.world().FindObjectOfType<game::EnemyDemoDriver>();
    if (driver && driver->Finished()) return true;
    eng::Log::Error("The enemy demo did not reach its catch");
    return false;
}

// Builds what the run starts from: a named demo scene, the arena, a level, or the game from its splash.
bool StartContent(eng::App& app, const std::string& demo, const std::string& mode, int level) {
    if (demo.empty()) SpawnServices();
    if (mode == "arena") {
        // Straight to play: the run's managers and the player's data first, as the splash would.
        game::SplashScene::SpawnRunManagers();
        if (game::UserData* data = game::UserData::Instance()) data->Init();
        eng::SceneManager::LoadScene("OperaKingGameScene");
        return true;
    }
    // The game scene at that level, its managers and the player's data brought up on the way.
    if (demo.empty() && level > 0) {
        game::GameScene::LoadAtLevel(level);
        return true;
    }
    if (demo.empty()) {
        // The splash brings up the managers of the whole run and loads the player's data.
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
    if (demo == "objects") return game::ObjectsDemo::Build(app) != nullptr;
    if (demo == "enemy") return game::EnemyDemo::Build(app) != nullptr;
    eng::Log::Error("Unknown demo '{}' (known: render, ui, nav, objects, enemy)", demo);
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
    std::string cloud;
    std::string mode;
    bool autopilot = false;
    bool fastStart = false;
    std::string popup;
    int level = 0;
    cli.add_option("--level", level, "Start in the game scene at this level, past splash and menu (1 and up)");
    cli.add_option("--popup", popup, "Open this popup over the menu once it is up (PopupSetting, PopupMessage...)");
    cli.add_flag("--fast-start", fastStart, "Go on from the splash screen without its 4 s wait");
    cli.add_flag("--headless", headless, "Run without a window or sound card at a fixed step");
    cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", seed, "Seed of the shared random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the save files (default: $XDG_DATA_HOME/prankster)");
    cli.add_option("--assets", assetsDir, "Folder of the authored assets");
    cli.add_option("--window", windowSize, "Window size WIDTHxHEIGHT (taller than wide is portrait)");
    cli.add_option("--screenshot", screenshot,
                   "Save the last frame as PNG and exit (renders at the fixed step; offscreen works without a display)");
    cli.add_option("--demo", demo, "Start a demo scene instead of the game (render, ui, nav, objects, enemy)");
    cli.add_option("--cloud", cloud, "Back the saves up to the cloud store or restore them from it, then exit")
        ->check(CLI::IsMember({"backup", "restore"}));
    cli.add_option("--mode", mode, "Start a game mode directly (arena: the survival arena)")
        ->check(CLI::IsMember({"arena"}));
    cli.add_flag("--autopilot", autopilot, "Let the built-in autopilot play the level (or the arena with --mode arena)");
    cli.set_version_flag("--version", std::string("prankster ") + PRANKSTER_VERSION);
    if (const std::optional<int> status = eng::ParseCommandLine(cli, argc, argv)) return *status;

    if (cli.count("--level") && level < 1)
        return BadInput("--level wants a level number of 1 or more; got " + std::to_string(level));
    if (level > 0 && (!demo.empty() || !popup.empty())) return BadInput("--level starts the game, so no --demo or --popup");
    int width = 720, height = 1280;
    if (!ParseWindowSize(windowSize, width, height))
        return BadInput("--window wants WIDTHxHEIGHT, such as 720x1280; got '" + windowSize + "'");
    if (!screenshot.empty() && headless)
        return BadInput("--screenshot draws a frame and --headless draws none; use one or the other");
    const std::optional<game::PopupID> popupToOpen = game::PopupPreview::Parse(popup);
    if (!popup.empty() && (!popupToOpen || !demo.empty()))
        return BadInput("--popup wants a popup name such as PopupSetting, and no --demo; got '" + popup + "'");
    if (!mode.empty() && !demo.empty()) return BadInput("--mode and --demo each start the run; use one of them");
    if (const std::string problem = AssetsProblem(assetsDir); !problem.empty()) return BadInput(problem);
    if (!screenshot.empty())
        if (const std::string problem = ScreenshotProblem(screenshot); !problem.empty()) return BadInput(problem);
    // A cloud operation is a script's: no window, no frames beyond its own.
    if (!cloud.empty()) headless = true;
    if (!headless && !DisplayAvailable())
        return BadInput("No display to open a window on (DISPLAY is not set): run with --headless, or set "
                        "SDL_VIDEODRIVER=offscreen to draw offscreen");
    std::error_code ec;
    dataDir = std::filesystem::absolute(dataDir, ec).lexically_normal().string();
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        eng::Log::Error("The save folder {} cannot be created: {}", dataDir, ec.message());
        return 1;
    }
    eng::Log::Info("Saves go to {}", dataDir);

    eng::App::Options options;
    options.headless = headless;
    options.seed = seed;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    options.registerComponents = game::RegisterGameComponents;
    game::SplashScene::fastStart = fastStart;
    game::SplashScene::applicationVersion = PRANKSTER_VERSION;
    eng::App app(options);
    eng::Screen::SetSize(width, height);
    if (!cloud.empty()) return game::CloudCommand::Run(app, cloud, game::ServicesConfig::LoadDefault());
    int status = 0;
    {
        eng::GameWindow window(app);
        const bool windowed = !headless && window.Open(eng::Window::Options{"Prankster", width, height, true});
        // The reason is already in the log; a run that was asked for a window plays in none.
        if (!headless && !windowed) return 1;
        if (!StartContent(app, demo, mode, level)) return 1;
        if (autopilot && mode == "arena") game::OperaKingAutopilot::Attach();
        // The level's run stops when its game is over; the outcome is read from the level below.
        if (autopilot && level > 0) game::AutopilotRun::Attach([&app](bool /*won*/) { app.Quit(); });
        if (popupToOpen) game::PopupPreview::OpenOverMenu(*popupToOpen);
        if (windowed) {
            // A screenshot run is a fixed-step run, so the same frame count gives the same picture.
            const bool fixedStep = !screenshot.empty();
            if (!window.Run(frames < 0 && fixedStep ? 1 : frames, fixedStep, screenshot)) status = 1;
        } else {
            // The enemy demo stops itself when its script is done; the limit only bounds a stuck one.
            app.RunFixed(frames >= 0 ? frames : demo == "enemy" ? game::EnemyDemo::kFrameLimit : 600);
        }
        if (demo == "enemy" && frames < 0 && !EnemyDemoFinished(app)) status = 1;
    }
    if (level > 0) eng::Log::Info("{}", game::LevelDirectStart::ResultLine(level));
    // The run is over: components that keep something for the next run (the end of the first
    // run for analytics) hear it once.
    app.world().SendApplicationQuit();
    eng::Log::Info("Ran {} frames ({:.2f} s of game time) in scene '{}'", eng::Time::frameCount(), eng::Time::time(),
                   eng::SceneManager::GetActiveScene().name());
    // An arena autopilot run reports its round like a level: lost or unfinished is a failure.
    if (autopilot && mode == "arena" && game::OperaKingAutopilot::Outcome() != 1) status = 1;
    // So does a level the autopilot played: only a won level is a success.
    if (autopilot && level > 0 && std::string_view(game::LevelDirectStart::Outcome()) != "won") status = 1;
    // With no player to see the message, a save that never reached its file shows in the status.
    if (headless && game::SaveHealth::AnySaveFailed()) {
        eng::Log::Error("Some of the player's progress could not be saved; see the errors above");
        status = 1;
    }
    return status;
}
