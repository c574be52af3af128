/*
 * Puts a level's house on show and glides a camera pivot after its enemy. CreatLevel looks the
 * house up, has ShowHouse swap the copy when needed, then runs Init in preview mode and finally
 * SetupCamera. SetupCamera stores the box, offset and followed transform that LateUpdate later
 * reads through FollowPosition, so it must run again after a swap.
 */
#include "game/play/LevelPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ObjectPoolManager.h"
#include "game/enemies/EnemyController.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"

namespace game {

LevelPrefab* LevelPreview::CreatLevel(int level) {
    const LevelManager* catalogue = LevelManager::Instance();
    LevelPrefab* original = catalogue ? catalogue->GetLevelPrefab(level) : nullptr;
    if (!original) {
        eng::Log::Error("Khong co prefab level {}", level);
        return nullptr;
    }
    // Houses are told apart by fromLevel, so levels that share one keep the copy already shown.
    if (!curLevel || curLevel->fromLevel != original->fromLevel) ShowHouse(*original);
    LevelPrefab* shown = curLevel.Get();
    if (!shown) return nullptr;
    shown->playingLevel = level;
    shown->Init(original->GetLevelInfo(level), true);
    SetupCamera(*shown);
    return shown;
}

// The house shown before goes back to the pool; the new one comes from it.
void LevelPreview::ShowHouse(const LevelPrefab& original) {
    if (LevelPrefab* old = curLevel.Get()) ObjectPoolManager::Unspawn(&old->gameObject());
    eng::GameObject* copy = ObjectPoolManager::Spawn(const_cast<eng::GameObject*>(&original.gameObject()), &transform());
    // Without a pool in the scene the copy is a plain one, destroyed when it is replaced.
    if (!copy) copy = &eng::Instantiate(original.gameObject(), &transform());
    curLevel = eng::Ref<LevelPrefab>(copy ? copy->GetComponent<LevelPrefab>() : nullptr);
}

void LevelPreview::SetupCamera(LevelPrefab& levelPrefab) {
    btmLeft = levelPrefab.BoundBottomLeftPreview;
    topRight = levelPrefab.BoundUpperRightPreview;
    currentTargetOffset = targetFollowOffset;
    const EnemyController* enemy = levelPrefab.enemyController.Get();
    currentFollowTransform = eng::Ref<eng::Transform>(enemy ? &enemy->transform() : nullptr);
    if (eng::Camera* camera = gameplayCamera.Get()) camera->backgroundColor = levelPrefab.col_cameraBG;
}

glm::vec3 LevelPreview::FollowPosition() const {
    glm::vec3 aim = currentFollowTransform->position() + currentTargetOffset;
    // The inner max keeps the upper limit from dropping below the lower one, which std::clamp does
    // not allow: with left 4 and right 1, x is pinned to 4.
    aim.x = std::clamp(aim.x, btmLeft.x, std::max(btmLeft.x, topRight.x));
    aim.z = std::clamp(aim.z, btmLeft.z, std::max(btmLeft.z, topRight.z));
    return aim;
}

// From (2,0,0) to (0,4,0) at t 0.5 the angle is 90 degrees and the length 3, giving about (2.12,
// 2.12, 0).
glm::vec3 LevelPreview::Slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    const float a = glm::length(from), b = glm::length(to);
    if (a < 1e-6f || b < 1e-6f) return from + (to - from) * t;
    const glm::vec3 u = from / a, v = to / b;
    const float angle = std::acos(std::clamp(glm::dot(u, v), -1.f, 1.f));
    const float length = a + (b - a) * t;
    // Nearly parallel vectors would make the division by sin(angle) below blow up.
    if (angle < 1e-5f) return u * length;
    const glm::vec3 dir = (u * std::sin((1.f - t) * angle) + v * std::sin(t * angle)) / std::sin(angle);
    return glm::normalize(dir) * length;
}

void LevelPreview::LateUpdate() {
    // FollowPosition dereferences the transform unchecked, hence the test; without one, nextPos
    // keeps its last value.
    if (currentFollowTransform) nextPos = FollowPosition();
    eng::Transform* pivot = gameplayCameraPivotPos.Get();
    if (!pivot) return;
    // At a dampen of 5, a 0.02 s frame covers a tenth of the way; the clamp stops frames over 0.2
    // s from overshooting.
    const float t = std::clamp(eng::Time::deltaTime() * camPosDampen, 0.f, 1.f);
    pivot->SetPosition(Slerp(pivot->position(), nextPos, t));
}

}  // namespace game
