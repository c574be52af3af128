// prankster-levels end to end: the real executable on the real houses and on broken copies of
// them, and the house tool refusing broken house files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Exec also uses -1 for a tool that did not exit by itself, so a crash can never pass for one of
// the expected codes 0, 1 and 2.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged, so a house can be put back exactly. A file that cannot be opened
// gives an empty string, which ReadJson then rejects with a parse exception.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

json ReadJson(const fs::path& path) { return json::parse(Slurp(path)); }

// The temporary stream is flushed and closed at the end of the statement, so a tool started next
// sees the whole file.
void WriteJson(const fs::path& path, const json& doc) { std::ofstream(path) << doc.dump(1); }

// The child of the house root with that id.
json& Child(json& house, const std::string& id) {
    // Returns a reference into the document, so an assignment through it edits the house itself.
    // The document must outlive the result.
    for (json& c : house["root"]["children"])
        if (c.value("id", "") == id) return c;
    // Throwing makes the test fail when an id has been renamed, rather than letting a case run on
    // an unbroken house.
    throw std::runtime_error("no child " + id);
}

// The level fields sit in the root's first component. On a non-const document operator[] adds a
// missing key instead of failing, so a misspelt field name in an edit creates a new field and
// leaves the real one intact.
json& Fields(json& house) { return house["root"]["components"][0]["fields"]; }

}  // namespace

// Gives each test its own copy of the prefabs and house files and runs the tools against that
// copy, so the tests can break files without touching the project's assets or each other.
class PranksterLevelsTool : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(PRANKSTER_ASSETS_DIR) / "Resources", dir.path() / "Resources", fs::copy_options::recursive);
        fs::copy(fs::path(PRANKSTER_ASSETS_DIR) / "levels", dir.path() / "levels", fs::copy_options::recursive);
    }

    // Runs a shell command and collects its exit status and both output streams. The two capture
    // files are overwritten by each run, but their text is copied into the result, so an earlier
    // ToolRun stays valid after a later one.
    ToolRun Exec(const std::string& command) const {
        const std::string out = (dir.path() / "stdout").string(), err = (dir.path() / "stderr").string();
        const int raw = std::system((command + " > '" + out + "' 2> '" + err + "'").c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    }
    // The assets option follows the arguments, so Levels("") still names the folder and lacks only
    // the command.
    ToolRun Levels(const std::string& args) const {
        return Exec("'" + std::string(PRANKSTER_LEVELS_TOOL) + "' " + args + " --assets '" + dir.path().string() + "'");
    }
    // The assignment in front of the command sets PRANKSTER_NAVBAKE for this one process only. The
    // script itself runs from the source tree, but its assets folder is the copy, where the built
    // prefab can be read back through Flat().
    ToolRun HouseTool() const {
        return Exec("PRANKSTER_NAVBAKE='" + std::string(PRANKSTER_NAVBAKE_TOOL) + "' '" + PRANKSTER_PYTHON + "' '" +
                    PRANKSTER_SOURCE_DIR + "/tools/housegen/housegen.py' --assets '" + dir.path().string() + "'");
    }
    [[nodiscard]] fs::path Flat() const { return dir.path() / "Resources/Levels/House_Flat.json"; }
    // Works on the file as it stands, so edits pile up across calls unless the caller restores the
    // original first.
    void EditFlat(const std::function<void(json&)>& edit) const {
        json doc = ReadJson(Flat());
        edit(doc);
        WriteJson(Flat(), doc);
    }

    // Constructed before SetUp fills it and destroyed after the test, which removes the copies and
    // the captured output.
    testing_support::TempDir dir;
};

// One broken copy of a house: what is edited and the line the checker must print for it.
struct BrokenHouse {
    const char* name;
    std::function<void(json&)> edit;
    // Searched for as a substring of the output, so a case may give only the part of the line that
    // matters, as the one for GheSofa leaves out the file and level.
    std::string expected;
};

// This is also the baseline for the tests below: status 1 on an edited house points to the edit
// only while the unedited houses give 0.
TEST_F(PranksterLevelsTool, TheRealHousesHoldEveryInvariant) {
    const ToolRun run = Levels("check");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("every level holds"), std::string::npos) << run.out;
}

