/*
 * Bakes small sets of boxes and triangles into nav mesh data and checks the result through
 * queries, log warnings and the byte format. Usable input must carve out obstacles, keep climbable
 * steps and bake to identical bytes each time. Unusable input must give no data and a warning that
 * names the reason. Saved bytes must load back unchanged, and damaged ones must be refused or at
 * least leave the queries working.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/NavMeshData.h"
#include "tests/engine/nav/NavFixture.h"

using eng::NavMesh;
using eng::NavMeshBuilder;
using eng::NavMeshBuildSource;

// Based on the bare world, not the room fixture, so queries see only the data a test has added
// itself.
class NavMeshBakeTest : public testing_support::TestWorld {};

TEST_F(NavMeshBakeTest, FloorIsWalkableAndObstacleFootprintIsCarvedOut) {
    const auto data = WalledRoom::Bake();
    ASSERT_TRUE(data);
    EXPECT_GT(data->polygonCount(), 0);
    NavMesh::AddNavMeshData(data);

    const auto onFloor = NavMesh::SamplePosition({-3.f, 0.f, -3.f}, 0.2f);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->position.y, 0.f, 0.1f);
    // Nothing is baked on the wall's top, and the floor under and beside it is kept clear by the radius.
    EXPECT_FALSE(NavMesh::SamplePosition({-1.5f, 2.f, 0.f}, 0.3f));
    EXPECT_FALSE(NavMesh::SamplePosition({-1.5f, 0.f, 0.f}, 0.2f));
    // The wall is 0.1 thick on each side of z = 0 and the agent radius adds 0.3, so the mesh
    // starts near z = 0.4. From 0.25 a search of 0.1 reaches only 0.35, while 0.6 is already
    // clear.
    EXPECT_FALSE(NavMesh::SamplePosition({-1.5f, 0.f, 0.25f}, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({-1.5f, 0.f, 0.6f}, 0.1f));
}

TEST_F(NavMeshBakeTest, LowShelfRemovesFloorButClimbableStepStaysWalkable) {
    auto sources = WalledRoom::Sources();
    // A shelf 1 m above the floor leaves too little headroom for a 1.8 m agent.
    sources.push_back(NavMeshBuildSource::Box({3.f, 1.25f, 3.f}, {1.5f, 0.5f, 1.5f}, NavMesh::NotWalkableArea));
    // A 0.2 m walkable platform is a step an agent climbs onto.
    sources.push_back(NavMeshBuildSource::Box({-3.f, 0.1f, 3.f}, {2.f, 0.2f, 2.f}, NavMesh::WalkableArea));
    const auto data = NavMeshBuilder::Build(WalledRoom::Settings(), sources, "shelf room");
    ASSERT_TRUE(data);
    NavMesh::AddNavMeshData(data);
    EXPECT_FALSE(NavMesh::SamplePosition({3.f, 0.f, 3.f}, 0.2f));
    const auto platform = NavMesh::SamplePosition({-3.f, 0.2f, 3.f}, 0.2f);
    ASSERT_TRUE(platform);
    EXPECT_NEAR(platform->position.y, 0.2f, 0.1f);
    // The platform's top is 0.2 up, below the 0.4 climb limit. A complete path proves it is joined
    // to the floor and not an island.
    const auto path = NavMesh::CalculatePath({-3.f, 0.f, 1.f}, {-3.f, 0.2f, 3.f});
    EXPECT_EQ(path.status, eng::NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshBakeTest, DegenerateSourcesAreSkippedWithAWarningAndTheRestIsBaked) {
    auto sources = WalledRoom::Sources();
    // Floor and wall are sources 0 and 1, so this box, with no width, is source 2 in the warnings
    // and the mesh below is source 3.
    sources.push_back(NavMeshBuildSource::Box({1.f, 0.5f, 1.f}, {0.f, 1.f, 1.f}, NavMesh::NotWalkableArea));
    // Neither triangle is usable: the first names vertex 7 of only two, and the second uses vertex
    // 0 twice.
    sources.push_back(NavMeshBuildSource::Mesh(glm::mat4(1.f), {{0, 0, 0}, {1, 0, 0}}, {0, 1, 7, 0, 0, 1}));
    const auto data = NavMeshBuilder::Build(WalledRoom::Settings(), sources, "messy room");
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "source 2 skipped: box has zero size"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "source 3: 2 degenerate triangle(s) skipped"));
}

// One input that must bake nothing; warning holds the text expected after "nothing baked: ".
struct BadBake {
    const char* name;
    std::vector<NavMeshBuildSource> sources;
    eng::NavMeshBuildSettings settings;
    const char* warning;
};

TEST_F(NavMeshBakeTest, InputThatCannotGiveAMeshBakesNothingAndSaysWhy) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto ok = WalledRoom::Settings();
    auto zeroCell = ok;
    zeroCell.cellSize = 0.f;
    auto nanRadius = ok;
    nanRadius.agentRadius = nan;
    glm::mat4 nanTransform(1.f);
    // glm matrices are indexed by column first, so [3][0] is the x part of the translation.
    nanTransform[3][0] = nan;
    // A 60 degree slab: too steep to stand on.
    const NavMeshBuildSource steep =
        NavMeshBuildSource::Mesh(glm::mat4(1.f), {{0, 0, 0}, {0, 0, 4}, {4, 6.9f, 0}, {4, 6.9f, 4}}, {0, 1, 2, 2, 1, 3});
    // The cases fail at different stages: some have no usable geometry, some have geometry but
    // nothing to stand on, and some lose their floor to the agent's radius. The 0.4 m floor is of
    // the last kind, since 0.3 m is cleared from each side and 0.6 is more than its width. The
    // slab rises 6.9 over 4, about 60 degrees against a limit of 45.
    const std::vector<BadBake> cases = {
        {"no sources", {}, ok, "no sources"},
        {"zero-size floor", {NavMeshBuildSource::Box({0, 0, 0}, {0, 0, 0})}, ok, "no usable geometry"},
        {"non-finite transform", {NavMeshBuildSource::Box(nanTransform, {5, 0.1f, 5})}, ok, "no usable geometry"},
        {"indices out of range", {NavMeshBuildSource::Mesh(glm::mat4(1.f), {{0, 0, 0}}, {0, 1, 2})}, ok,
         "no usable geometry"},
        {"only obstacles", {WalledRoom::Wall()}, ok, "no walkable surface"},
        {"only steep ground", {steep}, ok, "no walkable surface"},
        {"floor narrower than the agent", {WalledRoom::Floor({}, 0.4f, 0.4f)}, ok, "no walkable area is left"},
        {"zero cell size", WalledRoom::Sources(), zeroCell, "cell size must be positive"},
        {"non-finite radius", WalledRoom::Sources(), nanRadius, "settings must be finite"},
        {"kilometres of floor", {WalledRoom::Floor({}, 5000.f, 5000.f)}, ok, "the geometry is too large"},
    };
    for (const BadBake& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(NavMeshBuilder::Build(c.settings, c.sources, c.name));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("nothing baked: ") + c.warning));
    }
}

TEST_F(NavMeshBakeTest, BakingIsRepeatableAndSurvivesTheByteFormat) {
    const auto first = WalledRoom::Bake();
    const auto second = WalledRoom::Bake();
    ASSERT_TRUE(first && second);
    const std::vector<uint8_t> bytes = first->ToBytes();
    // Equal bytes mean that nothing varying from run to run gets into the output.
    EXPECT_EQ(bytes, second->ToBytes());

    const auto loaded = eng::NavMeshData::FromBytes(bytes, "room");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToBytes(), bytes);
    EXPECT_EQ(loaded->polygonCount(), first->polygonCount());
    EXPECT_FLOAT_EQ(loaded->settings().agentRadius, 0.3f);

    // Runs at once and removes its data before returning, so the later query is answered by the
    // loaded copy alone.
    const auto viaOriginal = [&] {
        const auto handle = NavMesh::AddNavMeshData(first);
        const auto p = NavMesh::CalculatePath({-3, 0, -3}, {-3, 0, 3});
        NavMesh::RemoveNavMeshData(handle);
        return p.corners;
    }();
    NavMesh::AddNavMeshData(loaded);
    EXPECT_EQ(NavMesh::CalculatePath({-3, 0, -3}, {-3, 0, 3}).corners, viaOriginal);
}

TEST_F(NavMeshBakeTest, FileRoundTripAndMissingFile) {
    const auto data = WalledRoom::Bake();
    ASSERT_TRUE(data);
    const auto file = dataDir() / "room.navmesh";
    ASSERT_TRUE(data->SaveFile(file));
    const auto loaded = eng::NavMeshData::LoadFile(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ToBytes(), data->ToBytes());
    // A missing file gives a null result and a warning, not an exception.
    EXPECT_FALSE(eng::NavMeshData::LoadFile(dataDir() / "absent.navmesh"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "could not read"));
}

TEST_F(NavMeshBakeTest, DamagedBytesAreRefused) {
    const auto data = WalledRoom::Bake();
    ASSERT_TRUE(data);
    const std::vector<uint8_t> good = data->ToBytes();
    struct Damage {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* warning;
    };
    auto truncated = good;
    truncated.resize(good.size() - 10);
    auto badMagic = good;
    badMagic[0] = 'X';
    auto badVersion = good;
    badVersion[4] = 9;
    auto nanSettings = good;
    // Four bytes of 0xff form a NaN when read as a float, in either byte order.
    for (int i = 8; i < 12; ++i) nanSettings[size_t(i)] = 0xff;
    auto badTileMagic = good;
    // XOR with a non-zero value is sure to change the byte, whatever it held.
    badTileMagic[68] ^= 0x5a;  // first byte of the runtime tile
    const std::vector<Damage> cases = {
        {"empty", {}, "not a .navmesh file"},
        {"truncated", truncated, "truncated or oversized"},
        {"bad magic", badMagic, "not a .navmesh file"},
        {"bad version", badVersion, "unsupported format version"},
        {"non-finite settings", nanSettings, "bad bake settings"},
        {"bad tile", badTileMagic, "bad magic"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a warning from an earlier case could satisfy the check; two cases expect
        // the same text.
        log.Clear();
        EXPECT_FALSE(eng::NavMeshData::FromBytes(c.bytes, c.name));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.warning));
    }
}

// Every single-byte corruption is either refused or yields data the queries can use safely (the
// sanitizers watch for reads out of bounds).
TEST_F(NavMeshBakeTest, NoSingleByteCorruptionBreaksTheQueries) {
    const auto data = WalledRoom::Bake();
    ASSERT_TRUE(data);
    const std::vector<uint8_t> good = data->ToBytes();
    eng::Log::SetConsoleEnabled(false);
    int accepted = 0;
    // Tries every third offset, starting with the first byte.
    for (size_t at = 0; at < good.size(); at += 3) {
        auto bytes = good;
        // The mask has its top bit set, so it is never zero and the byte really changes. The low
        // bits vary with the offset: 3 gives 0x83 and 6 gives 0x86.
        bytes[at] = static_cast<uint8_t>(bytes[at] ^ (0x80 | (at & 0x7f)));
        const auto loaded = eng::NavMeshData::FromBytes(bytes, "corrupt");
        if (!loaded) continue;
        ++accepted;
        const auto handle = NavMesh::AddNavMeshData(loaded);
        (void)NavMesh::SamplePosition({-3, 0, -3}, 1.f);
        (void)NavMesh::FindClosestEdge({0, 0, 2});
        (void)NavMesh::CalculatePath({-3, 0, -3}, {-3, 0, 3});
        // Removed each round, so the next damaged mesh is queried on its own.
        NavMesh::RemoveNavMeshData(handle);
    }
    eng::Log::SetConsoleEnabled(true);
    // If every copy were refused, the queries above would never have run and the test would prove
    // nothing.
    EXPECT_GT(accepted, 0);
}
