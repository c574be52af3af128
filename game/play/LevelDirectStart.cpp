#include "game/play/LevelDirectStart.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelPrefab.h"

namespace game {
namespace {

// Until the gameplay camera follows anyone, the house is seen whole from its full-map position.
void AimAtHouse(LevelPrefab* level) {
    if (!level) return;
    auto& cam = eng::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(level->ViewFullMapPosition);
    cam.transform().LookAt({level->ViewFullMapPosition.x, 0.f, 0.f});
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.fieldOfView = 50.f;
    camera.backgroundColor = level->col_cameraBG;
}

}  // namespace

LevelCreator& LevelDirectStart::Build(int level) {
    eng::GameObject::Create("GameEventsSystem").AddComponent<GameEventsSystem>();
    eng::GameObject::Create("GameManager").AddComponent<GameManager>();
    eng::GameObject::Create("CameraManager").AddComponent<CameraManager>();
    auto& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun.AddComponent<eng::Light>();
    eng::Light::SetAmbientColor({0.4f, 0.4f, 0.45f});
    auto& creator = eng::GameObject::Create("LevelCreator").AddComponent<LevelCreator>();
    creator.startLevel = level;
    GameEventsSystem::OnMapLoaded.AddListener(&AimAtHouse);
    return creator;
}

const char* LevelDirectStart::Outcome() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->state() != GameManager::GameState::Over) return "timeout";
    return manager->IsGameEnd ? "lost" : "won";  // a caught player ends it lost
}

std::string LevelDirectStart::ResultLine(int level) { return ResultLine(level, eng::Time::time()); }

std::string LevelDirectStart::ResultLine(int level, float seconds) {
    const GameManager* manager = GameManager::Instance();
    const char* outcome = Outcome();
    int done = 0, counted = 0;
    if (manager) {
        done = manager->prankDone();
        counted = static_cast<int>(manager->PrankObjects.size());
    }
    return fmt::format("result: level={} outcome={} pranks={}/{} game_seconds={:.1f}", level, outcome, done, counted,
                       seconds);
}

}  // namespace game
