/*
 * Plays the arena with the Space key alone, choosing when to dash along the player's current
 * facing. Each frame of play, Update projects the enemy and the dog ahead, tests the dash path
 * against both and weighs the room at its end. It idles until the manager and scene exist, presses
 * start once, and when the round ends releases the key and stores the outcome that main reads.
 */
#include "game/operaking/OperaKingAutopilot.h"

#include <algorithm>
#include <cmath>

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
    // Stays -1 until a round ends; main accepts only 1 as success, so an unfinished round fails
    // like a lost one.
    outcome = -1;
    return go.AddComponent<OperaKingAutopilot>();
}

bool OperaKingAutopilot::DashIsClear(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                     const glm::vec3& b) {
    const glm::vec3 end = OperaKingGameManager::ClampToArena(from + 10.f * forward);
    const float length = Flat(from, end);
    // Too short a run, as when facing the arena's edge, is refused; this also keeps the division
    // by length below away from zero.
    if (length < 1.f) return false;
    // Samples the path every 0.25 units, start included: a full 10 unit dash gets 41 points.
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
    const glm::vec3 a = Ahead(e->GetPos(), lastEnemy);
    const glm::vec3 b = Ahead(d->GetPos(), lastDog);
    const glm::vec3 facing = p->transform().forward();
    const float room = std::min(Flat(at, a), Flat(at, b));
    const bool threatened = room < kThreatRange;
    const bool clear = DashIsClear(at, facing, a, b);
    // A calm moment is spent moving to where there is most room, before anyone comes close.
    const float endRoom = DashEndRoom(at, facing, a, b);
    // The gain must exceed 1 unit and come within 0.5 of the best heading. With room 4 and endRoom
    // 5.5, a best of 5.8 passes, while a best of 6.5 does not.
    const bool roomier = endRoom > room + 1.f && endRoom >= BestDashEndRoom(at, a, b) - 0.5f;
    // Keep a dash going while it stays clear; start one when someone comes close or it pays off.
    Hold(clear && (holding || threatened || roomier));
}

// Extrapolates from the movement since the previous call and overwrites last, so call it once per
// frame for each pursuer. A zero last means no sample yet, and the pursuer is then taken as
// standing still.
glm::vec3 OperaKingAutopilot::Ahead(const glm::vec3& now, glm::vec3& last) const {
    const float dt = eng::Time::deltaTime();
    const glm::vec3 moved = dt > 0.f && last != glm::vec3(0.f) ? (now - last) / dt : glm::vec3(0.f);
    last = now;
    return OperaKingGameManager::ClampToArena(now + moved * kLookAhead);
}

float OperaKingAutopilot::DashEndRoom(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                      const glm::vec3& b) {
    const glm::vec3 end = OperaKingGameManager::ClampToArena(from + 10.f * forward);
    return std::min(Flat(end, a), Flat(end, b));
}

float OperaKingAutopilot::BestDashEndRoom(const glm::vec3& from, const glm::vec3& a, const glm::vec3& b) {
    float best = 0.f;
    for (int step = 0; step < 24; ++step) {
        // Tries headings 15 degrees apart around the full circle; step 6 is 90 degrees, which
        // points along +x. Only end points are compared, not whether the way is clear.
        const float angle = glm::radians(15.f * static_cast<float>(step));
        best = std::max(best, DashEndRoom(from, {std::sin(angle), 0.f, std::cos(angle)}, a, b));
    }
    return best;
}

// Sends only changes, so a dash held over many frames is one key press and one release.
void OperaKingAutopilot::Hold(bool down) {
    if (down == holding) return;
    holding = down;
    eng::Input::SimulateKey(eng::KeyCode::Space, down);
}

}  // namespace game