TEST_F(PranksterLevelsTool, EachBrokenHouseIsReportedWithFileFieldAndReason) {
    const std::string file = "Resources/Levels/House_Flat.json: level 1: ";
    // The edits write item ids as numbers while the checker answers with names: 2008 is reported
    // as TuLanh and 2015 as Toillet. The house's first entry in levelInfos is level 1, hence index
    // 0 in the paths.
    const BrokenHouse cases[] = {
        {"a routine id naming no item", [](json& h) { Fields(h)["levelInfos"][0]["routineItems"][0] = 2008; },
         file + "LevelPrefab/levelInfos/0/routineItems/0: TuLanh names no item of the house"},
        {"a target the house lacks", [](json& h) { Fields(h)["levelInfos"][0]["prankObjectives"][1] = 2015; },
         file + "LevelPrefab/levelInfos/0/prankObjectives/1: Toillet names no prank target of the house"},
        {"a tool no bundle offers",
         [](json& h) {
             // The new list replaces the bundle's whole offer. Only item 1002, KeoDinh, is left,
             // so the one TuiXiHoi the targets need is set against an offer of 0.
             Child(h, "Bundle_TuSach")["overrides"][0]["modify"][0]["fields"]["Tools"] = json::parse(R"([{"itemID": 1002, "count": 1}])");
         },
         file + "LevelPrefab/levelInfos/0/prankObjectives: the targets need TuiXiHoi x1; the tool bundles offer 0"},
        {"a target outside the walls", [](json& h) { Child(h, "GheSofa")["position"] = {20, 0, 20}; },
         "GheSofa (anchor at (20.00, 19.09)) cannot be reached from the player's start"},
        {"a routine item with its anchor in a wall", [](json& h) { Child(h, "BanAn")["position"] = {-1.6, 0, -2.2}; },
         file + "LevelPrefab/levelInfos/0/routineItems: the enemy's walk to BanAn ends"},
        {"a player boxed in a wall", [](json& h) { Child(h, "player")["position"] = {0, 0, 3}; },
         "Resources/Levels/House_Flat.json: LevelPrefab/playerController: the start (0.00, 3.00) is off the walkable floor"},
        {"an inside-out camera box",
         [](json& h) { std::swap(Fields(h)["BoundBottomLeft"], Fields(h)["BoundUpperRight"]); },
         "Resources/Levels/House_Flat.json: LevelPrefab/BoundBottomLeft: the camera box is inside out"},
        {"a camera box past the house", [](json& h) { Fields(h)["BoundUpperRight"][0] = 9; },
         "LevelPrefab/BoundBottomLeft: the camera may look at (-2.50, -3.00) to (9.00, 1.00), outside the house"},
    };
    const std::string original = Slurp(Flat());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the untouched bytes back before each edit, so every run sees exactly one fault and
        // the cases do not depend on their order.
        std::ofstream(Flat()) << original;
        EditFlat(c.edit);
        const ToolRun run = Levels("check");
        // Status 1 means that the checker ran and found a broken level; input it cannot work with
        // gives 2.
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

// The garden's levels 4 and 6 switch its study camera on, 5 and 6 its dog.
TEST_F(PranksterLevelsTool, EachBrokenCameraOrDogIsReportedWithLevelAndField) {
    const std::string garden = "Resources/Levels/House_Garden.json: ";
    // In this house the index in levelInfos is not the level number: entry 1 is level 4 and entry
    // 2 is level 5. Levels 4 and 6 share PoolCam, so the two sweep cases look for the fault under
    // one level each. Their message prints angle and rate together, so it also relies on the
    // unedited values: rate 2 when the angle is set to 0, and 90 degrees when the rate is.
    const BrokenHouse cases[] = {
        {"a camera record naming no camera", [](json& h) { Fields(h)["levelInfos"][1]["cameraStates"][0]["camera"] = nullptr; },
         garden + "level 4: LevelPrefab/levelInfos/1/cameraStates/0/camera: names no security camera"},
        {"a camera task its model lacks", [](json& h) { Fields(h)["levelInfos"][1]["cameraStates"][0]["states"] = {0}; },
         garden + "level 4: LevelPrefab/levelInfos/1/cameraStates/0/states: camera PoolCam has no task record of type 0"},
        {"a camera given no task", [](json& h) { Fields(h)["levelInfos"][1]["cameraStates"][0]["states"] = json::array(); },
         garden + "level 4: LevelPrefab/levelInfos/1/cameraStates/0/states: camera PoolCam is given no task"},
        {"a sweep of no angle", [](json& h) { Child(h, "PoolCam")["components"][1]["fields"]["rotateAngle"] = 0; },
         garden + "level 4: LevelPrefab/enemyCameras: camera PoolCam sweeps 0 degrees at rate 2"},
        {"a sweep that never turns", [](json& h) { Child(h, "PoolCam")["components"][1]["fields"]["rotateSpeed"] = 0; },
         garden + "level 6: LevelPrefab/enemyCameras: camera PoolCam sweeps 90 degrees at rate 0"},
        {"a dog walk of one point", [](json& h) { Fields(h)["dogWalkPath"] = {"DogWalk0"}; },
         garden + "level 5: LevelPrefab/dogWalkPath: the dog's path has 1 point(s); it needs two or more"},
        {"a dog walk point off the mesh", [](json& h) { Child(h, "DogWalk1")["position"] = {20, 0, 20}; },
         garden + "level 5: LevelPrefab/dogWalkPath/1: the point (20.00, 20.00) is off the walkable floor"},
        {"a dog state the dog has no record of", [](json& h) { Fields(h)["levelInfos"][2]["dogStates"][1] = "CryRun"; },
         garden + "level 5: LevelPrefab/levelInfos/2/dogStates/1: the dog has no task record for the state 'CryRun'"},
    };
    const fs::path file = dir.path() / "Resources/Levels/House_Garden.json";
    const std::string original = Slurp(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing the saved text afresh undoes the previous case's edit, so the file need not be
        // restored in between.
        json doc = json::parse(original);
        c.edit(doc);
        WriteJson(file, doc);
        const ToolRun run = Levels("check");
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

TEST_F(PranksterLevelsTool, AnEmptyCatalogueIsBrokenAndAMissingOneIsBadInput) {
    const fs::path catalogue = dir.path() / "Resources/Managers/LevelManager.json";
    json doc = ReadJson(catalogue);
    // A catalogue that can be read but lists no house is a finding: status 1, with the reason on
    // standard output.
    doc["root"]["components"][0]["fields"]["levelPrefabs"] = json::array();
    WriteJson(catalogue, doc);
    ToolRun run = Levels("check");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("LevelManager/levelPrefabs: the catalogue names no house"), std::string::npos) << run.out;
    fs::remove(catalogue);
    // Without the file neither command has anything to work on, so both give status 2 and the
    // reason goes to standard error instead.
    for (const char* command : {"check", "list"}) {
        run = Levels(command);
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("prankster-levels: the catalogue"), std::string::npos) << run.err;
    }
    // Wrong usage shares status 2 with unreadable input: first no command at all, then an unknown
    // option after a valid command.
    EXPECT_EQ(Levels("").status, 2);
    EXPECT_EQ(Levels("check --bogus").status, 2);
}

TEST_F(PranksterLevelsTool, TheJsonTableHasOneObjectPerLevel) {
    const ToolRun run = Levels("list --json");
    // Has to stop the test on failure, as parsing the output of a failed run would throw and hide
    // the tool's own message.
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole of standard output is parsed, so any extra line printed there by the tool would
    // break this test.
    const json table = json::parse(run.out);
    ASSERT_TRUE(table.is_array());
    // Indexing a const json array past its end is undefined, so the size is settled before the
    // first row is read.
    ASSERT_GE(table.size(), 3u);
    const json& first = table[0];
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["house"], "House_Flat");
    // JSON arrays compare element by element, so the order of targets and tools counts as well as
    // their names.
    EXPECT_EQ(first["targets"], json::parse(R"(["GheSofa", "BanAn"])"));
    EXPECT_EQ(first["tools"], json::parse(R"(["TuiXiHoi", "KeoDinh"])"));
    EXPECT_EQ(first["cameras"], 0);
    EXPECT_EQ(first["dog"], false);
    EXPECT_EQ(first["miniGame"], false);
    // Seven is the number of keys checked above, from level to miniGame. A new column in the table
    // needs a new number here.
    for (const json& row : table) EXPECT_EQ(row.size(), 7u);
}

