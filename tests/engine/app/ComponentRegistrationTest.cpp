/*
 * Checks which component types can be found while an app is alive and that they disappear with it.
 * Headless apps come from one fixture helper, which hands an optional callback to the app for
 * registering further types. The tests then compare two views: the static lookups, which answer
 * for one app at a time, and the registry held by a particular app. Because of the static view,
 * the order in which apps are built and destroyed decides what a lookup finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "game/core/GameComponents.h"
#include "tests/support/TestWorld.h"

namespace {

class Marker : public eng::Component {
public:
    int value = 0;
};

class ComponentRegistrationTest : public ::testing::Test {
protected:
    // Without a callback the app has the engine's own types and none of the game's, which is the
    // baseline of the first test.
    std::unique_ptr<eng::App> MakeApp(std::function<void(eng::ComponentRegistry&)> registerComponents = {}) {
        eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
        eng::App::Options options;
        options.headless = true;
        options.assetsDir = PRANKSTER_ASSETS_DIR;
        options.dataDir = dir.path().string();
        options.registerComponents = std::move(registerComponents);
        return std::make_unique<eng::App>(options);
    }
    testing_support::TempDir dir;
    eng::LogCapture log;
};

// One type of each engine library that has components, and of the game.
const std::vector<std::string> kEngineTypes = {"Camera", "MeshRenderer", "BoxCollider", "HingeJoint", "NavMeshAgent",
                                               "RectTransform", "ScrollRect", "GridLayoutGroup", "Animator"};
const std::vector<std::string> kGameTypes = {"GameManager", "Popup", "PlayerController", "MaterialOverrideBaseline"};

TEST_F(ComponentRegistrationTest, TheAppRegistersEveryEngineLibraryAndTheGameOnlyWhenAsked) {
    {
        // The inner scope destroys this app before the next one is built, so the check for
        // "registered twice" at the end covers two registrations of the engine types, one after
        // the other.
        auto app = MakeApp();
        for (const auto& name : kEngineTypes) EXPECT_NE(eng::ComponentRegistry::Find(name), nullptr) << name;
        for (const auto& name : kGameTypes) EXPECT_EQ(eng::ComponentRegistry::Find(name), nullptr) << name;
    }
    auto app = MakeApp(game::RegisterGameComponents);
    for (const auto& name : kEngineTypes) EXPECT_NE(eng::ComponentRegistry::Find(name), nullptr) << name;
    for (const auto& name : kGameTypes) EXPECT_NE(eng::ComponentRegistry::Find(name), nullptr) << name;
    EXPECT_EQ(eng::LayerNames::NameToLayer("PlayerPet"), 17);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "registered twice"));
}

TEST_F(ComponentRegistrationTest, TypesBelongToTheAppThatRegisteredThem) {
    auto first = MakeApp([](eng::ComponentRegistry& r) { r.Register<Marker>("Marker"); });
    ASSERT_NE(eng::ComponentRegistry::Find("Marker"), nullptr);
    EXPECT_EQ(eng::ComponentRegistry::Find(std::type_index(typeid(Marker)))->name, "Marker");
    {
        // A second App alive at the same time runs with its own types only.
        auto second = MakeApp();
        EXPECT_EQ(eng::ComponentRegistry::Find("Marker"), nullptr);
        EXPECT_EQ(second->components().FindType("Marker"), nullptr);
        EXPECT_NE(first->components().FindType("Marker"), nullptr);
    }
    // The second app went with its scope, so this reset leaves no app alive and the static lookups
    // have nothing to answer from.
    first.reset();
    EXPECT_EQ(eng::ComponentRegistry::Find("Camera"), nullptr) << "no App, no types";
    EXPECT_TRUE(eng::ComponentRegistry::Names().empty());
    auto later = MakeApp();
    EXPECT_EQ(eng::ComponentRegistry::Find("Marker"), nullptr) << "nothing is left behind for the next App";
}

TEST_F(ComponentRegistrationTest, ATakenNameIsRefusedAndTheFirstTypeKept) {
    auto app = MakeApp();
    eng::ComponentRegistry& registry = app->components();
    EXPECT_TRUE(registry.Register<Marker>("Marker", [](auto& f) { f.Field("value", &Marker::value); }));
    // This call gives no field description. Finding "value" afterwards therefore shows that the
    // first registration survived whole, not just that the name is still known.
    EXPECT_FALSE(registry.Register<Marker>("Marker"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Component type 'Marker' is registered twice"));
    const eng::ComponentType* type = registry.FindType("Marker");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("value"), nullptr);
    const auto names = registry.TypeNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Marker"), 1);
}

}  // namespace
