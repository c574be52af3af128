#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class LineRenderer;
class NavMeshAgent;
class Transform;
}  // namespace eng

namespace game {

// Runs the nav demo: sends the agent to the floor point under a click (or tap), or, until the
// first click, round a scripted list of stops, logging each arrival; draws the agent's remaining
// path on the floor and sweeps the watcher's vision cone to and fro.
class NavDemoDriver : public eng::Component {
public:
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Transform> watcher;
    eng::Ref<eng::LineRenderer> pathLine;
    std::vector<glm::vec3> script;
    float watcherBaseYaw = 45.f;

    [[nodiscard]] int arrivals() const { return arrivalCount; }
    [[nodiscard]] bool following() const { return scripted; }

    void Start() override;
    void Update() override;

private:
    void HandleClick();
    void WatchArrival();
    void GoToNextStop();
    void SweepWatcher();
    void DrawPath();

    size_t nextStop = 0;
    int arrivalCount = 0;
    bool scripted = true;
    bool walking = false;
};

}  // namespace game
