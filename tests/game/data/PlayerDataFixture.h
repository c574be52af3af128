#pragma once
// A world whose save folder is the test's own fresh folder, for the tests of the managers that
// keep the player's data.

#include "SaveTestSupport.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game::test {

class PlayerDataFixture : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        previousFolder = DataPersistent::PersistentDataPath();
        DataPersistent::SetPersistentDataPath(dataDir().string());
    }
    void TearDown() override {
        DataPersistent::SetPersistentDataPath(previousFolder);
        TestWorld::TearDown();
    }

    [[nodiscard]] std::string File(const std::string& name) const { return (dataDir() / name).string(); }
    [[nodiscard]] bool Exists(const std::string& name) const { return std::filesystem::exists(dataDir() / name); }
    // What the file holds now, read the way the game reads it.
    template <class T>
    [[nodiscard]] std::optional<T> OnDisk(const std::string& name) const {
        return DataPersistent::ReadDataExist<T>(name, true);
    }

private:
    std::string previousFolder;
};

}  // namespace game::test
