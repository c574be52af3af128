/*
 * Checks how a singleton component is registered, found and dropped, using two managers that add
 * no lookup code of their own. A manager registers itself when it wakes, HasInstance reports that
 * registration, and Instance falls back to searching the scene when there is none. The
 * registration is static state of the manager type, so a test of the search first checks that
 * HasInstance is false.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/Singleton.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class Manager : public game::Singleton<Manager> {};

// Replaces the destruction hook without calling the base, so its registration outlives it.
class ForgetfulManager : public game::Singleton<ForgetfulManager> {
public:
    // With the base hook skipped, nothing clears the registration on destruction, so HasInstance
    // itself has to notice that the registered component is dead.
    void OnDestroy() override {}
};

}  // namespace

class SingletonTest : public TestWorld {};

TEST_F(SingletonTest, InstanceFindsAComponentUnderAnInactiveObjectOfTheActiveScene) {
    world().CreateGameObject("first root");
    eng::GameObject& root = world().CreateGameObject("second root");
    eng::GameObject& child = world().CreateGameObject("hidden", nullptr, &root.transform());
    // The child is switched off before the component is added; the other order would wake and
    // register the manager, and Instance would not have to search.
    child.SetActive(false);
    Manager& hidden = child.AddComponent<Manager>();

    EXPECT_FALSE(Manager::HasInstance());  // never woken, so never registered
    EXPECT_EQ(Manager::Instance(), &hidden);
    EXPECT_TRUE(Manager::HasInstance());
}

TEST_F(SingletonTest, AnActiveCopyIsPreferredOverAnInactiveOneThatComesFirst) {
    eng::GameObject& inactive = world().CreateGameObject("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<Manager>();
    eng::GameObject& active = world().CreateGameObject("active");
    eng::GameObject& child = world().CreateGameObject("child", nullptr, &active.transform());
    child.SetActive(false);
    child.AddComponent<Manager>();
    Manager& live = world().CreateGameObject("live").AddComponent<Manager>();
    // The live copy registered itself when it woke; drop that so Instance has to search.
    live.Destroy();
    // Destroy cleared the registration, but the component is still in the scene, so the search
    // below can return it ahead of the two inactive copies created earlier.
    ASSERT_FALSE(Manager::HasInstance());

    EXPECT_EQ(Manager::Instance(), &live);
}

TEST_F(SingletonTest, InstanceNeverCreatesAnything) {
    const size_t before = world().ObjectCount();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(world().ObjectCount(), before);
}

TEST_F(SingletonTest, TheFirstCopyStaysAndOnlyItsDestructionClearsTheRegistration) {
    eng::GameObject& firstObject = world().CreateGameObject("first");
    Manager& first = firstObject.AddComponent<Manager>();
    eng::GameObject& secondObject = world().CreateGameObject("second");
    Manager& second = secondObject.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);

    // Removing the duplicate must leave the registration standing, so the hook may clear it only
    // when the destroyed copy is the registered one.
    eng::Destroy(secondObject);
    Step();
    EXPECT_TRUE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), &first);

    eng::Destroy(firstObject);
    Step();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), nullptr);
    (void)second;
}

TEST_F(SingletonTest, ADeadRegistrationCountsAsAbsentAndIsReplaced) {
    eng::GameObject& oldObject = world().CreateGameObject("old scene manager");
    oldObject.AddComponent<ForgetfulManager>();
    ASSERT_TRUE(ForgetfulManager::HasInstance());
    eng::Destroy(oldObject);
    Step();

    EXPECT_FALSE(ForgetfulManager::HasInstance());
    ForgetfulManager& next = world().CreateGameObject("new scene manager").AddComponent<ForgetfulManager>();
    EXPECT_TRUE(ForgetfulManager::HasInstance());
    EXPECT_EQ(ForgetfulManager::Instance(), &next);
}
