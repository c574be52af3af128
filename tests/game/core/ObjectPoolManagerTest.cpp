/*
 * Exercises pooling of game objects through static calls that work on a manager component in the
 * test world. Spawn hands out a free copy from the prefab's pool or makes one, and Unspawn
 * switches it off and parks it under the manager for the next Spawn. Releases can also be timed,
 * so many tests reuse a copy at once and then let time pass to see whether an old timer still
 * reaches it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ObjectPoolManager.h"
#include "tests/support/TestWorld.h"

using game::ObjectPoolManager;
using game::Pool;
using testing_support::TestWorld;

// Frames of a quarter second keep the game-time waits exact.
class ObjectPoolManagerTest : public TestWorld {
protected:
    // The queue is static and outlives a test's world, so entries left by an earlier test are
    // dropped before the new manager exists.
    void SetUp() override {
        TestWorld::SetUp();
        ObjectPoolManager::unspawningQueue.clear();
        manager = &world().CreateGameObject("pools").AddComponent<ObjectPoolManager>();
        prefab = &world().CreateTemplate("marker");
    }
    // The cast cuts off any part of a frame, so pass multiples of 0.25: 1 second gives 4 frames,
    // while 0.6 would give only 2.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame), kFrame); }

    static constexpr float kFrame = 0.25f;
    ObjectPoolManager* manager = nullptr;
    eng::GameObject* prefab = nullptr;
};

TEST_F(ObjectPoolManagerTest, SpawnWithoutAPoolMakesAPoolOfOneAndReusesItsCopy) {
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    eng::GameObject* first = ObjectPoolManager::Spawn(prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    Pool* pool = ObjectPoolManager::GetPool(prefab);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetTotalObjectCount(), 1);
    EXPECT_EQ(first->transform().position(), glm::vec3(1, 2, 3));

    ObjectPoolManager::Unspawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &manager->transform());

    eng::GameObject* again = ObjectPoolManager::Spawn(prefab, glm::vec3(4, 5, 6), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), glm::vec3(4, 5, 6));
    EXPECT_EQ(pool->GetTotalObjectCount(), 1);
}

TEST_F(ObjectPoolManagerTest, AnActiveDurationReleasesOnlyWhenAboveZero) {
    struct Case {
        float duration;
        bool releasedAfterTwoSeconds;
    };
    // A duration of 1.5 seconds falls between the two checks: still active after 1 second,
    // released after 2. Zero and negative durations set no timer.
    for (const Case c : {Case{0.f, false}, Case{-1.f, false}, Case{1.5f, true}}) {
        eng::GameObject* obj = ObjectPoolManager::Spawn(prefab, c.duration);
        ASSERT_NE(obj, nullptr);
        StepSeconds(1.f);
        EXPECT_TRUE(obj->activeSelf()) << c.duration;
        StepSeconds(1.f);
        EXPECT_EQ(!obj->activeSelf(), c.releasedAfterTwoSeconds) << c.duration;
        // Gives the copy back, so the next case doesn't start with this one still in use.
        ObjectPoolManager::Unspawn(obj);
    }
}

TEST_F(ObjectPoolManagerTest, AnEarlierReleaseCancelsTheSpawnTimerSoItCannotTakeBackTheNextUse) {
    eng::GameObject* obj = ObjectPoolManager::Spawn(prefab, 1.f);
    ObjectPoolManager::Unspawn(obj);
    eng::GameObject* reused = ObjectPoolManager::Spawn(prefab);
    ASSERT_EQ(reused, obj);
    // The first spawn's timer would run out at 1 second; waiting 2 shows that it didn't survive
    // the release.
    StepSeconds(2.f);
    EXPECT_TRUE(reused->activeSelf());
}

TEST_F(ObjectPoolManagerTest, MatchObjectCountFillsUpToTheCapOnly) {
    const int id = ObjectPoolManager::New(prefab, 3);
    Pool& pool = manager->poolList[static_cast<size_t>(id)];
    EXPECT_EQ(pool.GetTotalObjectCount(), 3);
    for (const auto& copy : pool.inactiveList) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &manager->transform());
    }
    // Asking for fewer than the pool holds removes nothing, so 3 stays 3.
    pool.MatchObjectCount(2);
    EXPECT_EQ(pool.GetTotalObjectCount(), 3);

    eng::GameObject& other = world().CreateTemplate("other");
    const int otherId = ObjectPoolManager::New(&other, 0);
    // A request above the cap is refused whole rather than cut down to the cap, so the pool stays
    // at 0.
    manager->poolList[static_cast<size_t>(otherId)].MatchObjectCount(1001);
    EXPECT_EQ(manager->poolList[static_cast<size_t>(otherId)].GetTotalObjectCount(), 0);
    // A prefab that already has a pool gets the same index back instead of a second pool.
    EXPECT_EQ(ObjectPoolManager::New(prefab, 1), id);
}

TEST_F(ObjectPoolManagerTest, ReleasingAnObjectNoPoolOwnsDestroysIt) {
    eng::GameObject& stray = world().CreateGameObject("stray");
    // The reference is taken while the object lives; the raw pointer couldn't be tested once the
    // object is destroyed.
    const eng::Ref<eng::GameObject> ref(stray);
    ObjectPoolManager::Unspawn(&stray);
    Step();
    EXPECT_TRUE(ref.IsNone());
}

TEST_F(ObjectPoolManagerTest, SpawnOfNothingIsLoggedAndGivesNothing) {
    // The cast gives the null argument a definite type among the overloads of Spawn.
    EXPECT_EQ(ObjectPoolManager::Spawn(static_cast<eng::GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NullReferenceException: obj unspecified"));
    EXPECT_TRUE(manager->poolList.empty());
}

TEST_F(ObjectPoolManagerTest, TheUninitiatedPoolWarningIsWrittenOnlyWhenAskedFor) {
    (void)ObjectPoolManager::Spawn(prefab);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    manager->showUninitiatedPoolWarning = true;
    // The first prefab has a pool by now, so a second one is needed to reach the warning.
    eng::GameObject& other = world().CreateTemplate("spark");
    (void)ObjectPoolManager::Spawn(&other);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "ObjectPoolManager: trying to spawn uninitiated object (spark), creating new pool"));
}

TEST_F(ObjectPoolManagerTest, ASecondDelayedReleaseOfTheSameObjectIsRefused) {
    eng::GameObject* obj = ObjectPoolManager::Spawn(prefab);
    ObjectPoolManager::Unspawn(obj, 1.f);
    EXPECT_EQ(ObjectPoolManager::unspawningQueue.size(), 1u);
    // A release already waiting for this object makes the second call throw instead of shortening
    // the wait.
    EXPECT_THROW(ObjectPoolManager::Unspawn(obj, 0.25f), std::invalid_argument);

    // The refused release would have come due at 0.25 seconds, so half a second is enough to
    // expose it. The next wait brings the total to 1.25, one frame past the accepted delay of 1.
    StepSeconds(0.5f);
    EXPECT_TRUE(obj->activeSelf());  // the refused one did not run
    StepSeconds(0.75f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_TRUE(ObjectPoolManager::unspawningQueue.empty());

    // Once it has run, the object may be given a delayed release again.
    eng::GameObject* again = ObjectPoolManager::Spawn(prefab);
    EXPECT_NO_THROW(ObjectPoolManager::Unspawn(again, 0.25f));
}

TEST_F(ObjectPoolManagerTest, AnImmediateReleaseCancelsAPendingDelayedOne) {
    eng::GameObject* obj = ObjectPoolManager::Spawn(prefab);
    ObjectPoolManager::Unspawn(obj, 1.f);
    ObjectPoolManager::Unspawn(obj);
    // The immediate release must also take the entry out of the queue, or the reused object would
    // be refused its next delayed release.
    EXPECT_TRUE(ObjectPoolManager::unspawningQueue.empty());
    eng::GameObject* reused = ObjectPoolManager::Spawn(prefab);
    ASSERT_EQ(reused, obj);
    StepSeconds(2.f);
    EXPECT_TRUE(reused->activeSelf());
}

TEST_F(ObjectPoolManagerTest, SpawnUnderAParentSitsAtItsOrigin) {
    eng::GameObject& holder = world().CreateGameObject("holder");
    // The holder is moved and turned so that local zero differs from world zero; at the origin the
    // checks below couldn't tell the two apart.
    holder.transform().SetPosition(glm::vec3(10, 0, 0));
    holder.transform().SetEulerAngles(glm::vec3(0, 90, 0));
    eng::GameObject* obj = ObjectPoolManager::Spawn(prefab, &holder.transform());
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->transform().parent(), &holder.transform());
    EXPECT_EQ(obj->transform().localPosition(), glm::vec3(0.f));
    EXPECT_NEAR(glm::length(obj->transform().localEulerAngles()), 0.f, 1e-4f);
}

TEST_F(ObjectPoolManagerTest, ClearAllDestroysEveryCopyAndForgetsThePools) {
    eng::GameObject* out = ObjectPoolManager::Spawn(prefab);
    // Tops up the existing pool while one copy is handed out, so ClearAll has to deal with both
    // used and free copies.
    ObjectPoolManager::New(prefab, 3);
    const eng::Ref<eng::GameObject> handedOut(out);
    ObjectPoolManager::ClearAll();
    Step();
    EXPECT_TRUE(handedOut.IsNone());
    EXPECT_TRUE(manager->poolList.empty());
    EXPECT_EQ(ObjectPoolManager::GetPool(prefab), nullptr);
}

TEST_F(ObjectPoolManagerTest, WithoutAPoolManagerNothingIsSpawned) {
    eng::Destroy(manager->gameObject());
    // Destruction takes effect with the frame, so the manager is gone only after this step.
    Step();
    EXPECT_EQ(ObjectPoolManager::Spawn(prefab), nullptr);
}
