/*
 * Checks how draw pieces are merged into shared meshes. Merge is tested directly for its geometry:
 * transformed positions and normals, baked colours and shifted indices. Split is tested as a
 * sequence of frames on one batcher, because its answer depends on the frames before: a piece has
 * to be seen unchanged before it joins the others of its look. Its results come back as merged
 * batches plus the frame positions of the pieces to draw alone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawBatcher.h"
#include "engine/render/Primitives.h"

namespace {

using eng::DrawBatcher;

// Lies flat in the XZ plane and has neither normals nor colours, so Merge has to fill in both.
std::shared_ptr<eng::Mesh> Triangle() {
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    m->SetTriangles({0, 2, 1});
    return m;
}

// The id is what ties a piece to its earlier frames, and the mode is part of the look that decides
// which pieces may share a mesh.
DrawBatcher::Piece Piece(int id, std::shared_ptr<const eng::Mesh> mesh, glm::vec3 at, glm::vec4 color = glm::vec4(1.f),
                         int mode = 0) {
    DrawBatcher::Piece p;
    p.id = id;
    p.mesh = std::move(mesh);
    p.model = glm::translate(glm::mat4(1.f), at);
    p.color = color;
    p.look.mode = mode;
    return p;
}

TEST(DrawBatcherTest, MergedMeshIsInWorldSpaceWithTheMaterialColourBakedIn) {
    auto tri = Triangle();
    auto coloured = std::make_shared<eng::Mesh>();
    coloured->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    coloured->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    coloured->SetColors({{0.5f, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    coloured->SetTriangles({0, 1, 2, 0, 1, 7});  // the second triangle points past the vertices
    DrawBatcher::Piece a = Piece(1, tri, {10, 0, 0}, {1, 0, 0, 1});
    // Stretched along X: its normals must follow the inverse transpose, not the stretch.
    DrawBatcher::Piece b = Piece(2, coloured, {0, 5, 0}, {0.5f, 0.5f, 0.5f, 1});
    b.model = glm::scale(b.model, glm::vec3(4.f, 1.f, 1.f));
    // Each call multiplies on the right, so a vertex is rotated first, then stretched, then moved.
    // The normal (0, 0, -1) turns to (-1, 0, 0), and the inverse transpose then shortens it to
    // (-0.25, 0, 0).
    b.model = glm::rotate(b.model, glm::radians(90.f), glm::vec3(0, 1, 0));

    eng::Mesh merged;
    DrawBatcher::Merge({&a, &b}, merged);
    // Both pieces keep their 3 vertices although one triangle is dropped. The second piece's
    // indices are shifted by the 3 vertices before it, so 0, 1, 2 become 3, 4, 5.
    ASSERT_EQ(merged.vertices().size(), 6u);
    EXPECT_EQ(merged.triangles(), (std::vector<uint32_t>{0, 2, 1, 3, 4, 5})) << "offset, and the bad triangle dropped";
    EXPECT_EQ(merged.vertices()[1], glm::vec3(11, 0, 0));
    EXPECT_EQ(merged.colors()[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(merged.normals()[0], glm::vec3(0, 1, 0)) << "no normals: the upload's default, up";
    // Vertex colour times piece colour, channel by channel: 0.5 * 0.5 = 0.25 and 1 * 0.5 = 0.5,
    // with alpha 1 * 1 = 1.
    EXPECT_EQ(merged.colors()[3], glm::vec4(0.25f, 0.5f, 0.5f, 1));
    for (int i = 3; i < 6; ++i) {
        const glm::vec3 expected = glm::vec3(glm::inverseTranspose(glm::mat3(b.model)) * glm::vec3(0, 0, -1));
        EXPECT_NEAR(glm::distance(merged.normals()[size_t(i)], expected), 0.f, 1e-5f);
        // Merged normals keep the length the matrix gives them, so this one is normalized before
        // its direction is compared.
        EXPECT_NEAR(glm::dot(glm::normalize(merged.normals()[size_t(i)]), glm::vec3(-1, 0, 0)), 1.f, 1e-5f);
    }
    EXPECT_NEAR(glm::distance(merged.vertices()[5], glm::vec3(b.model * glm::vec4(0, 1, 0, 1))), 0.f, 1e-5f);
}

// Frame by frame, what is merged, what is drawn alone and when a merged mesh is rebuilt.
TEST(DrawBatcherTest, SettledPiecesMergeByLookAndAChangedPieceFallsOutUntilItSettles) {
    auto tri = Triangle();
    DrawBatcher batcher;
    std::vector<DrawBatcher::Batch> batches;
    std::vector<size_t> alone;
    // Three looks: mode 0 with three pieces, mode 1 with two and mode 2 with one.
    std::vector<DrawBatcher::Piece> frame = {Piece(1, tri, {0, 0, 0}), Piece(2, tri, {2, 0, 0}),
                                             Piece(3, tri, {4, 0, 0}), Piece(4, tri, {6, 0, 0}, glm::vec4(1.f), 1),
                                             Piece(5, tri, {8, 0, 0}, glm::vec4(1.f), 1), Piece(6, tri, {9, 0, 0}, glm::vec4(1.f), 2)};

    batcher.Split(frame, batches, alone);
    EXPECT_TRUE(batches.empty()) << "nothing has been seen before";
    EXPECT_EQ(alone.size(), frame.size());

    // The same vectors are passed in every frame. Split replaces their contents: the six positions
    // from the first frame shrink to one here.
    batcher.Split(frame, batches, alone);
    ASSERT_EQ(batches.size(), 2u) << "two looks with several pieces each";
    EXPECT_EQ(batches[0].pieces + batches[1].pieces, 5);
    // The values are positions in the frame, not ids: 5 is the piece with id 6.
    EXPECT_EQ(alone, std::vector<size_t>{5}) << "a look with one piece is drawn alone";
    // One rebuild for each of the two merged meshes.
    EXPECT_EQ(batcher.rebuilds(), 2);
    const std::shared_ptr<const eng::Mesh> lit = batches[0].mesh;
    // The pointer and the version are both kept, because a rebuild could refill the same mesh
    // object and leave the pointer equal.
    const uint64_t litVersion = lit->version();

    batcher.Split(frame, batches, alone);
    EXPECT_EQ(batcher.rebuilds(), 2) << "nothing changed: the merged meshes are kept";
    EXPECT_EQ(batches[0].mesh, lit);
    EXPECT_EQ(batches[0].mesh->version(), litVersion);

    struct Change {
        const char* what;
        void (*apply)(DrawBatcher::Piece&, eng::Mesh&);
        // False where the change alters the look itself: the piece then settles into a group of
        // its own, which is too small to merge.
        bool staysInItsLook;
    };
    const Change changes[] = {
        {"moved", [](DrawBatcher::Piece& p, eng::Mesh&) { p.model = glm::translate(p.model, glm::vec3(0, 1, 0)); }, true},
        {"recoloured", [](DrawBatcher::Piece& p, eng::Mesh&) { p.color = glm::vec4(0, 1, 0, 1); }, true},
        {"its mesh edited", [](DrawBatcher::Piece&, eng::Mesh& m) { m.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}}); }, true},
        {"its flicker switched on", [](DrawBatcher::Piece& p, eng::Mesh&) { p.look.flicker = 1.f; }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        auto own = Triangle();
        // A mesh of its own, so that the case that edits vertices does not also change the pieces
        // sharing the other triangle.
        frame[1] = Piece(2, own, {2, 0, 0});
        batcher.Split(frame, batches, alone);  // a new mesh: piece 2 leaves its group
        batcher.Split(frame, batches, alone);  // settled again: back in
        ASSERT_EQ(alone, std::vector<size_t>{5});
        const int before = batcher.rebuilds();
        change.apply(frame[1], *own);
        batcher.Split(frame, batches, alone);
        EXPECT_EQ(alone, (std::vector<size_t>{1, 5})) << "the changed piece is drawn alone";
        EXPECT_EQ(batches[0].pieces, 2);
        // Only the group that lost the piece is rebuilt; the mode 1 group is untouched, so the
        // count rises by one and not two.
        EXPECT_EQ(batcher.rebuilds(), before + 1) << "its group is rebuilt without it";
        batcher.Split(frame, batches, alone);
        if (change.staysInItsLook)
            EXPECT_EQ(alone, std::vector<size_t>{5}) << "once it stays put it joins again";
        else
            EXPECT_EQ(alone, (std::vector<size_t>{1, 5})) << "alone in its new look";
    }

    frame.erase(frame.begin());  // piece 1 is gone
    batcher.Split(frame, batches, alone);
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches[0].pieces, 2) << "the merged mesh no longer holds the piece that left";
}

TEST(DrawBatcherTest, AnIdSeenTwiceInAFrameIsMergedOnceAndDrawnAloneTheSecondTime) {
    auto tri = Triangle();
    DrawBatcher batcher;
    std::vector<DrawBatcher::Batch> batches;
    std::vector<size_t> alone;
    const std::vector<DrawBatcher::Piece> frame = {Piece(7, tri, {0, 0, 0}), Piece(7, tri, {0, 0, 0}),
                                                   Piece(8, tri, {1, 0, 0}), Piece(9, tri, {2, 0, 0})};
    // The first frame only records the pieces, the second merges them, and the third shows that
    // the result holds steady.
    for (int i = 0; i < 3; ++i) batcher.Split(frame, batches, alone);
    ASSERT_EQ(batches.size(), 1u);
    // The three are the first piece with id 7 and those with ids 8 and 9; position 1, the repeated
    // 7, is left to be drawn alone.
    EXPECT_EQ(batches[0].pieces, 3);
    EXPECT_EQ(alone, std::vector<size_t>{1});
}

}  // namespace
