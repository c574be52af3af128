#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace game {

class LevelPrefab;

// The menu's view of a level: a pooled copy of its house set up in preview mode (the enemy walks his
// routine, nothing is scored) and a camera that follows the enemy slowly inside the house's preview
// box. Stepping between levels of one house keeps the copy and only sets it up again.
class LevelPreview : public Singleton<LevelPreview> {
public:
    static constexpr glm::vec3 kTargetFollowOffset{0.f, 17.f, -12.f};
    static constexpr float kCamPosDampen = 5.f;

    // The shown house set up for `level`; none (logged "Khong co prefab level N") when the
    // catalogue has no house for it.
    LevelPrefab* CreatLevel(int level);
    void SetupCamera(LevelPrefab& levelPrefab);
    // The pivot position aimed at: the followed transform plus the offset, clamped on x and z.
    [[nodiscard]] glm::vec3 FollowPosition() const;
    // Spherical interpolation of two positions taken as vectors from the origin: the direction
    // turns by t of the angle between them and the length goes linearly.
    [[nodiscard]] static glm::vec3 Slerp(const glm::vec3& from, const glm::vec3& to, float t);

    void LateUpdate() override;

    eng::Ref<LevelPrefab> curLevel;
    eng::Ref<eng::Camera> gameplayCamera;
    eng::Ref<eng::Transform> gameplayCameraPivotPos;
    glm::vec3 targetFollowOffset = kTargetFollowOffset;
    float camPosDampen = kCamPosDampen;
    eng::Ref<eng::Transform> currentFollowTransform;
    glm::vec3 currentTargetOffset = kTargetFollowOffset;
    glm::vec3 btmLeft{0.f};
    glm::vec3 topRight{0.f};
    glm::vec3 nextPos{0.f};

private:
    void ShowHouse(const LevelPrefab& original);
};

}  // namespace game