TEST_F(PranksterLevelsTool, TheHouseToolRefusesABrokenHouseNamingFileAndField) {
    const fs::path house = dir.path() / "levels/01_flat.house.json";
    const std::string original = Slurp(house);
    // The path in each message leads from the top of the house file to the faulty value, so
    // /items/0/tools/0 is the first tool of the first item. The edits rely on the file's order:
    // item 0 is a tool bundle and item 1 is a prank target, which is why "needs" is refused
    // outright on the first but checked in detail on the second.
    const BrokenHouse cases[] = {
        {"an unknown piece", [](json& h) { h["furniture"][0]["piece"] = "Throne"; },
         "levels/01_flat.house.json: /furniture/0/piece: 'Throne' is not in the furniture library"},
        {"an unknown item", [](json& h) { h["items"][0]["item"] = "Bundle_Nowhere"; },
         "levels/01_flat.house.json: /items/0/item: 'Bundle_Nowhere' is no prank target, tool bundle or hiding place"},
        {"a routine item not placed", [](json& h) { h["levels"][0]["routine"][0] = "TuLanh"; },
         "levels/01_flat.house.json: /levels/0/routine/0: 'TuLanh' is not placed in the house"},
        {"a slanted wall", [](json& h) { h["walls"][0]["to"] = {5, 4}; },
         "levels/01_flat.house.json: /walls/0: walls run along x or along z"},
        {"a mini-game flag that is no flag", [](json& h) { h["levels"][0]["isMiniGame"] = "yes"; },
         "levels/01_flat.house.json: /levels/0/isMiniGame: should be bool"},
        {"a mini-game scene that does not exist",
         [](json& h) {
             // The flag is set too, so that the scene's name is the only fault; without it the
             // rule tested by the next case would apply.
             h["levels"][0]["isMiniGame"] = true;
             h["levels"][0]["gameScene"] = "ArenaScene";
         },
         "levels/01_flat.house.json: /levels/0/gameScene: 'ArenaScene' is not a scene under assets/scenes"},
        {"a scene without the mini-game flag", [](json& h) { h["levels"][0]["gameScene"] = "OperaKingGameScene"; },
         "levels/01_flat.house.json: /levels/0/gameScene: only a record with \"isMiniGame\": true names a scene"},
        {"tools a bundle would need", [](json& h) { h["items"][0]["needs"] = json::parse(R"([["KeoDinh", 1]])"); },
         "levels/01_flat.house.json: /items/0/needs: only a prank target needs tools"},
        {"a need naming no tool", [](json& h) { h["items"][1]["needs"] = json::parse(R"([["Nothing", 1]])"); },
         "levels/01_flat.house.json: /items/1/needs/0: 'Nothing' is no item id"},
        {"a need without its count", [](json& h) { h["items"][1]["needs"] = json::parse(R"([["KeoDinh"]])"); },
         "levels/01_flat.house.json: /items/1/needs/0: should be [tool id, count] with a count of 1 or more"},
        {"a need of no tools", [](json& h) { h["items"][1]["needs"] = json::array(); },
         "levels/01_flat.house.json: /items/1/needs: should be a list of [tool id, count]"},
        {"a bundle offering none of a tool", [](json& h) { h["items"][0]["tools"][0][1] = 0; },
         "levels/01_flat.house.json: /items/0/tools/0: should be [tool id, count] with a count of 1 or more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json doc = json::parse(original);
        c.edit(doc);
        WriteJson(house, doc);
        const ToolRun run = HouseTool();
        // The house tool treats a broken house as bad input, so it answers with status 2 on
        // standard error, where the level checker gives 1 on standard output.
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    }
    std::ofstream(house) << original;
    const std::string text = "{\"house\": ";
    // Cut-off text cannot come from WriteJson, so it is written directly. There is no field to
    // point at in it, and the message names the file alone.
    std::ofstream(house) << text;
    const ToolRun run = HouseTool();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("01_flat.house.json: cannot be read as JSON"), std::string::npos) << run.err;
}

