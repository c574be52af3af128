// The prankster executable: parses the flags, sets up the App and runs the game from its splash scene.
#include <CLI/CLI.hpp>
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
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
#include "game/debug/DebugPanel.h"
#include "game/debug/EnemyDemo.h"
#include "game/debug/EnemyDemoDriver.h"
#include "game/debug/InputRecorder.h"
#include "game/debug/RecordedPlay.h"
#include "game/debug/RecordedRun.h"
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

// Developer builds (not Release) always have the testers' panel behind F1; others only with --debug-panel.
#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

// The environment variable wins over the built-in folder whenever it is set, and --assets in turn
// replaces either.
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
    // The fourth conversion is there to catch trailing characters: "720x1280" yields three values
    // and passes, "720x1280p" yields four and "720x" only two, and both are refused.
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    // The caller's width and height are written only after this check, so a refused text leaves
    // them as they were.
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

// Analytics, advertising and sign-in, pointed where services.json says (or kept local). A recorded
// or replayed run keeps them local: remote values and the moment a reply lands would make the two
// runs different games.
void SpawnServices(bool recorded) {
    const game::ServicesConfig services = recorded ? game::ServicesConfig{} : game::ServicesConfig::LoadDefault();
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
bool StartContent(eng::App& app, const std::string& demo, const std::string& mode, int level, bool savedLevel,
                  bool recorded) {
    if (demo.empty()) SpawnServices(recorded);
    if (mode == "arena") {
        // Straight to play: the run's managers and the player's data first, as the splash would.
        game::SplashScene::SpawnRunManagers();
        if (game::UserData* data = game::UserData::Instance()) data->Init();
        eng::SceneManager::LoadScene("OperaKingGameScene");
        return true;
    }
    // The game scene at that level, its managers and the player's data brought up on the way.
    if (demo.empty() && (level > 0 || savedLevel)) {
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

// The flags a replay takes from its recording, and the run's answers to them.
struct RunPlan {
    uint32_t seed = 0;
    int level = 0;
    std::string mode;
    int width = 0;
    int height = 0;
};

std::string ModeName(const RunPlan& plan) {
    if (plan.mode == "arena") return "arena";
    return plan.level > 0 ? "level" : "game";
}

// Why --record or --replay cannot go with the other flags, or empty.
std::string RecordingFlagsProblem(const CLI::App& cli, const std::string& record, const std::string& replay) {
    if (!record.empty() && !replay.empty()) return "--record and --replay: a replay is already recorded; use one";
    if (!record.empty() && cli.count("--demo")) return "--record keeps a played game, not a --demo";
    if (!record.empty() && cli.count("--levels")) return "--record keeps one level's play; no --levels";
    // A recording keeps no physics phase: it replays only from the first.
    if (!record.empty() && cli.count("--step-phase")) return "--record keeps no --step-phase; drop it";
    if (replay.empty()) return {};
    for (const char* flag : {"--autopilot", "--demo", "--popup", "--frames", "--window", "--screenshot", "--step-phase"})
        if (cli.count(flag)) return std::string("--replay plays the recorded input and length; no ") + flag;
    return {};
}

// Reads the recording and takes the run's seed, level, mode and window from it; a flag given as
// well must agree with it. Empty on success, else the one line naming what is wrong.
std::string LoadReplay(const CLI::App& cli, const std::string& path, const std::string& dataDir, RunPlan& plan,
                       std::optional<game::RecordedPlay>& play) {
    game::RecordedPlay::Expect expect{.build = PRANKSTER_VERSION, .save = game::RecordedRun::SaveDigest(dataDir)};
    if (cli.count("--level")) expect.level = plan.level;
    if (cli.count("--seed")) expect.seed = plan.seed;
    if (cli.count("--mode")) expect.mode = ModeName(plan);
    std::string error;
    play = game::RecordedPlay::Load(path, expect, error);
    if (!play) return error;
    const game::RecordingFormat::Header& h = play->header();
    plan = {h.seed, h.level, h.mode == "arena" ? "arena" : "", h.width, h.height};
    return {};
}

// A folder removed, with what it holds, when the run is over.
struct TemporaryFolder {
    std::string path;
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A fresh save folder for a replay that was given none, so the player's own saves are neither
// read nor written by it.
std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prankster-replay-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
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
    bool debugPanel = false;
    std::string popup;
    int level = 0;
    int levels = 0;
    int stepPhase = 0;
    cli.add_option("--level", level, "Start in the game scene at this level, past splash and menu (1 and up)");
    cli.add_option("--popup", popup, "Open this popup over the menu once it is up (PopupSetting, PopupMessage...)");
    cli.add_flag("--fast-start", fastStart, "Go on from the splash screen without its 4 s wait");
    cli.add_flag("--headless", headless, "Run without a window or sound card at a fixed step");
    cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", seed, "Seed of the shared random generator");
    // 60 frames a second against 50 physics steps interleave in six ways; a run from the menu meets
    // any of them, one started headless always the first unless told otherwise.
    cli.add_option("--step-phase", stepPhase,
                   "Start the physics clock this many sixths of a step in (0-5), to play another way frames and "
                   "physics steps interleave")
        ->check(CLI::Range(0, 5));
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
    cli.add_flag("--debug-panel", debugPanel,
                 "Show the testers' panel from the first frame (F1 shows and hides it; developer builds always have it)");
    cli.add_flag("--autopilot", autopilot, "Let the built-in autopilot play the level (or the arena with --mode arena)");
    cli.add_option("--levels", levels,
                   "With --autopilot: play this many levels in a row from --level (or the saved level), going on after each win");
    std::string recordPath, replayPath;
    cli.add_option("--record", recordPath, "Write the run's input, frame by frame, to FILE as JSON lines");
    cli.add_option("--replay", replayPath,
                   "Play a recording back: its level, seed, mode, window and input, the devices and autopilot ignored");
    cli.set_version_flag("--version", std::string("prankster ") + PRANKSTER_VERSION);
    if (const std::optional<int> status = eng::ParseCommandLine(cli, argc, argv)) return *status;

    if (cli.count("--level") && level < 1)
        return BadInput("--level wants a level number of 1 or more; got " + std::to_string(level));
    if (level > 0 && (!demo.empty() || !popup.empty())) return BadInput("--level starts the game, so no --demo or --popup");
    if (cli.count("--levels") && (levels < 1 || !autopilot || !mode.empty() || !demo.empty() || !popup.empty()))
        return BadInput("--levels wants a count of 1 or more, with --autopilot and no --mode, --demo or --popup; got " +
                        std::to_string(levels));
    int width = 720, height = 1280;
    if (!ParseWindowSize(windowSize, width, height))
        return BadInput("--window wants WIDTHxHEIGHT, such as 720x1280; got '" + windowSize + "'");
    if (const std::string problem = RecordingFlagsProblem(cli, recordPath, replayPath); !problem.empty())
        return BadInput(problem);
    // A replay given no save folder plays in a fresh one, removed after it.
    TemporaryFolder replayData;
    if (!replayPath.empty() && !cli.count("--data-dir")) dataDir = replayData.path = FreshDataDir();
    RunPlan plan{seed, level, mode, width, height};
    std::optional<game::RecordedPlay> play;
    if (!replayPath.empty())
        if (const std::string problem = LoadReplay(cli, replayPath, dataDir, plan, play); !problem.empty())
            return BadInput(problem);
    seed = plan.seed;
    level = plan.level;
    mode = plan.mode;
    width = plan.width;
    height = plan.height;
    if (!screenshot.empty() && headless)
        return BadInput("--screenshot draws a frame and --headless draws none; use one or the other");
    if (debugPanel && (headless || !cloud.empty()))
        return BadInput("--debug-panel draws over the window and this run has none; drop --headless or --cloud");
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
    game::InputRecorder recorder;
    // The game's calendar days start at local midnight: a recording and its replay keep one zone.
    if (!recordPath.empty() || play) {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    const int64_t clockStart = play ? play->header().clock : game::RecordedRun::ClockStart(headless);
    if (!recordPath.empty()) {
        const game::RecordingFormat::Header header{.build = PRANKSTER_VERSION, .seed = seed, .level = level,
                                                   .mode = ModeName(plan), .width = width, .height = height,
                                                   .clock = clockStart,
                                                   .save = game::RecordedRun::SaveDigest(dataDir),
                                                   .autopilot = autopilot};
        if (std::string error; !recorder.Open(recordPath, header, error)) return BadInput(error);
    }

    eng::App::Options options;
    options.headless = headless;
    options.seed = seed;
    options.fixedStepPhase = static_cast<double>(stepPhase) / 6.0;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    options.registerComponents = game::RegisterGameComponents;
    game::SplashScene::fastStart = fastStart;
    game::SplashScene::applicationVersion = PRANKSTER_VERSION;
    eng::App app(options);
    eng::Screen::SetSize(width, height);
    if (!recordPath.empty() || play) game::RecordedRun::PinClock(app, clockStart);
    if (!recordPath.empty()) recorder.Attach(app);
    if (!cloud.empty()) return game::CloudCommand::Run(app, cloud, game::ServicesConfig::LoadDefault());
    int status = 0;
    game::AutopilotRun* levelRun = nullptr;
    {
        eng::GameWindow window(app);
        const bool windowed = !headless && window.Open(eng::Window::Options{"Prankster", width, height, true});
        // The reason is already in the log; a run that was asked for a window plays in none.
        if (!headless && !windowed) return 1;
        if (windowed && (kDeveloperBuild || debugPanel)) (void)window.AddDebugOverlay(game::DebugPanel::Draw, debugPanel);
        if (!StartContent(app, demo, mode, level, levels > 0, !recordPath.empty() || play.has_value())) return 1;
        if (autopilot && mode == "arena") game::OperaKingAutopilot::Attach();
        // The levels' run stops when the last game is over or one is lost; each writes its result.
        if (autopilot && (level > 0 || levels > 0))
            levelRun = &game::AutopilotRun::Attach([&app](bool /*allWon*/) { app.Quit(); }, std::max(levels, 1));
        // The replay of the autopilot's play reports its level as the autopilot did; the recorded
        // input steers, and the recording's length ends it.
        if (play && play->header().autopilot && level > 0)
            levelRun = &game::AutopilotRun::Attach(nullptr, 1, false);
        if (popupToOpen) game::PopupPreview::OpenOverMenu(*popupToOpen);
        if (play) {
            game::RecordedRun::Replay(app, windowed ? &window : nullptr, *play);
        } else if (windowed) {
            // A screenshot run is a fixed-step run, so the same frame count gives the same picture.
            const bool fixedStep = !screenshot.empty();
            if (!window.Run(frames < 0 && fixedStep ? 1 : frames, fixedStep, screenshot)) status = 1;
        } else {
            // The enemy demo stops itself when its script is done; the limit only bounds a stuck one.
            app.RunFixed(frames >= 0 ? frames : demo == "enemy" ? game::EnemyDemo::kFrameLimit : 600);
        }
        if (demo == "enemy" && frames < 0 && !EnemyDemoFinished(app)) status = 1;
    }
    // The autopilot's run writes each level's line at its game over; otherwise the level's line
    // says how it stood when the run stopped. A recording keeps that line.
    if (levelRun) levelRun->ReportUnfinished();
    std::string result = levelRun ? levelRun->LastResult() : std::string();
    if (!levelRun && level > 0) eng::Log::Info("{}", result = game::LevelDirectStart::ResultLine(level));
    const std::string endState = game::RecordedRun::EndState();
    if (!recordPath.empty() && !recorder.Finish(result, endState)) {
        eng::Log::Error("The recording {} could not be written whole", recordPath);
        status = 1;
    }
    if (play && (result != play->end().result || endState != play->end().state)) {
        eng::Log::Error("The replay did not reproduce its recording: it ended '{} {}' where the recording ended '{} {}'",
                        result, endState, play->end().result, play->end().state);
        status = 1;
    }
    // The run is over: components that keep something for the next run (the end of the first
    // run for analytics) hear it once.
    app.world().SendApplicationQuit();
    eng::Log::Info("Ran {} frames ({:.2f} s of game time) in scene '{}'", eng::Time::frameCount(), eng::Time::time(),
                   eng::SceneManager::GetActiveScene().name());
    // An arena autopilot run reports its round like a level: lost or unfinished is a failure.
    if (autopilot && mode == "arena" && game::OperaKingAutopilot::Outcome() != 1) status = 1;
    // So do the levels the autopilot played: only every level won is a success. A replay succeeds
    // when it reproduces its recording, whatever the recorded outcome was.
    if (levelRun && !play && !levelRun->AllWon()) status = 1;
    // With no player to see the message, a save that never reached its file shows in the status.
    if (headless && game::SaveHealth::AnySaveFailed()) {
        eng::Log::Error("Some of the player's progress could not be saved; see the errors above");
        status = 1;
    }
    return status;
}
