/*
 * Follows a prefab from its JSON file to a live object. Loading yields a cached template that is
 * not awake and lies in no scene; Instantiate copies it and redirects references that point inside
 * the copied tree. The component used here holds plain fields, references and a list of records,
 * so one file covers these kinds of field. Other tests look at how much of a faulty file survives,
 * at loading in the background, and at scenes that mix prefab copies with plain objects.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// A plain record and not a component, so it is not registered under a type name. The static
// Describe lists its fields, which is what lets a list of these be read from content and have its
// references remapped.
struct Waypoint {
    std::string label;
    eng::Ref<eng::GameObject> target;
    static void Describe(eng::FieldBuilder<Waypoint, Waypoint>& f) {
        f.Field("label", &Waypoint::label).Field("target", &Waypoint::target);
    }
};

class Walker : public eng::Component {
public:
    float speed = 1.f;
    int laps = 0;
    // Not among the registered fields, so content cannot set it and a true value can only come
    // from Awake.
    bool awakeSawTarget = false;
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::GameObject> external;
    std::vector<Waypoint> route;
    // Notes whether the reference was already filled in at this moment. Were fields copied after
    // Awake, the flag would stay false even though the target looks right later.
    void Awake() override { awakeSawTarget = static_cast<bool>(target); }
};

bool RegisterWalker(eng::ComponentRegistry& registry) {
    return registry.Register<Walker>("TestWalker", [](auto& f) {
        f.Field("speed", &Walker::speed)
            .Field("laps", &Walker::laps)
            .Field("target", &Walker::target)
            .Field("external", &Walker::external)
            .Field("route", &Walker::route);
    });
}

class PrefabTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The result is stored and not asserted here; the first test checks it.
        registered = RegisterWalker(app().components());
        eng::Resources::SetAssetsRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "Resources" / "Misc");
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir.path() / relative) << text;
    }
    TempDir dir;
    bool registered = false;
};

// Ids are local to the file: 1 is the root and 2 its child. The same id serves both kinds of
// reference, since "target" of the component is a Transform and "target" of a route entry is a
// GameObject.
const char* kWalker = R"({"root": {"id": 1, "name": "Walker", "position": [1, 2, 3],
  "components": [{"type": "TestWalker", "fields": {"speed": 2.5, "laps": 3, "target": 2,
     "route": [{"label": "door", "target": 2}, {"label": "self", "target": 1}]}}],
  "children": [{"id": 2, "name": "Goal", "position": [0, 0, 5]}]}})";

}  // namespace

TEST_F(PrefabTest, LoadsATemplateThatIsNeverAwokenAndInstantiatesWithRemappedReferences) {
    ASSERT_TRUE(registered);
    Write("Resources/Misc/Walker.json", kWalker);
    eng::GameObject* prefab = eng::Resources::Load("Misc/Walker");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(eng::Resources::Load("Misc/Walker"), prefab);  // cached
    Walker* original = prefab->GetComponent<Walker>();
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->IsAwake());
    EXPECT_EQ(eng::FindObjectOfType<Walker>(true), nullptr);  // templates are in no scene

    eng::GameObject& copy = eng::Instantiate(*prefab);
    Walker* w = copy.GetComponent<Walker>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(copy.name(), "Walker(Clone)");
    EXPECT_TRUE(w->awakeSawTarget);  // fields are in place before Awake
    EXPECT_FLOAT_EQ(w->speed, 2.5f);
    EXPECT_EQ(w->laps, 3);
    // Id 2 must lead to the child of the copy. A pointer to the template's child would mean that
    // the reference was copied without being remapped.
    EXPECT_EQ(w->target.Get(), &copy.transform().GetChild(0));
    ASSERT_EQ(w->route.size(), 2u);
    EXPECT_EQ(w->route[0].target.Get(), &copy.transform().GetChild(0).gameObject());
    EXPECT_EQ(w->route[1].target.Get(), &copy);
    // The child's own z of 5 is added to the root's z of 3, as the root has neither rotation nor
    // scale in the file.
    EXPECT_FLOAT_EQ(copy.transform().GetChild(0).position().z, 5.f + 3.f);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(PrefabTest, ReferencesOutsideTheCopiedTreeAreKept) {
    auto& outside = world().CreateGameObject("Outside");
    auto& src = world().CreateGameObject("Src");
    auto& walker = src.AddComponent<Walker>();
    walker.external = eng::Ref<eng::GameObject>(outside);
    walker.target = eng::Ref<eng::Transform>(src.transform());
    // Given a component, Instantiate copies the object that holds it and returns the matching
    // component of the copy. The reference to its own transform moves to the copy, while the one
    // to the outside object stays as it was.
    Walker& copy = eng::Instantiate(walker);
    EXPECT_EQ(copy.external.Get(), &outside);
    EXPECT_EQ(copy.target.Get(), &copy.transform());
}

TEST_F(PrefabTest, BadContentIsLoggedWithFileAndPathAndSkipped) {
    struct Case {
        const char* name;
        const char* json;
        const char* expectedPath;
        bool loads;
    };
    // The last column separates two outcomes. A fault inside the tree costs only the bad part and
    // the object still loads, whereas malformed JSON or a missing root gives null. For those two
    // the expected text is a piece of the message and not a path.
    const std::vector<Case> cases = {
        {"unknown component", R"({"root": {"components": [{"type": "NoSuch"}]}})", "/root/components/0/type", true},
        {"wrong field type", R"({"root": {"components": [{"type": "TestWalker", "fields": {"speed": "fast"}}]}})",
         "/root/components/0/fields/speed", true},
        {"unknown field", R"({"root": {"components": [{"type": "TestWalker", "fields": {"sped": 1}}]}})",
         "/root/components/0/fields/sped", true},
        {"dangling reference", R"({"root": {"components": [{"type": "TestWalker", "fields": {"target": 9}}]}})",
         "/root/components/0/fields/target", true},
        {"bad nested record", R"({"root": {"components": [{"type": "TestWalker", "fields": {"route": [{"lable": "x"}]}}]}})",
         "/root/components/0/fields/route", true},
        {"bad layer", R"({"root": {"layer": 40}})", "/root/layer", true},
        {"malformed json", R"({"root": )", "malformed JSON", false},
        {"no root", R"({"objects": []})", "needs a \"root\"", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const std::string name = "Bad" + std::to_string(n++);
        Write("Resources/Misc/" + name + ".json", c.json);
        eng::GameObject* go = eng::Resources::Load("Misc/" + name);
        EXPECT_EQ(go != nullptr, c.loads);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.expectedPath));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, name + ".json"));
        // Only some cases end up with a Walker. Where there is one, its speed must still be the
        // default 1, also after the refused "fast".
        if (go && go->GetComponent<Walker>()) {
            EXPECT_FLOAT_EQ(go->GetComponent<Walker>()->speed, 1.f);
        }
    }
}

TEST_F(PrefabTest, ABadListEntryIsLeftOutAndTheRestOfTheListKept) {
    // Entry 1 has a misspelt field, entry 2 a bad part (a dangling reference): each is dropped
    // whole, logged with its index, and the good entries keep their order.
    Write("Resources/Misc/Route.json", R"({"root": {"id": 1, "name": "Walker",
      "components": [{"type": "TestWalker", "fields": {"route": [
        {"label": "door", "target": 1}, {"lable": "typo"}, {"label": "lost", "target": 9}, {"label": "bed"}]}}]}})");
    eng::GameObject* go = eng::Resources::Load("Misc/Route");
    ASSERT_NE(go, nullptr);
    const std::vector<Waypoint>& route = go->GetComponent<Walker>()->route;
    // Of four entries, 1 and 2 are dropped, so "bed" moves from index 3 to index 1. The log keeps
    // the positions of the file, [1] and [2], which is what someone correcting the content needs.
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[0].label, "door");
    // The template itself is examined here and not a copy, so id 1 leads to the loaded object.
    EXPECT_EQ(route[0].target.Get(), go);
    EXPECT_EQ(route[1].label, "bed");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Route.json: /root/components/0/fields/route: [1]: .lable"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "/root/components/0/fields/route: [2]: .target"));
}

TEST_F(PrefabTest, LoadAsyncFinishesInALaterFrame) {
    Write("Resources/Misc/Walker.json", kWalker);
    auto request = eng::Resources::LoadAsync("Misc/Walker");
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->asset<Walker>(), nullptr);
    auto missing = eng::Resources::LoadAsync("Misc/Missing");
    Step();
    // A request for a missing resource finishes too, with a null asset. Being done says nothing
    // about success, so callers have to test the asset as well.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(PrefabTest, SceneFileBuildsRootsInOrderWithPrefabCopies) {
    Write("Resources/Misc/Walker.json", kWalker);
    std::filesystem::create_directories(dir.path() / "scenes");
    // The prefab entry sets its own name and position. The root is then called plain "Bob",
    // without the "(Clone)" that Instantiate appends, and stands at x 9 where the prefab has 1.
    Write("scenes/Level.json", R"({"objects": [{"name": "First"},
        {"prefab": "Misc/Walker", "name": "Bob", "position": [9, 0, 0]}, {"name": "Last", "active": false}]})");
    eng::SceneManager::LoadScene("Level");
    Step();
    const auto& roots = eng::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->name(), "First");
    EXPECT_EQ(roots[1]->name(), "Bob");
    EXPECT_FLOAT_EQ(roots[1]->transform().position().x, 9.f);
    // Loading the scene and starting its components both happen within the single Step above.
    EXPECT_TRUE(roots[1]->GetComponent<Walker>()->IsStarted());
    // An inactive root is still built and keeps its place in the list.
    EXPECT_FALSE(roots[2]->activeSelf());
}
