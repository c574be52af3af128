#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/App.h"
#include "engine/core/Log.h"

namespace testing_support {

// A fresh App (world, routines, time at zero) over the project's assets, a fresh temporary data
// folder and a log capture, stepping frames at a fixed delta.
class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of `delta` unscaled seconds each.
    void Step(int count = 1, float delta = 1.f / 60.f);

    [[nodiscard]] eng::App& app() { return *appPtr; }
    [[nodiscard]] eng::World& world() { return appPtr->world(); }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataPath; }

    eng::LogCapture log;

private:
    std::unique_ptr<eng::App> appPtr;
    std::filesystem::path dataPath;
};

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

}  // namespace testing_support
