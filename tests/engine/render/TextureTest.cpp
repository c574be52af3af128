// Textures by name: loading through the assets folder once per App, refusing names that could
// reach other files, and the material's texture slot with its tiling and offset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/platform/PngCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// Each test gets its own assets folder. The assets root and loaded textures outlast a single call,
// so both are reset on the way in and out.
class TextureTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::filesystem::create_directories(assets.path() / "textures");
        eng::Resources::SetAssetsRoot(assets.path());
        // Drops whatever was loaded under another root, since a cached name would answer without
        // looking in this folder.
        eng::Texture::UnloadAll();
    }
    void TearDown() override {
        eng::Texture::UnloadAll();
        // Later tests in the same process need the real assets folder again.
        eng::Resources::SetAssetsRoot(PRANKSTER_ASSETS_DIR);
        TestWorld::TearDown();
    }
    // Both pixels carry `red`, so the first byte read back tells which write of a file was loaded.
    // A failed ASSERT leaves only this helper, not the calling test.
    void Write(const std::filesystem::path& file, uint8_t red) const {
        eng::Picture p{2, 1, {red, 0, 0, 255, red, 0, 0, 255}};
        std::string error;
        ASSERT_TRUE(eng::PngCodec::WriteFile(file, p, error)) << error;
    }
    TempDir assets;
};

TEST_F(TextureTest, ATextureLoadsOnceAndEveryMaterialNamingItSharesIt) {
    Write(assets.path() / "textures" / "checker.png", 200);
    const eng::TexturePtr first = eng::Texture::Find("checker");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->picture().width, 2);
    EXPECT_EQ(first->picture().rgba[0], 200);
    // A changed file is not read again: the cache answers.
    Write(assets.path() / "textures" / "checker.png", 10);
    eng::Material a, b;
    a.SetTexture("_MainTex", "checker");
    b.SetTexture("_MainTex", "checker");
    // Compares pointers, not pixels: both materials must hold the very texture that was found
    // first.
    EXPECT_EQ(a.GetTexture("_MainTex"), first);
    EXPECT_EQ(b.GetTexture("_MainTex"), first);
    // Emptying the cache is what makes the same name read the file again, now with red at 10.
    eng::Texture::UnloadAll();
    EXPECT_EQ(eng::Texture::Find("checker")->picture().rgba[0], 10);
}

// Names with a folder separator or a dot are refused even where a picture exists, as for `sub/x`;
// a plain name without a file gives the same empty result.
TEST_F(TextureTest, NamesThatCouldReachOtherFilesAndMissingFilesGiveNoTexture) {
    // A picture that exists, one folder up: no texture name may reach it.
    Write(assets.path() / "secret.png", 99);
    std::filesystem::create_directories(assets.path() / "textures" / "sub");
    Write(assets.path() / "textures" / "sub" / "x.png", 99);
    for (const char* name : {"../secret", "sub/x", "", "/etc/passwd", "a.b", "absent"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(eng::Texture::Find(name));
    }
    // Not a picture at all.
    std::ofstream(assets.path() / "textures" / "junk.png") << "not a png";
    EXPECT_FALSE(eng::Texture::Find("junk"));
}

TEST_F(TextureTest, AuthoredTextureSlotsTakeOnlyTextureNames) {
    struct Case {
        const char* json;
        bool ok;
        const char* texture;  // the slot's name after loading, or the error's text
    };
    // No floor_wood picture exists in this test's folder, yet the first case loads: FromJson
    // judges the form of the name, not whether the file is there.
    const Case cases[] = {
        {R"({"_MainTex": "floor_wood", "_MainTex_ST": [4, 2, 0.5, 0]})", true, "floor_wood"},
        {R"({"_MainTex": "../Resources/x"})", false, "_MainTex: '../Resources/x' is not a texture name"},
        {R"({"_MainTex": 3})", false, "_MainTex: expected a texture name"},
        {R"({"_Color": "floor_wood"})", false, "_Color: expected a number or a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Material m;
        std::string error;
        ASSERT_EQ(eng::Material::FromJson(nlohmann::json::parse(c.json), m, error), c.ok) << error;
        // On failure `texture` is only a part of the message to look for, so the error may say
        // more around it.
        if (c.ok) EXPECT_EQ(m.GetTextureName("_MainTex"), c.texture);
        else EXPECT_NE(error.find(c.texture), std::string::npos) << error;
    }
}

// One vector holds both settings, the scale in xy and the offset in zw. Each setter must leave the
// other half alone: the second scale, 3 x 3, keeps the offset of (-0.5, 0.25).
TEST_F(TextureTest, TilingAndOffsetAreSetApartAndDefaultToOneTileUnmoved) {
    eng::Material m;
    EXPECT_EQ(m.TextureST("_MainTex"), glm::vec4(1, 1, 0, 0));
    m.SetTextureScale("_MainTex", {4.f, 2.f});
    m.SetTextureOffset("_MainTex", {-0.5f, 0.25f});
    EXPECT_EQ(m.TextureST("_MainTex"), glm::vec4(4, 2, -0.5f, 0.25f));
    m.SetTextureScale("_MainTex", {3.f, 3.f});
    EXPECT_EQ(m.TextureST("_MainTex"), glm::vec4(3, 3, -0.5f, 0.25f));
    m.SetTexture("_MainTex", "wood");
    m.SetTexture("_MainTex", "");
    EXPECT_FALSE(m.HasProperty("_MainTex"));
}

}  // namespace
