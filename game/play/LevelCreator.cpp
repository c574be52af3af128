/*
 * Puts one house into the scene and then steps its tutorial. Start settles the level number;
 * CreatLevel copies the template, gives the copy its level record and announces it on the hub.
 * From then on, hub events about tools and the first move reach the house through curLevelPrefab,
 * and with no current house the handlers do nothing.
 */
#include "game/play/LevelCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"

namespace game {

void LevelCreator::Awake() {
    Singleton::Awake();
    GameEventsSystem::OnPlayerEnterPickTool.AddListener(this, &LevelCreator::OnPlayerEnterPickTool);
    GameEventsSystem::OnPlayerEnterUseTool.AddListener(this, &LevelCreator::OnPlayerEnterUseTool);
    GameEventsSystem::OnPlayerPickToolSuccess.AddListener(this, &LevelCreator::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.AddListener(this, &LevelCreator::OnPlayerUseToolSuccess);
    GameEventsSystem::OnPlayerBeginGameMoving.AddListener(this, &LevelCreator::OnPlayerBeginGameMoving);
}

void LevelCreator::OnDestroy() {
    // The five removals mirror the five listeners added in Awake; a listener added there needs its
    // partner here, or the hub would keep calling a destroyed creator.
    GameEventsSystem::OnPlayerEnterPickTool.RemoveListener(this, &LevelCreator::OnPlayerEnterPickTool);
    GameEventsSystem::OnPlayerEnterUseTool.RemoveListener(this, &LevelCreator::OnPlayerEnterUseTool);
    GameEventsSystem::OnPlayerPickToolSuccess.RemoveListener(this, &LevelCreator::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.RemoveListener(this, &LevelCreator::OnPlayerUseToolSuccess);
    GameEventsSystem::OnPlayerBeginGameMoving.RemoveListener(this, &LevelCreator::OnPlayerBeginGameMoving);
    Singleton::OnDestroy();
}

void LevelCreator::Start() {
    if (startLevel > 0) {
        (void)CreatLevel(startLevel);
        return;
    }
    // The saved playing level counts from 0; the catalogue's levels from 1.
    const UserData* user = UserData::Instance();
    // A saved playing level of 0 builds level 1, and 4 builds level 5. Without user data or its
    // level manager, level 1 is built.
    const LevelDataManager* levels = user ? user->levelDataManager.Get() : nullptr;
    (void)CreatLevel(levels ? levels->playingLevel() + 1 : 1);
}

LevelPrefab* LevelCreator::CreatLevel(int level) {
    const LevelManager* catalogue = LevelManager::Instance();
    const LevelPrefab* original = catalogue ? catalogue->GetLevelPrefab(level) : nullptr;
    if (!original) {
        eng::Log::Error("Khong co prefab level {}", level);
        return nullptr;
    }
    LevelPrefab& copy = eng::Instantiate(*original, &transform());
    copy.transform().SetLocalPosition(glm::vec3(0.f));
    copy.transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    curLevelPrefab = eng::Ref<LevelPrefab>(&copy);
    curLevelInfo = catalogue->GetLevelInfo(level);
    // Must be set before Init, which reads it when deciding whether unlisted currency traps take
    // part.
    copy.playingLevel = level;
    copy.Init(curLevelInfo, false);
    // InitTutorial reads the record that Init stored. Init refuses a null record, so the tutorial
    // is skipped in that case too.
    if (curLevelInfo) copy.InitTutorial();
    // Comes last so that listeners receive a house whose items, characters and tutorial lists are
    // already set up.
    GameEventsSystem::OnMapLoaded.Invoke(&copy);
    return &copy;
}

void LevelCreator::OnPlayerEnterPickTool(PrankToolBundle*) {
    if (LevelPrefab* level = curLevelPrefab.Get()) level->HideTutFootStep();
}

void LevelCreator::OnPlayerEnterUseTool(PrankObjective*, const std::vector<ToolInfo>&, bool) {
    if (LevelPrefab* level = curLevelPrefab.Get()) level->HideTutFootStep();
}

void LevelCreator::OnPlayerPickToolSuccess(PrankToolBundle*) { NextTutorialStep(); }

void LevelCreator::OnPlayerUseToolSuccess(PrankObjective*) { NextTutorialStep(); }

void LevelCreator::NextTutorialStep() {
    // Each successful pick or set-up uses up one path and one message. The message comes second,
    // and it is the call that can end the tutorial once both lists are empty.
    if (LevelPrefab* level = curLevelPrefab.Get()) {
        level->ShowTutFootStep();
        level->ShowTutMessage();
    }
}

// The first drag of the level: the first message, then the first path (the reverse of a step).
void LevelCreator::OnPlayerBeginGameMoving() {
    if (LevelPrefab* level = curLevelPrefab.Get()) {
        level->ShowTutMessage();
        level->ShowTutFootStep();
    }
}

}  // namespace game
