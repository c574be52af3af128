/*
 * Tests the include checker at three levels: its text functions on made-up paths, a full scan of a
 * small scratch tree, and a full scan of the project's own sources. The made-up paths need not
 * exist, as Check and Resolve only compare strings. The project scan is the one that fails when
 * somebody adds an include pointing up the layers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/project/IncludeLayers.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::IncludeLayers;

// Every include of the project's own sources keeps to the layer graph; a failure lists each
// offending include with its file and line.
TEST(IncludeLayersTest, EveryIncludeOfTheSourceTreeKeepsToTheLayers) {
    const std::filesystem::path root = PRANKSTER_SOURCE_DIR;
    // Stops at once if the compiled-in root is not the source tree, before Scan tries to walk it.
    ASSERT_TRUE(std::filesystem::exists(root / "engine/core/World.h")) << root;
    int filesRead = 0;
    const auto violations = IncludeLayers::Scan(root, {"engine", "game", "tools", "tests", "bench"}, filesRead);
    // A scan that read no files would also report no violations, so the count guards against an
    // empty pass.
    EXPECT_GT(filesRead, 0);
    std::string report;
    for (const auto& v : violations)
        report += v.file + ":" + std::to_string(v.line) + ": #include \"" + v.include + "\": " + v.reason + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

// Each pair goes through Check, and an empty reason counts as allowed. The refused pairs climb the
// ranks, from neighbouring steps such as core 0 to routine 1 up to core 0 to bench 8. In the last
// pair the bare name resolves beside its file to tests/game/data/SaveTestSupport.h, so both ends
// rank 8.
TEST(IncludeLayersTest, ALowerLayerMayNotIncludeAHigherOne) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"engine/physics/PhysicsWorld.cpp", "engine/app/App.h", false},
        {"engine/core/World.cpp", "engine/routine/Routine.h", false},
        {"engine/routine/Routine.h", "engine/assets/Resources.h", false},
        {"engine/assets/Resources.cpp", "engine/platform/Platform.h", false},
        {"engine/platform/Platform.cpp", "engine/render/Mesh.h", false},
        {"engine/render/Renderer.cpp", "engine/ui/UiSystem.h", false},
        {"engine/ui/Text.cpp", "engine/app/App.h", false},
        {"engine/app/App.cpp", "game/core/GameComponents.h", false},
        {"game/play/GameManager.cpp", "tests/support/TestWorld.h", false},
        {"game/play/GameManager.cpp", "tools/synth/Voices.h", false},
        {"engine/core/Mesh.h", "bench/Thing.h", false},
        // Side by side in one layer, lower, and the top layers among themselves.
        {"engine/nav/NavMeshWorld.cpp", "engine/physics/Physics.h", true},
        {"engine/anim/Animator.cpp", "engine/ui/RectTransform.h", true},
        {"engine/ui/Canvas.cpp", "engine/core/Screen.h", true},
        {"engine/app/App.cpp", "engine/anim/Animator.h", true},
        {"game/play/GameManager.cpp", "engine/app/App.h", true},
        {"tests/tools/synth/VoicesTest.cpp", "tools/synth/Voices.h", true},
        {"bench/engine_core.cpp", "tests/support/TestWorld.h", true},
        {"tests/game/data/SaveTest.cpp", "SaveTestSupport.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeLayers::Check(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
}

TEST(IncludeLayersTest, FoldersOutsideTheGraphAreRefused) {
    // An unranked folder is refused at either end: here it is the including file, in the next line
    // the target.
    EXPECT_FALSE(IncludeLayers::Check("engine/net/Socket.cpp", "engine/core/Log.h").empty());
    EXPECT_FALSE(IncludeLayers::Check("engine/core/Log.cpp", "engine/net/Socket.h").empty());
    // Two steps up from engine/core lead to the root, so this resolves to scripts/x.h, which no
    // layer covers.
    EXPECT_FALSE(IncludeLayers::Check("engine/core/Log.cpp", "../../scripts/x.h").empty());
}

TEST(IncludeLayersTest, IncludesAreReadWithTheirLinesAndRelativeOnesResolveBesideTheirFile) {
    const auto found = IncludeLayers::QuotedIncludes(
        "#include <vector>\n"
        "#include \"engine/core/Log.h\"\n"
        "// a comment\n"
        "  #  include \"NrbfBytes.h\"  // spaced\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (std::pair<int, std::string>{2, "engine/core/Log.h"}));
    EXPECT_EQ(found[1], (std::pair<int, std::string>{4, "NrbfBytes.h"}));
    EXPECT_EQ(IncludeLayers::Resolve("tests/game/data/A.cpp", "NrbfBytes.h"), "tests/game/data/NrbfBytes.h");
    EXPECT_EQ(IncludeLayers::Resolve("engine/ui/Text.cpp", "../app/App.h"), "engine/app/App.h");
    EXPECT_EQ(IncludeLayers::Resolve("engine/ui/Text.cpp", "engine/core/Log.h"), "engine/core/Log.h");
    // Check must resolve before ranking: taken as written, "../app/App.h" would be refused for
    // having no layer, while resolved it is refused as 6 above 5.
    EXPECT_FALSE(IncludeLayers::Check("engine/ui/Text.cpp", "../app/App.h").empty());
}

// A violation planted in a scratch tree is reported with its file and line.
TEST(IncludeLayersTest, AScanNamesTheFileAndLineOfAnOffendingInclude) {
    const testing_support::TempDir dir;
    const std::filesystem::path& root = dir.path();
    std::filesystem::create_directories(root / "engine/physics");
    std::ofstream(root / "engine/physics/World.cpp")
        << "#include \"engine/core/Log.h\"\n\n#include \"engine/app/App.h\"\n";
    // The same bad include in a .txt file must be neither counted nor reported, hence one file
    // read and one violation.
    std::ofstream(root / "engine/physics/notes.txt") << "#include \"engine/app/App.h\"\n";
    int filesRead = 0;
    const auto violations = IncludeLayers::Scan(root, {"engine"}, filesRead);
    EXPECT_EQ(filesRead, 1);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].file, "engine/physics/World.cpp");
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[0].include, "engine/app/App.h");
}

}  // namespace
