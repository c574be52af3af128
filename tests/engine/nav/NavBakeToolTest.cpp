/*
 * Runs the nav mesh bake tool as a separate process and judges it from outside. RunTool starts it
 * through the shell and hands back its exit status. The good case then loads the written file,
 * adds it to the world and queries points and a path on it; the bad cases expect a nonzero status
 * and no file. The tests are compiled only when PRANKSTER_NAVBAKE_TOOL, the path of the tool, is
 * defined.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "tests/support/TestWorld.h"

#ifdef PRANKSTER_NAVBAKE_TOOL

namespace {

const std::string kHouse = std::string(PRANKSTER_FIXTURES_DIR) + "/nav/small_house.json";

int RunTool(const std::string& args) {
    // Only the tool's own path is quoted here; args reaches the shell as given, so callers quote
    // their paths themselves.
    const std::string command = std::string("'") + PRANKSTER_NAVBAKE_TOOL + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A process that did not exit normally gives -1, which matches none of the statuses the tests
    // expect (0, 1 or 2).
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

class NavBakeToolTest : public testing_support::TestWorld {};

TEST_F(NavBakeToolTest, BakesAHousePrefabFromItsColliders) {
    const std::string out = (dataDir() / "small_house.navmesh").string();
    ASSERT_EQ(RunTool("'" + kHouse + "' -o '" + out + "' --walkable-layers 9 --obstacle-layers 10 --radius 0.3"), 0);
    const auto data = eng::NavMeshData::LoadFile(out);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->settings().agentRadius, 0.3f);
    eng::NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(eng::NavMesh::SamplePosition({-3, 0, -3}, 0.2f));
    EXPECT_FALSE(eng::NavMesh::SamplePosition({-1.5f, 0, 0}, 0.2f)) << "the wall blocks";
    EXPECT_FALSE(eng::NavMesh::SamplePosition({3, 0, 3}, 0.2f)) << "the table blocks";
    EXPECT_TRUE(eng::NavMesh::SamplePosition({-3, 0, 3}, 0.2f)) << "a trigger volume does not";
    const auto path = eng::NavMesh::CalculatePath({-3, 0, -3}, {-3, 0, 3});
    EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.corners.size(), 3u);
}

TEST_F(NavBakeToolTest, BadInputFailsWithoutWritingAFile) {
    const std::string out = (dataDir() / "bad.navmesh").string();
    const std::string notJson = (dataDir() / "broken.json").string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(notJson) << "{ \"root\": ";
    struct Case {
        const char* name;
        std::string args;
        int status;
    };
    const std::vector<Case> cases = {
        {"missing house", "'" + (dataDir() / "absent.json").string() + "' -o '" + out + "'", 2},
        {"not JSON", "'" + notJson + "' -o '" + out + "'", 2},
        {"nothing walkable", "'" + kHouse + "' -o '" + out + "' --walkable-layers 3 --obstacle-layers 9 10", 1},
        {"layer out of range", "'" + kHouse + "' -o '" + out + "' --walkable-layers 40", 2},
        {"no output named", "'" + kHouse + "'", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunTool(c.args), c.status);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

#endif
