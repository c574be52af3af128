#include "game/play/GameScene.h"

#include "engine/core/World.h"

namespace game {
GameScene* GameScene::Instance() {
    if (GameScene* cached = instance.Get()) return cached;
    if (!eng::World::CurrentOrNull()) return nullptr;
    GameScene* found = eng::FindObjectOfType<GameScene>();
    instance = eng::Ref<GameScene>(found);
    return found;
}

void GameScene::ActiveUI(bool /*activated*/) {}

}  // namespace game
