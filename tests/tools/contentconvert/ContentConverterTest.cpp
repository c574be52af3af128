/*
 * Checks that rewriting content from numeric ids and enumerations to their text form keeps what
 * the engine loads from it. The fixture starts an App and registers a small component, so that
 * references and enumerations are tested both directly in a component and inside a list of
 * records. Its tests call the upgrade and comparison code in this process, while the last test
 * starts the real tool on a temporary folder and judges it by exit status and by the files it
 * leaves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/assets/ContentUpgrade.h"
#include "engine/core/ComponentRegistry.h"
#include "tests/support/TestWorld.h"
#include "tools/contentconvert/ContentConverter.h"

using testing_support::TempDir;
using testing_support::TestWorld;
using ordered = nlohmann::ordered_json;

namespace {

namespace fs = std::filesystem;

// Sitting is 7 although it stands at position 1 in the member list, so a conversion that mistook
// the number for a position would not come out as "Sitting".
enum class Posture { Standing = 0, Sitting = 7 };
constexpr std::array<eng::EnumMember<Posture>, 2> EnumMembers(Posture) {
    return {{{"Standing", Posture::Standing}, {"Sitting", Posture::Sitting}}};
}

struct Glance {
    eng::Ref<eng::GameObject> at;
    Posture posture = Posture::Standing;
    static void Describe(eng::FieldBuilder<Glance, Glance>& f) { f.Field("at", &Glance::at).Field("posture", &Glance::posture); }
};

class Watcher : public eng::Component {
public:
    eng::Ref<eng::Transform> target;
    std::vector<Glance> glances;
};

bool RegisterWatcher(eng::ComponentRegistry& registry) {
    return registry.Register<Watcher>("TestWatcher", [](auto& f) {
        f.Field("target", &Watcher::target).Field("glances", &Watcher::glances);
    });
}

ordered ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return ordered::parse(text.str());
}

// Two objects share a name, references are numbers inside a component and inside a list of records,
// and an enumeration is written as its number.
const char* kOld = R"({"root": {"id": 1, "name": "Room", "children": [
  {"id": 2, "name": "Seat"}, {"id": 3, "name": "Seat"},
  {"id": 4, "name": "Eye", "components": [{"type": "TestWatcher", "fields": {"target": 3,
     "glances": [{"at": 2, "posture": 7}, {"at": 1, "posture": 0}]}}]}]}})";

int RunTool(const std::string& args) {
    const int raw = std::system((std::string(PRANKSTER_CONTENTCONVERT_TOOL) + " " + args + " >/dev/null 2>&1").c_str());
    // std::system returns a wait status, not the exit code. A tool ended by a signal gives -1,
    // which matches none of the codes the tests expect.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

class ContentConverterTest : public TestWorld {
protected:
    void SetUp() override {
        // The base creates the App that app() dereferences, so it has to run first. A failed
        // assertion here makes gtest skip the test body.
        TestWorld::SetUp();
        ASSERT_TRUE(RegisterWatcher(app().components()));
    }
};

// The old files kept in the fixtures are what the committed content was before conversion.
TEST_F(ContentConverterTest, CommittedContentLoadsExactlyAsItsOldFormDid) {
    const fs::path old = fs::path(PRANKSTER_FIXTURES_DIR) / "content_v1";
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(old)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), old);
        SCOPED_TRACE(relative.string());
        const ordered before = ReadFile(entry.path());
        const ordered committed = ReadFile(fs::path(PRANKSTER_ASSETS_DIR) / relative);
        // The fixture must still be in the old form, or the comparison below would set two
        // converted files against each other and prove nothing.
        EXPECT_FALSE(eng::ContentUpgrade::IsCurrent(before));
        EXPECT_TRUE(eng::ContentUpgrade::IsCurrent(committed));
        const nlohmann::json loaded = tools::ContentConverter::Loaded(before, relative.string());
        EXPECT_FALSE(loaded.is_null());
        // Both loads are plain json, which sorts its keys, so a different key order in the files
        // does not count as a difference.
        EXPECT_EQ(loaded, tools::ContentConverter::Loaded(committed, relative.string()));
        ++compared;
    }
    // An empty fixture folder would pass the loop without comparing anything; the lower bound
    // turns that into a failure.
    EXPECT_GE(compared, 5);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(ContentConverterTest, UpgradeGivesTextIdsRewritesReferencesAndNamesEnumerations) {
    const ordered before = ordered::parse(kOld);
    ordered after = before;
    ASSERT_TRUE(eng::ContentUpgrade::Upgrade(after));
    // ordered_json keeps keys in file order, so this checks that the format marker is written
    // first; plain json would sort it by name.
    EXPECT_EQ(after.begin().key(), "format");
    EXPECT_EQ(after["format"], 2);
    const ordered& room = after["root"];
    EXPECT_EQ(room["id"], "Room");
    EXPECT_EQ(room["children"][0]["id"], "Seat");
    // Ids come from names, and the second "Seat" gets a suffix. Old id 3 is that second seat, so
    // the target 3 must become "Seat_2", while the glance at 2 becomes "Seat".
    EXPECT_EQ(room["children"][1]["id"], "Seat_2");
    const ordered& fields = room["children"][2]["components"][0]["fields"];
    EXPECT_EQ(fields["target"], "Seat_2");
    EXPECT_EQ(fields["glances"][0]["at"], "Seat");
    EXPECT_EQ(fields["glances"][0]["posture"], "Sitting");
    EXPECT_EQ(fields["glances"][1]["at"], "Room");
    std::string why;
    EXPECT_TRUE(tools::ContentConverter::SameLoad(before, after, "Room.json", why)) << why;

    ordered again = after;
    eng::ContentUpgrade::Upgrade(again);
    EXPECT_EQ(again, after);  // a second run changes nothing
}

TEST_F(ContentConverterTest, ALoadDifferenceIsCaught) {
    const ordered before = ordered::parse(kOld);
    ordered after = before;
    eng::ContentUpgrade::Upgrade(after);
    // "Seat" is a valid id too, so the file still reads well and only comparing the loaded results
    // can show that the reference moved.
    after["root"]["children"][2]["components"][0]["fields"]["target"] = "Seat";  // the other seat
    std::string why;
    EXPECT_FALSE(tools::ContentConverter::SameLoad(before, after, "Room.json", why));
    EXPECT_NE(why.find("target"), std::string::npos) << why;
}

TEST(ContentConvertTool, ConvertsOldFilesOnceAndChecks) {
    TempDir dir;
    fs::create_directories(dir.path() / "Resources" / "Anims");
    const fs::path clip = dir.path() / "Resources" / "Anims" / "Nod.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool starts.
    std::ofstream(clip) << R"({"length": 1, "tracks": [{"path": "", "property": "localRotation", "keys": [[0, [10, 0, 0]]]}]})";
    std::ofstream(dir.path() / "Resources" / "notes.json") << R"({"hello": 1})";
    const std::string assets = "--assets " + dir.path().string();
    // With --check an old file gives status 1 and stays as it was. The plain run then converts it
    // with status 0, after which the same check passes.
    EXPECT_EQ(RunTool(assets + " --check"), 1);
    EXPECT_FALSE(eng::ContentUpgrade::IsCurrent(ReadFile(clip)));
    EXPECT_EQ(RunTool(assets), 0);
    EXPECT_TRUE(eng::ContentUpgrade::IsCurrent(ReadFile(clip)));
    EXPECT_EQ(ReadFile(dir.path() / "Resources" / "notes.json"), ordered::parse(R"({"hello": 1})"));
    EXPECT_EQ(RunTool(assets + " --check"), 0);
    // A file that cannot be parsed gives 1, whereas a missing assets folder or an unknown flag
    // gives 2.
    std::ofstream(dir.path() / "Resources" / "Broken.json") << "{\"root\": ";
    EXPECT_EQ(RunTool(assets), 1);
    EXPECT_EQ(RunTool("--assets " + (dir.path() / "missing").string()), 2);
    EXPECT_EQ(RunTool("--no-such-flag"), 2);
}
