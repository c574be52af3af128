/*
 * Checks how mesh renderers come by their materials, shapes and place in the draw list. Materials
 * are shared until a renderer is asked for its own, and several tests compare addresses rather
 * than values to tell sharing from copying. The loading tests feed JSON through the prefab and
 * material readers, covering both a good object and refused ones. Nothing is drawn: the tests
 * inspect the state that drawing would use.
 */
#include <gtest/gtest.h>

#include "engine/assets/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class MeshRendererTest : public TestWorld {
protected:
    // Passing the same pointer to two calls makes their renderers share one material. Null is
    // accepted too, for tests where the material does not matter.
    eng::MeshRenderer& MakeRenderer(const eng::MaterialPtr& shared) {
        eng::GameObject& go = world().CreateGameObject("Box");
        go.AddComponent<eng::MeshFilter>().SetPrimitive(eng::PrimitiveType::Cube);
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.SetSharedMaterial(shared);
        return r;
    }
};

TEST_F(MeshRendererTest, AskingForTheMaterialGivesThisRendererItsOwnCopy) {
    auto shared = std::make_shared<eng::Material>(eng::ShaderKind::Lit, glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
    eng::MeshRenderer& a = MakeRenderer(shared);
    eng::MeshRenderer& b = MakeRenderer(shared);
    // The first material() call makes the copy and later calls return it, so both properties land
    // on one instance and neither reaches the shared material or b.
    a.material().SetColor("_EmissionColor", glm::vec4(1, 0, 0, 0));
    a.material().SetFloat("_IsFlicker", 1.f);
    EXPECT_EQ(a.material().GetColor("_EmissionColor"), glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(a.material().color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.f));  // copied from the shared one
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(&a.material(), a.materials().front().get());  // the same instance on every ask
    // A copy of the object shares its original's material until it asks for its own.
    eng::GameObject& copy = eng::Instantiate(a.gameObject());
    auto* c = copy.GetComponent<eng::MeshRenderer>();
    // The original's own instance has become its shared material, so that is what the copy points
    // to, not the material both boxes began with.
    EXPECT_EQ(c->sharedMaterial().get(), &a.material());
    c->material().SetFloat("_Invisible", 1.f);
    // The property was set on the copy's new instance alone; Number gives 0 for a property that a
    // material lacks.
    EXPECT_FLOAT_EQ(a.material().Number("_Invisible"), 0.f);
}

TEST_F(MeshRendererTest, BlendingFollowsAlphaInvisibilityAndTheFadeSwitch) {
    eng::Material m(eng::ShaderKind::Lit);
    EXPECT_FALSE(m.NeedsBlending());
    m.SetFloat("_Invisible", 0.3f);
    EXPECT_TRUE(m.NeedsBlending());
    // Back to zero, so that the half-transparent colour is the sole reason for blending in the
    // next check.
    m.SetFloat("_Invisible", 0.f);
    m.SetColor(glm::vec4(1, 1, 1, 0.5f));
    EXPECT_TRUE(m.NeedsBlending());
    // Integer properties read as numbers too (items switch "_DisableCulling" both ways).
    m.SetInt("_DisableCulling", 1);
    EXPECT_FLOAT_EQ(m.Number("_DisableCulling"), 1.f);
}

TEST_F(MeshRendererTest, OnlyLiveEnabledRenderersAreInTheDrawList) {
    // Held by reference, so the one variable shows every later change to the list without being
    // fetched again.
    const auto& list = eng::RenderList<eng::MeshRenderer>::All();
    eng::MeshRenderer& a = MakeRenderer(nullptr);
    eng::MeshRenderer& b = MakeRenderer(nullptr);
    EXPECT_EQ(list, (std::vector<eng::MeshRenderer*>{&a, &b}));
    a.SetEnabled(false);
    EXPECT_EQ(list, (std::vector<eng::MeshRenderer*>{&b}));
    a.SetEnabled(true);
    // Switching off the object drops its renderer although the component itself is still enabled.
    b.gameObject().SetActive(false);
    EXPECT_EQ(list, (std::vector<eng::MeshRenderer*>{&a}));
    eng::Destroy(a.gameObject());
    // Destruction is checked after a step. The list is then empty because b is still inactive.
    Step();
    EXPECT_TRUE(list.empty());
}

TEST_F(MeshRendererTest, AuthoredRenderersLoadTheirShapeAndMaterials) {
    const auto doc = nlohmann::json::parse(R"({"root": {"id": 1, "name": "Wall", "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
        {"type": "MeshRenderer", "fields": {"materials": [
            {"shader": "WallFade", "_Color": [0.5, 0.6, 0.7], "_FadeAlpha": 0.3, "_IsFlicker": 1}]}}]}})");
    eng::GameObject* wall = eng::PrefabLoader::BuildTemplate(doc, "Wall.json");
    ASSERT_NE(wall, nullptr);
    auto* r = wall->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    const eng::Material& m = r->drawMaterial();
    EXPECT_EQ(m.shader(), eng::ShaderKind::WallFade);
    // The JSON colour has three numbers; alpha is filled in as 1.
    EXPECT_EQ(m.color(), glm::vec4(0.5f, 0.6f, 0.7f, 1.f));
    EXPECT_FLOAT_EQ(m.Number("_FadeAlpha"), 0.3f);
    EXPECT_FLOAT_EQ(m.Number("_IsFlicker"), 1.f);
    // Compares the mesh pointers: an authored cube uses the common cube mesh rather than building
    // its own.
    EXPECT_EQ(wall->GetComponent<eng::MeshFilter>()->sharedMesh(), eng::Primitives::Shared(eng::PrimitiveType::Cube));
}

TEST_F(MeshRendererTest, BadMaterialsAreRefusedWithTheirField) {
    struct Case {
        const char* json;
        // A piece of text the message must contain, not the whole message, so wording around it
        // may change.
        const char* error;
    };
    const Case cases[] = {
        {R"({"shader": "Glass"})", "unknown shader 'Glass'"},
        {R"({"_Color": "red"})", "_Color"},
        {R"({"colour": [1, 0, 0]})", "unknown material field"},
        {R"([1, 2])", "expected a material object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Material m;
        std::string error;
        EXPECT_FALSE(eng::Material::FromJson(nlohmann::json::parse(c.json), m, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(MeshRendererTest, ADynamicMeshIsDrawnInsteadOfTheShape) {
    eng::GameObject& go = world().CreateGameObject("Cone");
    auto& filter = go.AddComponent<eng::MeshFilter>();
    filter.SetPrimitive(eng::PrimitiveType::Sphere);
    eng::Mesh& fan = filter.dynamicMesh();
    fan.SetVertices({{0, 0, 0}, {1, 0, 1}, {-1, 0, 1}});
    fan.SetTriangles({0, 1, 2});
    // Asking for the dynamic mesh puts it in place of the sphere, and the reference stays tied to
    // the mesh in use.
    EXPECT_EQ(filter.sharedMesh().get(), &fan);
    // Read after the first fill, so the rise below can come only from the second SetVertices.
    const uint64_t before = fan.version();
    fan.SetVertices({{0, 0, 0}, {2, 0, 2}, {-2, 0, 2}});
    EXPECT_GT(fan.version(), before);  // what makes the renderer upload it again
}

}  // namespace
