/*
 * Builds a small level in code for the pet tests and gives them the tools to run it. SetUp lays
 * the navigation floor, then adds the saved items, the game manager and the characters, keeping
 * raw pointers to the ones tests need. A test makes its pet with Pet, passes it to StartLevel, and
 * then moves time on with Frames or Seconds. Listen ties a StartLog to a task machine, so that a
 * test can ask afterwards how often and when a task began.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/PetTask.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPetController.h"
#include "tests/game/play/HubFixture.h"

// A 20 m square floor with a game manager, the player's saved items, a player, an enemy and a
// guard dog, and helpers that make pets the way the pet prefabs are put together. Frames are
// 1/32 s so game time adds up exactly.
class PetFixture : public HubFixture {
protected:
    static constexpr float kFrame = 1.f / 32.f;
    // These are layer numbers, not masks: SetLayer takes them as they are, while the game
    // manager's fields need 1 shifted left by them.
    static constexpr int kPlayerLayer = 8;
    static constexpr int kEnemyLayer = 10;
    static constexpr int kDogLayer = 11;

    void SetUp() override {
        HubFixture::SetUp();
        // The floor comes before the characters, so navigation data is already there when Walker
        // adds the first agent.
        Floor();
        world().CreateGameObject("Pool").AddComponent<game::ObjectPoolManager>();
        auto& data = world().CreateGameObject("UserData");
        items = &data.AddComponent<game::ItemManager>();
        // UserData refers to the same manager that the fixture keeps, so what Pet writes through
        // `items` is also what is found through UserData.
        data.AddComponent<game::UserData>().itemManager = eng::Ref<game::ItemManager>(items);
        gm = &world().CreateGameObject("GameManager").AddComponent<game::GameManager>();
        gm->playerLayer = static_cast<int32_t>(1u << kPlayerLayer);
        // Bits 10 and 11 together, 1024 + 2048 = 3072, so the mask covers both the enemy and the
        // dog.
        gm->layerPlayerLoSEnemy = static_cast<int32_t>((1u << kEnemyLayer) | (1u << kDogLayer));
        player = &Body<game::PlayerController>("Player", kPlayerLayer, glm::vec3(0.f));
        // The floor reaches 10 m each way, so both corners at 8 m are on it, about 11.3 m from the
        // player.
        enemy = &Body<game::EnemyController>("Enemy", kEnemyLayer, glm::vec3(-8.f, 0.f, -8.f));
        dog = &Body<game::EnemyPetController>("Dog", kDogLayer, glm::vec3(8.f, 0.f, -8.f));
        dog->skinID = game::ItemID::Skin_BullDog_0;
        Walker(*dog);
    }
    void TearDown() override {
        // Navigation data is added through a static call and not to an object of the world, so it
        // is removed here to keep this floor out of the next test.
        eng::NavMesh::RemoveAllNavMeshData();
        HubFixture::TearDown();
    }

    // A pet as its prefab has it: agent, task machine, eye, trigger volume on a kinematic body.
    template <typename T>
    T& Pet(game::ItemID skin, const glm::vec3& pos, bool owned) {
        // Ownership is written before the pet component exists, so no code of the pet can run with
        // the old value.
        items->SetItem(skin, owned ? 1 : 0);
        T& pet = world().CreateGameObject("Pet").AddComponent<T>();
        pet.skinID = skin;
        pet.transform().SetPosition(pos);
        pet.runSpeed = 2.5f;
        Walker(pet);
        auto& eye = world().CreateGameObject("Eye", nullptr, &pet.transform());
        eye.transform().SetLocalPosition(glm::vec3(0.f, 0.4f, 0.f));
        pet.tr_Eye = eng::Ref<eng::Transform>(&eye.transform());
        // `template` is needed because the type of `pet` depends on T; without it the compiler
        // would read the `<` as a comparison.
        auto& body = pet.gameObject().template AddComponent<eng::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& volume = pet.gameObject().template AddComponent<eng::SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 0.8f;
        pet.col = eng::Ref<eng::Collider>(&volume);
        return pet;
    }

    // Hands the level to the game manager (which sets the pet up) and ends the warm-up.
    void StartLevel(game::PlayerPetController* pet) {
        gm->Setup({}, enemy, player, dog, pet, {});
        Frames(1);
        gm->OnSkipAnim();
    }

    // Gives `c` a navigation agent and a task machine, as every walker of the game has.
    static void Walker(game::BaseBotAnimation& c) {
        auto& agent = c.gameObject().AddComponent<eng::NavMeshAgent>();
        // The same radius as Floor builds the mesh with. Change both together, or the mesh edges
        // will no longer fit the agent's body.
        agent.radius = 0.25f;
        agent.stoppingDistance = 0.3f;
        agent.acceleration = 16.f;
        agent.angularSpeed = 720.f;
        c.Agent = eng::Ref<eng::NavMeshAgent>(&agent);
        c.stateMachine = eng::Ref<game::BaseStateMachine>(&c.gameObject().AddComponent<game::BaseStateMachine>());
    }

    // A standing character with a capsule that sight lines can hit.
    template <typename T>
    T& Body(const std::string& name, int layer, const glm::vec3& pos) {
        T& c = world().CreateGameObject(name).AddComponent<T>();
        c.gameObject().SetLayer(layer);
        c.transform().SetPosition(pos);
        auto& capsule = c.gameObject().template AddComponent<eng::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        // Half of the 1.8 m height, which puts the capsule's lowest point at the object's origin,
        // on the floor.
        capsule.center = glm::vec3(0.f, 0.9f, 0.f);
        c.col = eng::Ref<eng::Collider>(&capsule);
        return c;
    }

    // Records which tasks a machine starts and when.
    struct StartLog {
        // The two vectors run in parallel: times[i] is the moment tasks[i] started.
        std::vector<game::BaseStateMachine::TaskPtr> tasks;
        std::vector<float> times;
        [[nodiscard]] int Count(const game::BaseStateMachine::TaskPtr& t) const {
            int n = 0;
            // Tasks are compared by pointer, so two records with equal settings count separately.
            // Each match adds 1.
            for (const auto& s : tasks) n += s == t;
            return n;
        }
        [[nodiscard]] std::vector<float> TimesOf(const game::BaseStateMachine::TaskPtr& t) const {
            std::vector<float> out;
            for (size_t i = 0; i < tasks.size(); ++i)
                if (tasks[i] == t) out.push_back(times[i]);
            return out;
        }
    };
    // The listener keeps a reference to `log` and its handle is dropped, so the log must live as
    // long as the machine can still start tasks. Starts before this call are not recorded.
    void Listen(game::BaseStateMachine& machine, StartLog& log) {
        (void)machine.OnTaskStart.AddListener([&log](const game::BaseStateMachine::TaskPtr& t) {
            log.tasks.push_back(t);
            log.times.push_back(eng::Time::time());
        });
    }

    void Frames(int n) { Step(n, kFrame); }
    // The added half rounds to the nearest frame: 5 s gives 160.5, cut to 160 frames, and 0.02 s
    // gives 1.14, cut to 1.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Distance on the ground, with height left out: (0, 0, 0) and (3, 5, 4) are 5 apart.
    [[nodiscard]] static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    game::ItemManager* items = nullptr;
    game::GameManager* gm = nullptr;
    game::PlayerController* player = nullptr;
    game::EnemyController* enemy = nullptr;
    game::EnemyPetController* dog = nullptr;

private:
    void Floor() {
        eng::NavMeshBuildSettings s;
        s.agentRadius = 0.25f;
        s.agentHeight = 1.f;
        s.cellSize = 0.1f;
        // The box is 0.1 thick and centred at -0.05, so its top face lies at y = 0, where the
        // characters stand.
        const std::vector<eng::NavMeshBuildSource> sources{eng::NavMeshBuildSource::Box(
            glm::vec3(0.f, -0.05f, 0.f), glm::vec3(20.f, 0.1f, 20.f), eng::NavMesh::WalkableArea)};
        auto data = eng::NavMeshBuilder::Build(s, sources, "floor");
        ASSERT_TRUE(data);
        eng::NavMesh::AddNavMeshData(data);
    }
};
