/*
 * Ties the nav agent's type and its tuning members to text names in the registry passed in, using
 * member pointers, so no agent has to exist yet.
 */
#include "engine/nav/NavComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavMeshAgent.h"

namespace eng {

void RegisterNavComponents(ComponentRegistry& registry) {
    // Of the agent's public data members only isStopped is not listed. No range is checked here:
    // the agent copes while steering, so a speed of -1 acts as 0.
    registry.Register<NavMeshAgent>("NavMeshAgent", [](auto& f) {
        f.Field("speed", &NavMeshAgent::speed)
            .Field("angularSpeed", &NavMeshAgent::angularSpeed)
            .Field("acceleration", &NavMeshAgent::acceleration)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Field("autoBraking", &NavMeshAgent::autoBraking)
            .Field("radius", &NavMeshAgent::radius)
            .Field("height", &NavMeshAgent::height)
            .Field("baseOffset", &NavMeshAgent::baseOffset)
            .Field("updatePosition", &NavMeshAgent::updatePosition)
            .Field("updateRotation", &NavMeshAgent::updateRotation)
            .Field("areaMask", &NavMeshAgent::areaMask);
    });
}

}  // namespace eng