// A target's own tools give way to the house's: the prefab stores them, and the checker then holds
// the level's bundles to them (the flat's one bundle has a single KeoDinh, the table needs it too).
TEST_F(PranksterLevelsTool, ATargetsNeedsInTheHouseReplaceItsToolsAndAreChecked) {
    const fs::path house = dir.path() / "levels/01_flat.house.json";
    json doc = ReadJson(house);
    // The edits below go by position, so this stops the test if another item has taken GheSofa's
    // place in the file.
    ASSERT_EQ(doc["items"][1]["item"], "GheSofa");
    // The house file names tools in pairs of id and count. The prefab stores numbers instead, so
    // TuiXiHoi and KeoDinh must come back below as 1001 and 1002, in the same order.
    doc["items"][1]["needs"] = json::parse(R"([["TuiXiHoi", 1], ["KeoDinh", 1]])");
    WriteJson(house, doc);
    const ToolRun built = HouseTool();
    // SetUp has already copied a finished prefab, so after a failed build the lines below would
    // read that old one.
    ASSERT_EQ(built.status, 0) << built.out << built.err;
    json flat = ReadJson(Flat());
    EXPECT_EQ(Child(flat, "GheSofa")["overrides"][0]["modify"][0]["fields"]["toolsRequired"],
              json::parse(R"([{"itemID": 1001, "count": 1}, {"itemID": 1002, "count": 1}])"));
    const ToolRun run = Levels("check");
    // The house tool accepted these needs, as each names a real tool and count. Whether the
    // bundles can supply them for the whole level is found only by the checker.
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("level 1: LevelPrefab/levelInfos/0/prankObjectives: the targets need KeoDinh x2; the tool "
                           "bundles offer 1"),
              std::string::npos)
        << run.out;
}
