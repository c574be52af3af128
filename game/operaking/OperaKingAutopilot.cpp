#include "game/operaking/OperaKingAutopilot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/operaking/OperaKingEnemyController.h"
#include "game/operaking/OperaKingGameManager.h"
#include "game/operaking/OperaKingGameScene.h"
#include "game/operaking/OperaKingPlayerController.h"

namespace game {
namespace {

[[nodiscard]] float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

OperaKingAutopilot& OperaKingAutopilot::Attach() {
    eng::GameObject& go = eng::GameObject::Create("OperaKingAutopilot");
    eng::World::Current().DontDestroyOnLoad(go);
    outcome = -1;
    return go.AddComponent<OperaKingAutopilot>();
}

bool OperaKingAutopilot::DashIsClear(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                     const glm::vec3& b) {
    const glm::vec3 end = OperaKingGameManager::ClampToArena(from + 10.f * forward);
    const float length = Flat(from, end);
    if (length < 1.f) return false;
    for (float s = 0.f; s <= length; s += 0.25f) {
        const glm::vec3 p = from + (end - from) * (s / length);
        if (Flat(p, a) < kClearance || Flat(p, b) < kClearance) return false;
    }
    return true;
}

void OperaKingAutopilot::Update() {
    OperaKingGameManager* manager = OperaKingGameManager::Instance();
    OperaKingGameScene* scene = OperaKingGameScene::Instance();
    if (!manager || !scene) return;
    if (!started) {
        started = true;
        scene->OnStartPressed();
        return;
    }
    if (manager->IsEnd()) {
        Hold(false);
        if (!reported) {
            reported = true;
            outcome = manager->Percent() >= 1.f ? 1 : 0;
            eng::Log::Info("result: mode=arena outcome={} coins={} game_seconds={:.2f}", outcome ? "won" : "lost",
                           manager->CurrentCoins(), manager->Percent() * manager->PlayTime);
        }
        return;
    }
    const OperaKingPlayerController* p = manager->player.Get();
    const OperaKingEnemyController* e = manager->enemy.Get();
    const OperaKingEnemyController* d = manager->dog.Get();
    if (!p || !e || !d) return;
    const glm::vec3 at = p->GetPos();
    const bool threatened = std::min(Flat(at, e->GetPos()), Flat(at, d->GetPos())) < kThreatRange;
    const bool clear = DashIsClear(at, p->transform().forward(), e->GetPos(), d->GetPos());
    // Keep a dash going while it stays clear; start one only when someone comes close.
    Hold(clear && (holding || threatened));
}

void OperaKingAutopilot::Hold(bool down) {
    if (down == holding) return;
    holding = down;
    eng::Input::SimulateKey(eng::KeyCode::Space, down);
}

}  // namespace game
