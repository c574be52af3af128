// Recorded plays through the real executable: one seed gives one recording, a replay reproduces
// its play, the committed play of every house still reproduces, and a recording that is damaged
// or of another game is refused with exit status 2 before anything is played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

// Index i holds line i + 1 of the file, which is how the refusals below count. A file that cannot
// be opened gives an empty list.
std::vector<std::string> LinesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Slurp(const fs::path& file) {
    // Opened as binary so that no line ending is translated and the comparison is byte for byte.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The result line a recording says it ended with, read from its end line.
std::string RecordedResult(const fs::path& file) {
    // Takes the last line without a check, so the file must have at least one.
    const std::string last = LinesOf(file).back();
    const size_t at = last.find("result: ");
    // Cuts from "result: " up to the next quote: a line ending in "result: outcome=won"} gives
    // result: outcome=won.
    return at == std::string::npos ? std::string() : last.substr(at, last.find('"', at) - at);
}

fs::path Fixture(int level) {
    return fs::path(PRANKSTER_FIXTURES_DIR) / "replays" / ("level-" + std::to_string(level) + ".jsonl");
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prankster-replay-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    [[nodiscard]] ProgramRun Game(const std::string& args) const {
        return ProgramRun::Start(folder, PRANKSTER_EXECUTABLE, "--headless " + args);
    }
    // A fresh save folder per run, so both runs start from the same nothing.
    [[nodiscard]] std::string FreshData(const std::string& name) const {
        return "--data-dir '" + (folder / name).string() + "'";
    }
    // The reverse of LinesOf: it puts back the newline that reading took from each line.
    [[nodiscard]] fs::path WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
        std::ofstream out(folder / name);
        for (const std::string& line : lines) out << line << '\n';
        return folder / name;
    }

    fs::path folder;
};

TEST_F(Replay, OneSeedRecordsTheSameBytesAndItsReplayEndsTheSame) {
    const std::string play = "--level 1 --autopilot --seed 1 --frames 4000 ";
    // The two runs differ only in their save folder and recording file; level, seed and frame
    // limit are shared through play.
    const ProgramRun first = Game(play + FreshData("a") + " --record '" + (folder / "a.jsonl").string() + "'");
    const ProgramRun second = Game(play + FreshData("b") + " --record '" + (folder / "b.jsonl").string() + "'");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string recorded = Slurp(folder / "a.jsonl");
    // Guards the comparison below, which two empty recordings would also pass.
    EXPECT_GT(LinesOf(folder / "a.jsonl").size(), 100u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both recordings in full.
    EXPECT_TRUE(recorded == Slurp(folder / "b.jsonl")) << "two runs with seed 1 recorded different plays";

    const std::string result = RecordedResult(folder / "a.jsonl");
    EXPECT_NE(result.find("outcome=won"), std::string::npos) << result;
    // Neither level nor seed is passed, so the replay has to take them from the recording.
    const ProgramRun replay = Game("--replay '" + (folder / "a.jsonl").string() + "'");
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find(result), std::string::npos) << replay.output;
    EXPECT_NE(first.output.find(result), std::string::npos) << first.output;
}

TEST_F(Replay, TheCommittedPlayOfEveryHouseStillReproduces) {
    for (const int level : {1, 2, 3}) {
        const fs::path file = Fixture(level);
        ASSERT_TRUE(fs::exists(file)) << file;
        const ProgramRun run = Game("--replay '" + file.string() + "'");
        // Only the last 3000 characters of the output are shown: 10000 characters start at 7000.
        // The size is tested first because the unsigned subtraction would wrap on shorter output.
        EXPECT_EQ(run.status, 0)
            << "The recorded play of level " << level << " (" << file << ") no longer plays as it was recorded.\n"
            << "If a level, the autopilot or the rules changed on purpose, record the houses again with\n"
            << "    scripts/record-replays.sh build/game/prankster\n"
            << "and commit tests/fixtures/replays; otherwise the game has become nondeterministic.\n"
            << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
        EXPECT_NE(run.output.find(RecordedResult(file)), std::string::npos) << RecordedResult(file);
    }
}

TEST_F(Replay, DamagedOrForeignRecordingsAreStatusTwoNamingTheLine) {
    const std::vector<std::string> good = LinesOf(Fixture(1));
    ASSERT_GT(good.size(), 20u);
    std::vector<std::string> otherBuild = good, cut(good.begin(), good.begin() + 12), edited = good, extra = good;
    // The text searched for is 9 characters long and is put back with 0.0.0- after it. The line
    // stays valid JSON and only the build it names is different.
    otherBuild[0].replace(otherBuild[0].find("\"build\":\""), 9, "\"build\":\"0.0.0-");
    // Keeps the first 12 lines and halves the last, as a write that was broken off would leave it.
    cut.back().resize(cut.back().size() / 2);
    edited[9] = "{\"frame\":9,\"keys\":[\"W\"";
    extra[4].insert(extra[4].size() - 1, ",\"cheat\":1");
    struct Case {
        std::string name;
        std::string args;
        std::string says;
    };
    const std::string one = "'" + Fixture(1).string() + "'";
    const Case cases[] = {
        {"another build", "--replay '" + WriteLines("build.jsonl", otherBuild).string() + "'", "line 1: recorded by build"},
        {"another level", "--level 2 --replay " + one, "line 1: a recording of level 1, not level 2"},
        {"another seed", "--seed 5 --replay " + one, "line 1: recorded with seed 1, not seed 5"},
        {"truncated", "--replay '" + WriteLines("cut.jsonl", cut).string() + "'", "line 12: not a complete JSON value"},
        {"hand-edited", "--replay '" + WriteLines("edit.jsonl", edited).string() + "'", "line 10: not a complete"},
        {"unknown field", "--replay '" + WriteLines("extra.jsonl", extra).string() + "'", "line 5: unknown field 'cheat'"},
        {"missing file", "--replay '" + (folder / "none.jsonl").string() + "'", "cannot be read"},
        {"with the autopilot", "--autopilot --replay " + one, "no --autopilot"},
        {"with a recording", "--record x.jsonl --replay " + one, "use one"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Game(c.args);
        EXPECT_EQ(run.status, 2) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << "\n" << run.output;
        // A finished game prints its result, so the absence of that text shows the refusal came
        // before any play.
        EXPECT_EQ(run.output.find("result:"), std::string::npos) << c.name << ": a game was played\n" << run.output;
    }
}

}  // namespace
