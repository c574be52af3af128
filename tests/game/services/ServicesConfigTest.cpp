/*
 * Checks how ServicesConfig is read from and written to a JSON file. The fixture names a temporary
 * folder, Write puts a file with a chosen mode into it, and TearDown deletes it. The tests cover
 * an absent file, a save that is read back, and files that Load must refuse with a helpful message
 * that leaves out the password.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/services/ServicesConfig.h"
#include "tests/support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using game::ServicesConfig;

class ServicesConfigTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Nothing is created yet, and
    // the test for a missing file relies on that; removing a folder that does not exist is no
    // error.
    void SetUp() override { folder = fs::temp_directory_path() / ("services-config-" + std::to_string(::getpid())); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& text, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
        fs::create_directories(folder);
        const fs::path file = folder / "services.json";
        // The unnamed stream is closed at the end of this statement, so the text is written before
        // the mode changes.
        std::ofstream(file) << text;
        fs::permissions(file, mode);
        return file;
    }
    fs::path folder;
};

TEST_F(ServicesConfigTest, NoFileMeansEveryEmbeddedDefault) {
    std::string error;
    EXPECT_FALSE(ServicesConfig::Load(folder / "missing.json", error));
    // An empty error is what tells an absent file from a refused one, as both give no config.
    EXPECT_TRUE(error.empty());
    // Keeps a real config in the user's own folder from being loaded by LoadDefault.
    testing_support::ScopedEnv xdg("XDG_CONFIG_HOME", folder.c_str());
    EXPECT_EQ(ServicesConfig::DefaultPath(), folder / "prankster" / "services.json");
    const ServicesConfig c = ServicesConfig::LoadDefault();
    EXPECT_FALSE(c.cloud.Configured() || c.analytics.Configured() || c.remoteConfig.Configured() ||
                 c.ads.Configured() || c.profile.Configured());
}

TEST_F(ServicesConfigTest, SavedFileIsOwnerOnlyAndReadsBack) {
    ServicesConfig c;
    c.cloud = {"https://dav.example.org/remote.php/dav/", "me", "s3cret", ""};
    c.profile = {"http://127.0.0.1:9/profile/me.json", "", "", "tok"};
    c.adsNoFill = true;
    const fs::path file = folder / "prankster" / "services.json";
    std::string error;
    ASSERT_TRUE(c.Save(file, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 means read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto back = ServicesConfig::Load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->cloud.url, c.cloud.url);
    EXPECT_EQ(back->cloud.password, "s3cret");
    EXPECT_EQ(back->profile.token, "tok");
    EXPECT_TRUE(back->adsNoFill);
    // Was not set before saving, so it must come back false and not be mixed up with adsNoFill.
    EXPECT_FALSE(back->adsFail);
}

TEST_F(ServicesConfigTest, UnsafeOrMistakenFilesAreRefusedWithoutQuotingSecrets) {
    struct Case {
        const char* what;
        const char* text;
        fs::perms mode;
        const char* errorPart;
    };
    const fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"plain http to another host", R"({"cloud":{"url":"http://dav.example.org/","password":"pw-1"}})", owner,
         "https"},
        {"unknown service", R"({"clouds":{"url":"https://x.org/"}})", owner, "unknown key"},
        {"unknown field", R"({"cloud":{"url":"https://x.org/","passwd":"pw-1"}})", owner, "unknown key"},
        {"wrong type", R"({"cloud":{"url":"https://x.org/","password":7}})", owner, "must be text"},
        {"switch not a bool", R"({"ads_fail":"yes"})", owner, "true or false"},
        {"broken JSON", R"({"cloud":{"url":"https://x.org/","password":"pw-1")", owner, "parse"},
        {"readable by others", R"({"cloud":{"url":"https://x.org/","password":"pw-1"}})",
         owner | fs::perms::others_read, "chmod 600"},
    };
    for (const Case& c : cases) {
        const fs::path file = Write(c.text, c.mode);
        std::string error;
        EXPECT_FALSE(ServicesConfig::Load(file, error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
        // The broken JSON ends right after the password, where a parser message that quotes the
        // text near the error would reveal it.
        EXPECT_EQ(error.find("pw-1"), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
