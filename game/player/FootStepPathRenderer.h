#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/render/LineRenderer.h"

namespace game {

class EnemyController;
class PrankObjective;

// A footprint line along the navigation path from a moving start (a character) to a target point:
// the tutorial's path to the next item and the AI characters' trail to where they are going. It
// hides while the gameplay camera is zoomed in and stops when the enemy is surprised by a trap.
class FootStepPathRenderer : public eng::Component {
public:
    static constexpr float kLineHeight = 0.1f;

    void SetData(eng::Transform* start, const glm::vec3& target);
    void SetData(eng::Transform* start, const eng::Transform* target);
    void Stop();

    [[nodiscard]] bool IsInit() const { return isInit; }
    [[nodiscard]] bool IsZoom() const { return isZoom; }
    [[nodiscard]] glm::vec3 Target() const { return target; }
    [[nodiscard]] eng::Transform* StartTransform() const { return start.Get(); }
    // How far the footprint texture has scrolled (the line's texture offset along its length).
    [[nodiscard]] float ScrollOffset() const { return scrollOffset; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    eng::Ref<eng::LineRenderer> line;

private:
    void OnCameraSetZoom(bool zoomed);
    void OnEnemySurprise(EnemyController* enemy, PrankObjective* prank);
    void ShowLine(bool show);

    float scrollSpeed = 2.f;
    eng::Ref<eng::Transform> start;
    glm::vec3 target{0.f};
    eng::NavMeshPath path;
    std::vector<glm::vec3> point;
    bool isInit = false;
    bool isZoom = false;
    float scrollOffset = 0.f;
};

}  // namespace game
