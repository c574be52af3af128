// prankster-save end to end: the real executable on the platform's save files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& file) { return std::string(PRANKSTER_FIXTURES_DIR) + "/nrbf/" + file; }

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class PranksterSaveTool : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prankster-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the tool with `args`, feeding `input` on standard input; `prefix` goes before the tool.
    ToolRun Tool(const std::string& args, const std::string& input = "", const std::string& prefix = "") const {
        const std::string in = folder + "/stdin";
        std::ofstream(in, std::ios::binary) << input;
        const std::string command = prefix + "'" + std::string(PRANKSTER_SAVE_TOOL) + "' " + args + " < '" + in + "' > '" +
                                    folder + "/stdout' 2> '" + folder + "/stderr'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(folder + "/stdout"), Slurp(folder + "/stderr")};
    }

    static void ExpectOneLineFailure(const ToolRun& run) {
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.rfind("prankster-save: ", 0), 0u) << run.err;
    }

    std::string folder;
};

const char* const kFixtures[] = {"ItemDataPath",      "LevelDataPath",        "SettingDataPath",
                                 "UserProfileManagerDataPath", "TimeSchedulePath", "TimeScheduleClock",
                                 "FacebookUserDataPath", "tmp_all_data"};

TEST_F(PranksterSaveTool, DumpsEveryFixtureAsItsJson) {
    for (const std::string name : kFixtures) {
        const ToolRun run = Tool("dump '" + Fixture(name + ".bin") + "'");
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(Slurp(Fixture(name + ".json")))) << name;
    }
}

// The JSON leaves out list capacities; where the fixture had none to spare the file comes out
// byte for byte, and every file dumps back to the JSON it was written from.
TEST_F(PranksterSaveTool, WritesEveryFixtureFromItsJson) {
    for (const std::string name : kFixtures) {
        const std::string json = Slurp(Fixture(name + ".json"));
        const std::string written = folder + "/" + name;
        const ToolRun run = Tool("write '" + written + "'", json);
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        if (name != "LevelDataPath" && name != "tmp_all_data") {
            EXPECT_EQ(Slurp(written), Slurp(Fixture(name + ".bin"))) << name;
        }
        const ToolRun dump = Tool("dump '" + written + "'");
        ASSERT_EQ(dump.status, 0) << name << ": " << dump.err;
        EXPECT_EQ(nlohmann::json::parse(dump.out), nlohmann::json::parse(json)) << name;
    }
}

TEST_F(PranksterSaveTool, AMissingFileIsAOneLineFailure) { ExpectOneLineFailure(Tool("dump '" + folder + "/none'")); }

TEST_F(PranksterSaveTool, AnUnreadableFileIsAOneLineFailure) {
    const std::string bin = Slurp(Fixture("ItemDataPath.bin"));
    std::ofstream(folder + "/cut", std::ios::binary) << bin.substr(0, bin.size() / 2);
    const ToolRun run = Tool("dump '" + folder + "/cut'");
    ExpectOneLineFailure(run);
    EXPECT_NE(run.err.find("unexpected end of data"), std::string::npos) << run.err;
}

// A FIFO or a folder where the file should be is refused at once; a FIFO with no writer must not
// hold the tool (the bound is only there so that a regression fails instead of hanging).
TEST_F(PranksterSaveTool, SomethingOtherThanAFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
    fs::create_directory(folder + "/dir");
    for (const std::string name : {"fifo", "dir"}) {
        const ToolRun run = Tool("dump '" + folder + "/" + name + "'", "", "timeout 120 ");
        ExpectOneLineFailure(run);
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << name << ": " << run.err;
    }
}

// Every value of a file that lost only its end marker is still there to see; the damage is named.
TEST_F(PranksterSaveTool, AFileThatLostItsEndDumpsEveryValueAndSaysSo) {
    const std::string bin = Slurp(Fixture("ItemDataPath.bin"));
    std::ofstream(folder + "/cut", std::ios::binary) << bin.substr(0, bin.size() - 1);
    const ToolRun run = Tool("dump '" + folder + "/cut'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(Slurp(Fixture("ItemDataPath.json"))));
    EXPECT_EQ(run.err.rfind("prankster-save: " + folder + "/cut: damaged: unexpected end of data", 0), 0u) << run.err;
}

TEST_F(PranksterSaveTool, MalformedJsonIsAOneLineFailureAndWritesNothing) {
    for (const std::string& input : {std::string("{\"record\": \"ItemData\", "), std::string("{\"record\":\"UserProfile\",\"value\":{}}")}) {
        const ToolRun run = Tool("write '" + folder + "/out'", input);
        ExpectOneLineFailure(run);
        EXPECT_FALSE(fs::exists(folder + "/out"));
    }
}

TEST_F(PranksterSaveTool, AFileThatCannotBeWrittenIsAOneLineFailure) {
    ExpectOneLineFailure(Tool("write '" + folder + "/no/such/folder/out'", Slurp(Fixture("SettingDataPath.json"))));
}

TEST_F(PranksterSaveTool, WithoutACommandItFails) {
    EXPECT_EQ(Tool("").status, 2);
    EXPECT_EQ(Tool("frobnicate x").status, 2);
}

}  // namespace
