/*
 * Ties the arena's classes to the string keys and task types they are looked up by. Component
 * entries pair a class name with its fields and base; task entries pair a PetTaskType with a
 * factory for the coroutine that carries it out. A task such as OperaKingMoveTask names only its
 * type, so that type needs an entry here.
 */
#include "game/operaking/OperaKingComponents.h"

#include <memory>

#include "game/characters/PetTaskCoroutine.h"
#include "game/operaking/OperaKingEndPopup.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingGameScene.h"
#include "game/operaking/OperaKingMoveTaskCoroutine.h"
#include "game/operaking/OperaKingPlayerController.h"
#include "game/operaking/OperaKingPlayerMoveTaskCoroutine.h"
#include "game/operaking/OperaKingRotateTaskCoroutine.h"

namespace game {
namespace {

void RegisterBodies() {
    // Factories, not ready-made objects: each call makes a new body, so the enemy and the dog,
    // which both use the rotate and move types, need not share one.
    PetTaskCoroutine::Register(PetTaskType::OperaKingRotate, [] { return std::make_shared<OperaKingRotateTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::OperaKingMove, [] { return std::make_shared<OperaKingMoveTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::OperaKingPlayerMove,
                               [] { return std::make_shared<OperaKingPlayerMoveTaskCoroutine>(); });
}

}  // namespace

void RegisterOperaKingComponents(eng::ComponentRegistry& registry) {
    // The base given is PlayerPetController, passing over OperaKingBaseController, so gameSpeed is
    // no registered field; SetStateIdx writes it during the round.
    registry.Register<OperaKingEnemyController>("OperaKingEnemyController",
                                                [](auto& f) { f.template Base<PlayerPetController>(); });
    registry.Register<OperaKingPlayerController>("OperaKingPlayerController",
                                                 [](auto& f) { f.template Base<PlayerPetController>(); });
    registry.Register<OperaKingGameManager>("OperaKingGameManager", [](auto& f) {
        // Each key is a string apart from the member's name, so renaming a member leaves its key
        // as it was.
        f.Field("states", &OperaKingGameManager::states)
            .Field("PlayTime", &OperaKingGameManager::PlayTime)
            .Field("CoinReward", &OperaKingGameManager::CoinReward)
            .Field("arenaFloor", &OperaKingGameManager::arenaFloor)
            .Field("maxZ", &OperaKingGameManager::maxZ)
            .Field("minZ", &OperaKingGameManager::minZ)
            .Field("maxX", &OperaKingGameManager::maxX)
            .Field("minX", &OperaKingGameManager::minX)
            .Field("enemy", &OperaKingGameManager::enemy)
            .Field("dog", &OperaKingGameManager::dog)
            .Field("player", &OperaKingGameManager::player)
            .Field("timePrgress", &OperaKingGameManager::timePrgress)
            .Field("txtCoin", &OperaKingGameManager::txtCoin);
    });
    registry.Register<OperaKingGameScene>("OperaKingGameScene", [](auto& f) {
        f.template Base<BaseScene>();
        f.Field("btnSetting", &OperaKingGameScene::btnSetting)
            .Field("btnStart", &OperaKingGameScene::btnStart)
            .Field("btnMove", &OperaKingGameScene::btnMove);
    });
    registry.Register<OperaKingEndPopup>("OperaKingEndPopup", [](auto& f) {
        f.template Base<Popup>();
        // isMiniGame and curScore are left out because SetResult fills them in for each showing;
        // it does not touch isWin.
        f.Field("isWin", &OperaKingEndPopup::isWin)
            .Field("txtCoin", &OperaKingEndPopup::txtCoin)
            .Field("btnContinue", &OperaKingEndPopup::btnContinue);
    });
    RegisterBodies();
}

}  // namespace game
