// What a door does to sight: the authored game scene's masks with the real door prefab in a wall's
// doorway. Shut, the leaf stops every watcher's look like the wall beside it; swung open it is out
// of the line, and the doorway itself stays on the nav mesh.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/EnemyController.h"
#include "game/level/Door.h"
#include "game/play/GameEventsSystem.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using game::EnemyController;
using Hub = game::GameEventsSystem;

// The named field of the game manager in the authored game scene.
int AuthoredMask(const std::string& field) {
    std::ifstream in(std::string(PRANKSTER_ASSETS_DIR) + "/scenes/GameScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const auto& object : scene.at("objects"))
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "GameManager") return component.at("fields").at(field).get<int>();
    ADD_FAILURE() << "the game scene has no game manager";
    return 0;
}

class DoorSightTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        gm->layerEnemyLoSPlayer = AuthoredMask("layerEnemyLoSPlayer");
        // A wall across the room at z = 0 with a doorway at x = 0 holding the door.
        Wall({-3.3f, 1.f, 0.f}, {5.4f, 2.f, 0.2f});
        Wall({3.3f, 1.f, 0.f}, {5.4f, 2.f, 0.2f});
        door = Place("Level/Door").GetComponent<game::Door>();
        ASSERT_NE(door, nullptr);
        Step();
    }
    // The leaf swung to a right angle and held there, as a walker leaves it.
    void Open() {
        door->joint->useSpring = true;
        door->joint->spring.targetPosition = 90.f;
        ASSERT_TRUE(StepUntil([&] { return door->joint->angle() > 80.f; }, 400)) << door->joint->angle();
    }
    // What a level look at chest height from the enemy's side through the doorway hits first.
    [[nodiscard]] static const eng::GameObject* FirstInLine(int mask) {
        eng::RaycastHit hit;
        const glm::vec3 eye{0.f, kBodyHeight, -2.f};
        if (!eng::Physics::Raycast(eye, {0.f, 0.f, 1.f}, hit, 4.f, eng::LayerMask(static_cast<uint32_t>(mask))))
            return nullptr;
        return &hit.collider->gameObject();
    }

    game::Door* door = nullptr;
};

TEST_F(DoorSightTest, EveryAuthoredSightMaskStopsAtTheShutLeafAndNotAtTheOpenDoorway) {
    // The enemy's look also serves the cameras; the cone drawn on the floor must agree with them.
    const char* const masks[] = {"layerEnemyLoSPlayer", "layerDogLoSPlayer", "layerEnemyLoSTrap", "layerEnemyViewCone"};
    for (const char* field : masks) {
        const eng::GameObject* blocker = FirstInLine(AuthoredMask(field));
        ASSERT_NE(blocker, nullptr) << field << " looks through the shut door";
        EXPECT_EQ(blocker->name(), "Leaf") << field;
    }
    Open();
    for (const char* field : masks) EXPECT_EQ(FirstInLine(AuthoredMask(field)), nullptr) << field;
}

TEST_F(DoorSightTest, TheEnemyCatchesThePlayerBehindTheDoorOnlyOnceItIsOpen) {
    std::vector<std::string> trace;
    Hub::OnPlayerHasBeenCaught.AddListener([&](EnemyController*, game::PlayerController*) { trace.push_back("caught"); });
    EnemyController& enemy = Enemy({0.f, 0.f, -2.f});
    SeenPlayer({0.f, 0.f, 2.f});
    // He stands facing the door, looking all the while.
    auto stay = std::make_shared<game::EnemyTask>(game::EnemyTaskType::EnemyStay, game::Task::TaskLoop::Loop,
                                                  game::Task::TaskPriority::Normal, game::Speed::None);
    stay->duration = 60.f;
    Start(enemy, {stay});
    EXPECT_FALSE(StepUntil([&] { return !trace.empty(); }, 100)) << "seen through the shut door";
    Open();
    EXPECT_TRUE(StepUntil([&] { return !trace.empty(); }, 100)) << "not seen through the open doorway";
}

// The leaf swings, so it is never baked, even by a bake that names its layer as blocking.
TEST_F(DoorSightTest, TheDoorwayStaysWalkable) {
    const eng::LayerMask everyLayer = eng::LayerMask::Everything();
    EXPECT_TRUE(eng::NavMeshSourceCollector::HouseSources(door->transform(), everyLayer, everyLayer).empty());
    EnemyController& enemy = Enemy({0.f, 0.f, -3.f});
    game::Item& beyond = Spot("Beyond", {0.f, 0.f, 3.f}, game::ItemID::Giuong);
    Start(enemy, {GoTo(beyond)});
    EXPECT_TRUE(StepUntil([&] {
        return glm::distance(enemy.GetPos() - glm::vec3(0.f, kBodyHeight, 0.f), beyond.GetPos()) < 0.5f;
    })) << "he stopped at " << enemy.GetPos().z;
    EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "does not lead there"));
}

}  // namespace
