#include "game/debug/AutopilotEyes.h"

#include "game/play/LevelCreator.h"
#include "game/play/LevelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/CoverObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/CameraManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"

namespace game {
namespace {

[[nodiscard]] glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.f, v.z}; }

// A watcher as its cone is drawn: from its eye, along its facing, as far and as wide as it sees.
[[nodiscard]] AutopilotView::Watcher Cone(const BaseBotAnimation& bot) {
    AutopilotView::Watcher w;
    const eng::Transform* eye = bot.tr_Eye.Get();
    const eng::Transform& body = eye ? *eye : bot.transform();
    w.position = body.position();
    w.forward = Flat(body.forward());
    w.range = bot.MaxViewRange();
    w.halfAngleDegrees = bot.angleOfView * 0.5f;
    return w;
}

template <typename T>
void AddWatchers(std::vector<BaseBotAnimation*>& out) {
    for (T* t : eng::FindObjectsOfType<T>()) out.push_back(t);
}

}  // namespace

void AutopilotEyes::Look(AutopilotView& view, float deltaTime) {
    view = AutopilotView{};
    LookAtPlayer(view);
    LookAtWatchers(view, deltaTime);
    LookAtObjects(view);
    LookAtCamera(view);
}

void AutopilotEyes::LookAtPlayer(AutopilotView& view) {
    const PlayerController* player = eng::FindObjectOfType<PlayerController>();
    if (!player) return;
    view.player = player->GetPos();
    view.playerHidden = player->IsHiding();
    view.playerBusy = player->IsUsing() || player->IsPicking();
    if (const PlayerInventoryBehaviour* inventory = player->GetComponent<PlayerInventoryBehaviour>())
        for (const auto& [id, count] : inventory->ToolCountById) view.held[id] = count;
}

void AutopilotEyes::LookAtWatchers(AutopilotView& view, float deltaTime) {
    std::vector<BaseBotAnimation*> bots;
    AddWatchers<EnemyController>(bots);
    AddWatchers<EnemyCamera>(bots);
    AddWatchers<EnemyPetController>(bots);
    std::vector<std::pair<eng::Ref<BaseBotAnimation>, glm::vec3>> seen;
    for (BaseBotAnimation* bot : bots) {
        AutopilotView::Watcher w = Cone(*bot);
        for (const auto& [who, where] : lastSeen)
            if (who.Get() == bot && deltaTime > 0.f) w.velocity = Flat(w.position - where) / deltaTime;
        seen.emplace_back(eng::Ref<BaseBotAnimation>(bot), w.position);
        view.watchers.push_back(w);
    }
    lastSeen = std::move(seen);
}

void AutopilotEyes::LookAtObjects(AutopilotView& view) {
    for (const PrankObjective* t : eng::FindObjectsOfType<PrankObjective>())
        view.targets.push_back({t->GetPos(), t->State() == PrankObjectiveState::Wait, t->toolsRequired});
    for (const PrankToolBundle* b : eng::FindObjectsOfType<PrankToolBundle>())
        view.bundles.push_back({b->GetPos(), b->isPicked(), b->Tools});
    // The tutorial's footsteps show which hiding place it asks for.
    const LevelCreator* creator = LevelCreator::Instance();
    const LevelPrefab* level = creator ? creator->curLevelPrefab.Get() : nullptr;
    const ItemID pointed = level ? level->CurTutItem() : ItemID::None;
    for (const CoverObject* c : eng::FindObjectsOfType<CoverObject>()) {
        view.covers.push_back(c->GetPos());
        if (pointed != ItemID::None && c->itemID == pointed) view.pointedCover = c->GetPos();
    }
}

// The movement reads the camera pivot's flattened axes; the screen shows the same turn.
void AutopilotEyes::LookAtCamera(AutopilotView& view) {
    const CameraManager* camera = CameraManager::Instance();
    const eng::Transform* pivot = camera ? camera->gameplayCameraPivotPos.Get() : nullptr;
    if (!pivot) return;
    view.cameraForward = Flat(pivot->forward());
    view.cameraRight = Flat(pivot->right());
}

}  // namespace game
