/*
 * Checks where saved data goes and what the platform layer keeps there. The folder tests cover the
 * order in which the option and the environment variables are consulted, and the creation of the
 * folder. The others call Init on a folder, use the device id or the shared preferences, and then
 * open the preferences file separately or call Init again to prove that the values reached the
 * disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestWorld.h"

using testing_support::ScopedEnv;

namespace {

using eng::PersistentFolder;
using eng::Platform;


class PlatformTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        // Shutdown runs before the base class cleans up. It also follows a test that has already
        // shut down and one that never called Init, so it must tolerate both.
        Platform::Shutdown();
        TestWorld::TearDown();
    }
};

TEST_F(PlatformTest, PersistentFolderFollowsOptionThenEnvironment) {
    struct Case {
        const char* option;
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each row removes or spoils the winner of the row before: an empty option or data directory
    // counts as not given, and a relative XDG_DATA_HOME is passed over in favour of HOME.
    const Case cases[] = {
        {"/opt/saves", "/env/saves", "/xdg", "/home/p", "/opt/saves"},
        {"", "/env/saves", "/xdg", "/home/p", "/env/saves"},
        {"", "", "/xdg", "/home/p", "/xdg/prankster"},
        {"", nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/prankster"},
        {"", nullptr, nullptr, "/home/p", "/home/p/.local/share/prankster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv a("PRANKSTER_DATA_DIR", c.dataDir);
        ScopedEnv b("XDG_DATA_HOME", c.xdg);
        ScopedEnv h("HOME", c.home);
        EXPECT_EQ(PersistentFolder::Resolve(c.option), std::filesystem::path(c.expected));
    }
}

TEST_F(PlatformTest, InitUsesAndCreatesTheFolder) {
    // Two levels below the data directory, so a missing parent has to be created too.
    const auto folder = dataDir() / "nested" / "saves";
    Platform::Init(folder.string());
    EXPECT_EQ(PersistentFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKeptPerInstall) {
    const auto first = dataDir() / "install-a";
    const auto second = dataDir() / "install-b";
    Platform::Init(first.string());
    const std::string id = Platform::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Platform::DeviceUniqueIdentifier(), id);
    // Written at once, not only at shutdown: a crash must not give the install a new id.
    EXPECT_EQ(eng::Preferences(first / eng::Preferences::kFileName).GetString(Platform::kDeviceIdKey), id);

    Platform::Init(second.string());
    const std::string other = Platform::DeviceUniqueIdentifier();
    EXPECT_NE(other, id);

    Platform::Init(first.string());  // reloads the first install's preferences from disk
    EXPECT_EQ(Platform::DeviceUniqueIdentifier(), id);
}

TEST_F(PlatformTest, DamagedDeviceIdIsReplaced) {
    Platform::Init(dataDir().string());
    // The text has the wrong length and letters outside the hexadecimal digits, so it cannot pass
    // as a stored id.
    eng::Preferences::Shared().SetString(Platform::kDeviceIdKey, "not-an-id");
    const std::string id = Platform::DeviceUniqueIdentifier();
    EXPECT_NE(id, "not-an-id");
    EXPECT_EQ(id.size(), 32u);
}

TEST_F(PlatformTest, ShutdownSavesSharedPreferences) {
    Platform::Init(dataDir().string());
    eng::Preferences::Shared().SetInt("first_session", 0);
    Platform::Shutdown();
    // The default of -1 differs from the stored 0, so a key that was never written cannot pass.
    EXPECT_EQ(eng::Preferences(dataDir() / eng::Preferences::kFileName).GetInt("first_session", -1), 0);
}

TEST_F(PlatformTest, VibrationIsLogged) {
    Platform::Vibrate();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Vibrate"));
}

}  // namespace
