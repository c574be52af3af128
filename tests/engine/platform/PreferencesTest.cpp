/*
 * Checks that preferences keep their values and types across a save and a reload, and that bad
 * input or a failed save does no damage. Most tests write through one Preferences object and read
 * through a second one built on the same path, so the values must come from the file. The failure
 * tests compare the raw bytes on disk and read the captured log, which has to be cleared before a
 * message can be tied to one save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::Preferences;

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PreferencesTest : public testing_support::TestWorld {
protected:
    std::filesystem::path File() const { return dataDir() / Preferences::kFileName; }
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAReload) {
    {
        Preferences prefs(File());
        prefs.SetInt("first_session", 1);
        prefs.SetInt("negative", -42);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("name", "Tèo \"the\" prankster");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    const Preferences again(File());
    EXPECT_EQ(again.GetInt("first_session"), 1);
    EXPECT_EQ(again.GetInt("negative"), -42);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("name"), "Tèo \"the\" prankster");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_TRUE(again.HasKey("volume"));
}

TEST_F(PreferencesTest, WrongTypeOrMissingKeyReadsAsTheDefault) {
    Preferences prefs(File());
    prefs.SetString("text", "12");
    prefs.SetFloat("real", 1.5f);
    // The text "12" is not parsed as a number, and the real 1.5 is not cut down to 1; both give
    // the caller's default. Only the step from integer to float below is converted.
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_EQ(prefs.GetInt("real", 7), 7);
    EXPECT_EQ(prefs.GetString("real", "d"), "d");
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    prefs.SetInt("count", 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("count"), 3.f) << "an integer reads as a float";
}

TEST_F(PreferencesTest, UnreadableFileStartsEmptyWithAWarningAndIsReplacedOnSave) {
    { std::ofstream(File()) << "{ not json"; }
    Preferences prefs(File());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "unreadable"));
    EXPECT_FALSE(prefs.HasKey("anything"));
    EXPECT_EQ(ReadAll(File()), "{ not json") << "loading never rewrites the file";
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(File()).GetInt("a"), 1);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsSavedNotThrown) {
    Preferences prefs(File());
    // The bytes 0xFF and 0xFE never occur in valid UTF-8. Only the key is checked after the
    // reload, not the text.
    prefs.SetString("bad", std::string("a\xff\xfe", 3));
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(Preferences(File()).HasKey("bad"));
}

// Each way a save can fail must leave the previous file exactly as it was.
TEST_F(PreferencesTest, FailedSaveLeavesTheOldFileWhole) {
    enum class Failure { TempPathTaken, FileSizeLimit };
    for (const Failure failure : {Failure::TempPathTaken, Failure::FileSizeLimit}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // Both paths are cleared because the first round leaves a directory at the temporary path,
        // which would make the second round fail for the wrong reason.
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(eng::AtomicFile::TempPathFor(File()));
        Preferences prefs(File());
        prefs.SetString("level", "3");
        ASSERT_TRUE(prefs.Save());
        const std::string before = ReadAll(File());
        // 64 * 1024 = 65536 characters, far more than the 4096-byte limit set below, so that save
        // runs out of room partway.
        prefs.SetString("level", std::string(64 * 1024, '9'));
        log.Clear();

        // Starts as true so that the check below fails if no save sets it.
        bool saved = true;
        if (failure == Failure::TempPathTaken) {
            // A directory at the temporary path cannot be opened as a file for writing.
            std::filesystem::create_directory(eng::AtomicFile::TempPathFor(File()));
            saved = prefs.Save();
        } else {
            // Writes past the limit fail with EFBIG (root included) once the signal is ignored.
            rlimit old{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
            auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            // Only the soft limit is lowered; a process may raise it again up to its unchanged
            // hard limit, which lets the old value be restored.
            small.rlim_cur = 4096;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            saved = prefs.Save();
            ::setrlimit(RLIMIT_FSIZE, &old);
            ::signal(SIGXFSZ, oldHandler);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Preferences cannot be saved"));
        EXPECT_EQ(ReadAll(File()), before);
        EXPECT_EQ(Preferences(File()).GetString("level"), "3");
        // In the other round the test itself put a directory at that path, so its presence says
        // nothing about the save.
        if (failure == Failure::FileSizeLimit) {
            EXPECT_FALSE(std::filesystem::exists(eng::AtomicFile::TempPathFor(File()))) << "no half file left behind";
        }
    }
}

TEST_F(PreferencesTest, SaveIntoAFolderThatCannotExistFails) {
    { std::ofstream(dataDir() / "plain-file") << "x"; }
    // The parent in this path is a regular file, so no folder can be created there.
    Preferences prefs(dataDir() / "plain-file" / Preferences::kFileName);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Preferences cannot be saved"));
}

}  // namespace
