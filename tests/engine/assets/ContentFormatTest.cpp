/*
 * Exercises the JSON content formats by writing small files into a temporary assets folder and
 * loading them through the engine. Prefabs and scenes are checked for nested instances, overrides
 * and references, and for errors that name the file and the path inside it. Two test components
 * with described fields are registered with the app first, since the content refers to them by
 * type name. The later tests need no world and hand parsed JSON straight to the controller, clip
 * and material loaders. Those refuse a faulty document as a whole, whereas a faulty prefab still
 * loads without the bad part.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "tests/support/TestWorld.h"

using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

// The values have gaps on purpose of the number cases: 3 must give Cross by value, while a reader
// that took it as a position in the list of three would run past the end.
enum class Mood { Calm = 0, Cross = 3, Sleepy = 7 };
// The unnamed parameter carries no data; its type lets the overload for Mood be chosen. The order
// of the entries is also the order in which the error message lists the members, "Calm Cross
// Sleepy".
constexpr std::array<eng::EnumMember<Mood>, 3> EnumMembers(Mood) {
    return {{{"Calm", Mood::Calm}, {"Cross", Mood::Cross}, {"Sleepy", Mood::Sleepy}}};
}

// The defaults differ from what the content sets, so a test can tell a loaded field from an
// untouched one: height 1 against 0.5 in the chair, and Calm against Sleepy or Cross.
class Sitter : public eng::Component {
public:
    float height = 1.f;
    Mood mood = Mood::Calm;
    eng::Ref<eng::GameObject> watches;
};

// The chair prefab has none of these. One found on a seat must have come from an override's
// "components" list.
class Cushion : public eng::Component {
public:
    int softness = 0;
};

// The second registration runs only if the first succeeded, and SetUp asserts the combined result.
// Types belong to one app, so this is repeated for the app of each test.
bool RegisterTestTypes(eng::ComponentRegistry& registry) {
    return registry.Register<Sitter>("TestSitter", [](auto& f) {
    f.Field("height", &Sitter::height).Field("mood", &Sitter::mood).Field("watches", &Sitter::watches);
}) && registry.Register<Cushion>("TestCushion", [](auto& f) { f.Field("softness", &Cushion::softness); });
}

// A chair with a seat and a leg; the seat's sitter watches the leg.
const char* kChair = R"({"format": 2, "root": {"id": "chair", "name": "Chair", "children": [
  {"id": "seat", "name": "Seat", "position": [0, 0.5, 0],
   "components": [{"type": "TestSitter", "fields": {"height": 0.5, "watches": "leg"}}]},
  {"id": "leg", "name": "Leg"}]}})";

// A room holding a chair instance: overrides on the seat, a cushion added to the seat, a lamp child
// added to the instance, a cat that watches the chair's leg through a path into the instance.
const char* kRoom = R"({"format": 2, "root": {"id": "room", "name": "Room", "children": [
  {"prefab": "Misc/Chair", "id": "chair", "name": "BigChair", "position": [2, 0, 0],
   "overrides": [{"path": "Seat", "position": [0, 0.8, 0],
                  "modify": [{"type": "TestSitter", "fields": {"mood": "Sleepy", "watches": "lamp"}}],
                  "components": [{"type": "TestCushion", "fields": {"softness": 4}}]},
                 {"path": "Leg", "active": false}],
   "children": [{"id": "lamp", "name": "Lamp"}]},
  {"id": "cat", "name": "Cat", "components": [{"type": "TestSitter", "fields": {"mood": 3, "watches": "chair/Leg"}}]}]}})";

class ContentFormatTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ASSERT_TRUE(RegisterTestTypes(app().components()));
        // Set before a test loads anything. A resource name such as "Misc/Chair" then stands for
        // Resources/Misc/Chair.json below the temporary folder.
        eng::Resources::SetAssetsRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "Resources" / "Misc");
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded on the next line. A stream does not create folders and a failed open goes
    // unnoticed here, so the folder has to exist beforehand.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir.path() / relative) << text; }
    TempDir dir;
};

}  // namespace

TEST_F(ContentFormatTest, APrefabInstanceTakesOverridesAddedComponentsAndChildren) {
    Write("Resources/Misc/Chair.json", kChair);
    Write("Resources/Misc/Room.json", kRoom);
    // Loading the room pulls in the chair through its "prefab" key. Override paths such as "Seat"
    // go by object name from the root of the instance, while "watches" values go by id: "lamp" is
    // an id in the room, and "chair/Leg" is the instance's id followed by a path inside it.
    eng::GameObject* room = eng::Resources::Load("Misc/Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    eng::GameObject& copy = eng::Instantiate(*room);
    // The instance is found as BigChair, since the name given in the room replaces the prefab's
    // own.
    eng::Transform* chair = copy.transform().Find("BigChair");
    ASSERT_NE(chair, nullptr);
    EXPECT_FLOAT_EQ(chair->localPosition().x, 2.f);
    eng::GameObject& seat = chair->Find("Seat")->gameObject();
    EXPECT_FLOAT_EQ(seat.transform().localPosition().y, 0.8f);
    Sitter* sitter = seat.GetComponent<Sitter>();
    ASSERT_NE(sitter, nullptr);
    EXPECT_FLOAT_EQ(sitter->height, 0.5f);  // kept from the prefab
    EXPECT_EQ(sitter->mood, Mood::Sleepy);
    // The room's override redirected this reference from the leg to the lamp. It must point at the
    // lamp of this copy and not at the one in the loaded template, because Instantiate remaps
    // references inside the copied tree.
    EXPECT_EQ(sitter->watches.Get(), &chair->Find("Lamp")->gameObject());
    ASSERT_NE(seat.GetComponent<Cushion>(), nullptr);
    EXPECT_EQ(seat.GetComponent<Cushion>()->softness, 4);
    EXPECT_FALSE(chair->Find("Leg")->gameObject().activeSelf());
    Sitter* cat = copy.transform().Find("Cat")->gameObject().GetComponent<Sitter>();
    EXPECT_EQ(cat->mood, Mood::Cross);
    EXPECT_EQ(cat->watches.Get(), &chair->Find("Leg")->gameObject());

    // The prefab itself is untouched by the instance's overrides.
    eng::GameObject& plain = eng::Instantiate(*eng::Resources::Load("Misc/Chair"));
    Sitter* original = plain.transform().Find("Seat")->gameObject().GetComponent<Sitter>();
    // The room was built from this same chair prefab. Had its overrides been written into the
    // shared template, the mood would be Sleepy, the reference would lead to a lamp and the seat
    // would carry a cushion.
    EXPECT_EQ(original->mood, Mood::Calm);
    EXPECT_EQ(original->watches.Get(), &plain.transform().Find("Leg")->gameObject());
    EXPECT_EQ(plain.transform().Find("Seat")->gameObject().GetComponent<Cushion>(), nullptr);
}

TEST_F(ContentFormatTest, InstancesNestAndLoadIntoScenes) {
    Write("Resources/Misc/Chair.json", kChair);
    Write("Resources/Misc/Room.json", kRoom);
    // SetUp makes only the Resources folders, so a test that writes a scene file has to create
    // this one first.
    std::filesystem::create_directories(dir.path() / "scenes");
    // The override reaches through two levels of instances, and its path uses the name the room
    // gave the chair. The room sets the seat's mood to Sleepy and the scene sets it to Cross, so
    // the outer override has to win, while the cushion added by the room stays.
    Write("scenes/House.json", R"({"format": 2, "objects": [{"prefab": "Misc/Room", "id": "room",
        "overrides": [{"path": "BigChair/Seat", "modify": [{"type": "TestSitter", "fields": {"mood": "Cross"}}]}]}]})");
    eng::SceneManager::LoadScene("House");
    Step();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    const auto& roots = eng::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    eng::Transform* seat = roots[0]->transform().Find("BigChair/Seat");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->gameObject().GetComponent<Sitter>()->mood, Mood::Cross);
    // Objects of a loaded scene are live and have been started by the Step that performed the
    // load.
    EXPECT_TRUE(seat->gameObject().GetComponent<Sitter>()->IsStarted());
    EXPECT_NE(seat->gameObject().GetComponent<Cushion>(), nullptr);
}

TEST_F(ContentFormatTest, EnumerationsReadByNameOrNumber) {
    struct Case {
        const char* value;
        Mood expected;
        const char* error;
    };
    // A null error means that nothing may be logged. The refused values leave the field at its
    // default, Calm, and 1.5 is turned down and not cut to 1.
    const std::vector<Case> cases = {
        {R"("Sleepy")", Mood::Sleepy, nullptr},
        {"3", Mood::Cross, nullptr},
        {R"("Grumpy")", Mood::Calm, "unknown member 'Grumpy' (one of Calm Cross Sleepy)"},
        {"1.5", Mood::Calm, "expected a member name or number"},
        {"true", Mood::Calm, "expected a member name or number"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        log.Clear();
        // Each case gets a file name of its own, because loading the same resource name again
        // returns the cached object and not the new text.
        const std::string name = "Mood" + std::to_string(n++);
        Write("Resources/Misc/" + name + ".json",
              std::string(R"({"root": {"components": [{"type": "TestSitter", "fields": {"mood": )") + c.value + "}}]}}");
        eng::GameObject* go = eng::Resources::Load("Misc/" + name);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponent<Sitter>()->mood, c.expected);
        if (c.error)
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, name + ".json: /root/components/0/fields/mood: " + c.error));
        else
            EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    }
}

TEST_F(ContentFormatTest, PrefabAndSceneLoadersRefuseUnknownKeysWithFileAndPath) {
    // Several cases instantiate this prefab. Without it they would fail on the missing prefab and
    // not on the fault they are meant to show.
    Write("Resources/Misc/Chair.json", kChair);
    struct Case {
        const char* json;
        const char* path;
    };
    // Paths name the offending key or value, with list positions counted from 0. In the case of
    // the leg the "modify" entry gives no index and the message speaks of number 0, so a missing
    // index means the first component of that type.
    const std::vector<Case> cases = {
        {R"({"root": {"name": "A", "positon": [1, 2, 3]}})", "/root/positon: unknown key"},
        {R"({"root": {"components": [{"type": "TestSitter", "feilds": {}}]}})", "/root/components/0/feilds: unknown key"},
        {R"({"format": 2, "root": {}, "extra": 1})", "/extra: unknown key"},
        {R"({"root": {"prefab": "Misc/Chair", "overrides": [{"path": "Seat", "actve": false}]}})",
         "/root/overrides/0/actve: unknown key"},
        {R"({"root": {"prefab": "Misc/Chair", "overrides": [{"path": "Seat", "modify": [{"type": "TestSitter", "index": 0, "fields": {}, "x": 1}]}]}})",
         "/root/overrides/0/modify/0/x: unknown key"},
        {R"({"root": {"children": [{"name": "B", "overrides": []}]}})", "/root/children/0/overrides: only a prefab instance"},
        {R"({"root": {"prefab": "Misc/Chair", "overrides": [{"path": "Sofa"}]}})", "/root/overrides/0/path: no object 'Sofa'"},
        {R"({"root": {"prefab": "Misc/Chair", "overrides": [{"path": "Leg", "modify": [{"type": "TestSitter"}]}]}})",
         "/root/overrides/0/modify/0/type: 'Leg' has no TestSitter number 0"},
        {R"({"root": {"id": "a/b"}})", "/root/id: expected a text without '/'"},
        {R"({"root": {"id": "a", "children": [{"id": "a"}]}})", "/root/children/0/id: duplicate id 'a'"},
        {R"({"root": {"components": [{"type": "TestSitter", "fields": {"watches": "ghost/Arm"}}]}})",
         "/root/components/0/fields/watches: dangling reference to object 'ghost/Arm'"},
        {R"({"format": 9, "root": {}})", "/format: unknown content format"},
        {R"({"root": {"name": 4}})", "/root/name: expected a text"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Errors of the previous case must go, or an old message could satisfy the check for this
        // one.
        log.Clear();
        const std::string name = "Bad" + std::to_string(n++);
        Write("Resources/Misc/" + name + ".json", c.json);
        EXPECT_NE(eng::Resources::Load("Misc/" + name), nullptr);  // the rest still loads
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, name + ".json: " + c.path));
    }
    std::filesystem::create_directories(dir.path() / "scenes");
    log.Clear();
    Write("scenes/Odd.json", R"({"objects": [], "lights": []})");
    eng::SceneManager::LoadScene("Odd");
    // LoadScene only requests the load. The file's errors are looked for after the Step that
    // carries it out.
    Step();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Odd.json: /lights: unknown key"));
}

TEST(ContentLoaders, ControllersClipsAndMaterialsRefuseUnknownKeysAndWrongTypesWithoutThrowing) {
    eng::LogCapture log;
    // A valid layer to complete the cases whose fault lies elsewhere, so that the expected error
    // is not mixed up with a complaint about missing layers.
    const char* layer = R"("layers": [{"name": "Base", "states": [{"name": "Idle"}]}])";
    struct Case {
        std::string json;
        const char* path;
    };
    const std::vector<Case> controllers = {
        {std::string(R"({"parametres": {}, )") + layer + "}", "/parametres: unknown key"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clp": "Idle"}]}]})", "/layers/0/states/0/clp: unknown key"},
        {R"({"layers": [{"name": "Base", "wieght": 1, "states": []}]})", "/layers/0/wieght: unknown key"},
        {R"({"layers": [{"name": 5, "states": []}]})", "/layers/0/name: expected a text"},
        {R"({"layers": [{"name": "Base", "weight": "heavy", "states": []}]})", "/layers/0/weight: expected a number"},
        {R"({"layers": [{"states": [{"name": "Idle", "speed": "fast"}]}]})", "/layers/0/states/0/speed: expected a number"},
        {R"({"layers": [{"states": [{"blend": {"motions": [{"threshold": "low"}]}}]}]})",
         "/layers/0/states/0/blend/motions/0/threshold: expected a number"},
        {std::string(R"({"parameters": {"Movement": "still"}, )") + layer + "}", "/parameters/Movement: expected a number"},
        {std::string(R"({"clips": {"Idle": {"length": 1, "lop": true}}, )") + layer + "}", "/clips/Idle/lop: unknown key"},
        {R"({"layers": "all"})", "/layers: expected a list"},
    };
    for (const Case& c : controllers) {
        SCOPED_TRACE(c.json);
        log.Clear();
        std::shared_ptr<eng::AnimatorController> loaded;
        // The JSON of the cases is well formed, so parsing it does not throw. Reading a text as a
        // number does throw in the JSON library, so the loader has to check types first, log the
        // path and return null.
        EXPECT_NO_THROW(loaded = eng::AnimatorController::FromJson(nlohmann::json::parse(c.json), "ctl.json"));
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("ctl.json: ") + c.path));
    }
    const std::vector<Case> clips = {
        {R"({"length": 1, "tracks": [{"property": "alpha", "keys": [], "pth": ""}]})", "/tracks/0/pth: unknown key"},
        {R"({"length": 1, "lenght": 2})", "/lenght: unknown key"},
        {R"({"loop": "yes"})", "/loop: expected a boolean"},
        {R"({"name": 3, "length": 1})", "/name: expected a text"},
    };
    for (const Case& c : clips) {
        SCOPED_TRACE(c.json);
        log.Clear();
        std::shared_ptr<eng::AnimationClip> loaded;
        EXPECT_NO_THROW(loaded = eng::AnimationClip::FromJson(nlohmann::json::parse(c.json), "clip.json"));
        EXPECT_EQ(loaded, nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("clip.json: ") + c.path));
    }
    eng::Material m;
    std::string error;
    // The material loader reports differently: it returns false and fills in the error text,
    // without a file name, and puts a dot before the field where the other loaders put a slash.
    EXPECT_FALSE(eng::Material::FromJson(nlohmann::json::parse(R"({"shader": "Lit", "colour": [1, 0, 0]})"), m, error));
    EXPECT_EQ(error, ".colour: unknown material field");
}

TEST(ContentLoaders, ClipPropertiesReadByNameOrNumber) {
    eng::LogCapture log;
    auto clip = eng::AnimationClip::FromJson(nlohmann::json::parse(R"({"format": 2, "length": 1, "tracks": [
        {"property": "localScale", "keys": [[0, [1, 1, 1]]]}, {"property": 4, "keys": [[0, 0.5]]}]})"), "clip.json");
    ASSERT_NE(clip, nullptr);
    // Tracks keep the order of the file, so index 0 is the one given by name and index 1 the one
    // given by number.
    EXPECT_EQ(clip->tracks[0].property, eng::AnimatedProperty::LocalScale);
    EXPECT_EQ(clip->tracks[1].property, eng::AnimatedProperty::Alpha);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}
