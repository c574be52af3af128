/*
 * Builds the throwaway surroundings that engine tests run in: uniquely named temporary folders,
 * and a headless App that reads the project's own assets but keeps its data in such a folder.
 */
#include "tests/support/TestWorld.h"

#include <unistd.h>

#include <random>

#include "engine/core/Clock.h"
#include "game/core/GameComponents.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        dir = base / ("prankster-test-" + std::to_string(rd()));
        // create_directory returns false for a name already taken, so the loop draws another
        // number and never adopts a folder it did not make.
        if (std::filesystem::create_directory(dir)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void TestWorld::SetUp() {
    static int counter = 0;
    dataPath = std::filesystem::temp_directory_path() /
               ("prankster-world-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids get reused, so an earlier run may have left this name behind.
    std::filesystem::remove_all(dataPath);
    std::filesystem::create_directories(dataPath);
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    eng::App::Options options;
    options.headless = true;
    options.assetsDir = PRANKSTER_ASSETS_DIR;
    options.dataDir = dataPath.string();
    options.registerComponents = game::RegisterGameComponents;
    appPtr = std::make_unique<eng::App>(options);
}

void TestWorld::TearDown() {
    // The App goes before its data folder, so its shutdown never finds the folder gone.
    appPtr.reset();
    eng::Clock::UseRealTime();
    std::error_code ec;
    std::filesystem::remove_all(dataPath, ec);
}

void TestWorld::Step(int count, float delta) {
    for (int i = 0; i < count; ++i) appPtr->Tick(delta);
}

}  // namespace testing_support
