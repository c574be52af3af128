/*
 * Adds walking, watching and task control to an animated character. Init loads the skin, brings
 * everything to rest and fits the cone and footprint trail. SetDestination switches the navigation
 * agent on, and IsReachDestination switches it off again on arrival. Both detection updates share
 * one ray test, SeesAlongLine, and pass a sighting to a virtual hook that is empty here.
 */
#include "game/characters/BaseBotAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/data/GameAssetsManager.h"
#include "game/enemies/AIConeDetection.h"
#include "game/level/PrankObjective.h"
#include "game/play/GameManager.h"
#include "game/player/FootStepPathRenderer.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {
void BaseBotAnimation::SetMaxViewRange(float range) {
    // Stored as given (the anger rules may take it below zero), but said once as it goes blind.
    const bool blinded = maxViewRange > 0.f && !(range > 0.f);
    // Capped from above only: 12 is stored as 10, while -1 stays -1.
    maxViewRange = std::min(range, kMaxViewRange);
    if (blinded) eng::Log::Warning("'{}' now has a sight range of {}: it sees nothing", name(), maxViewRange);
    if (AIConeDetection* cone = coneVisual.Get()) cone->m_fConeLenght = maxViewRange;
}

void BaseBotAnimation::Init() {
    // The skin comes first because Stop fades out the action layer on the animator that LoadSkin
    // sets.
    LoadSkin();
    Stop();
    if (!Agent) Agent = eng::Ref<eng::NavMeshAgent>(GetComponent<eng::NavMeshAgent>());
    if (!IsPreview) {
        if (!coneVisual)
            if (eng::Transform* eye = tr_Eye.Get())
                coneVisual = eng::Ref<AIConeDetection>(eye->gameObject().GetComponentInChildren<AIConeDetection>(true));
        if (AIConeDetection* cone = coneVisual.Get()) {
            cone->m_vStartDistanceCone = 0.f;
            // The cone takes half the full angle, 60 for the default 120, the same half that
            // SeesAlongLine compares against.
            cone->m_fAngleOfView = angleOfView * 0.5f;
            cone->m_fConeLenght = maxViewRange;
            if (const GameManager* gm = GameManager::Instance())
                cone->m_MaskLayerToIgnore = eng::LayerMask(static_cast<uint32_t>(gm->layerEnemyViewCone));
        }
        // An existing trail is kept, so a repeated Init does not add a second one.
        if (!footStep && !disableFootstep) CreateFootStep();
    }
    SetConeVisualActive(false);
}

void BaseBotAnimation::CreateFootStep() {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    const FootStepPathRenderer* trail = assets ? assets->footStepEnemy.Get() : nullptr;
    if (!trail) return;
    eng::GameObject& copy = eng::Instantiate(trail->gameObject(), glm::vec3(0.f),
                                             eng::Transform::Euler(glm::vec3(90.f, 0.f, 0.f)), &transform());
    footStep = eng::Ref<FootStepPathRenderer>(copy.GetComponent<FootStepPathRenderer>());
    if (FootStepPathRenderer* f = footStep.Get()) f->Stop();
}

// StopAllRoutines covers this component's routines, the footstep loop among them; the task machine
// runs its own and is stopped separately. SetSpeed(0) then lets AnimMovement record that the
// character stands. Without it the next walk would look like no change and stay silent.
void BaseBotAnimation::Stop() {
    eng::StopAllRoutines(*this);
    StopAnim(kCannedFade);
    if (BaseStateMachine* machine = stateMachine.Get()) machine->Stop();
    SetSpeed(0.f);
    if (eng::NavMeshAgent* agent = Agent.Get()) agent->SetEnabled(false);
}

void BaseBotAnimation::SetConeVisualActive(bool isActive) {
    AIConeDetection* cone = coneVisual.Get();
    if (!cone) return;
    cone->gameObject().SetActive(isActive);
    if (!isActive) cone->DisableCone();
}

float BaseBotAnimation::GetSpeed(Speed speed) const {
    switch (speed) {
        case Speed::Run: return runSpeed;
        case Speed::None: return 0.f;
        case Speed::FastRun: return fastRunSpeed;
        case Speed::Walk: break;
    }
    // Walk and any value not listed end up here.
    return walkSpeed;
}

void BaseBotAnimation::SetSpeed(Speed speed) { SetSpeed(GetSpeed(speed)); }

void BaseBotAnimation::SetSpeed(float speed) {
    if (eng::NavMeshAgent* agent = Agent.Get()) agent->speed = speed;
    AnimMovement(speed);
}

void BaseBotAnimation::SetDestination(const glm::vec3& target) {
    targetPos = target;
    eng::NavMeshAgent* agent = Agent.Get();
    // Stop and arrival both leave the agent off, so it is enabled before it is given a path.
    if (agent) agent->SetEnabled(true);
    // Undo the offsets an action animation may have left on the model.
    if (PlayerSkinPrefab* s = skin.Get()) {
        s->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        s->transform().SetLocalPosition(glm::vec3(0.f));
    }
    if (agent) agent->SetDestination(target);
    if (FootStepPathRenderer* f = footStep.Get(); f && !disableFootstep) f->SetData(GetT(), target);
}

// Not a pure query: a true result also disables the agent. Without an agent on the mesh the answer
// is false, however near the target is.
bool BaseBotAnimation::IsReachDestination() {
    eng::NavMeshAgent* agent = Agent.Get();
    if (!agent || !agent->isOnNavMesh()) return false;
    const glm::vec3 pos = GetPos();
    const glm::vec2 flat(pos.x - targetPos.x, pos.z - targetPos.z);
    const float stop = agent->stoppingDistance;
    // Both distances must fit, as a path may end short of the target. Height is left out of the
    // second: a target one metre straight above still has a flat distance of 0.
    if (agent->remainingDistance() <= stop && glm::length(flat) <= stop) {
        agent->SetEnabled(false);
        return true;
    }
    return false;
}

bool BaseBotAnimation::SeesAlongLine(const glm::vec3& point, const eng::Collider* wanted, eng::LayerMask mask) const {
    // A range that is not positive sees nothing; casting it would only warn on every test.
    if (!wanted || !(maxViewRange > 0.f)) return false;
    const eng::Transform& eye = tr_Eye ? *tr_Eye.Get() : transform();
    const glm::vec3 origin = eye.position();
    const glm::vec3 delta = point - origin;
    const float distance = glm::length(delta);
    // With the eye on the point there is no direction to normalise.
    if (distance <= 1e-6f) return false;
    const glm::vec3 dir = delta / distance;
    eng::RaycastHit hit;
    // The ray runs the full sight range, not just to the point, so the collider may be met in
    // front of the point or behind it.
    if (!eng::Physics::Raycast(origin, dir, hit, maxViewRange, mask)) return false;
    if (hit.collider.Get() != wanted) return false;
    // Rounding can push the dot product just past 1, where acos gives NaN and a target dead ahead
    // would fail the comparison.
    const float cosine = std::clamp(glm::dot(glm::normalize(eye.forward()), dir), -1.f, 1.f);
    return glm::degrees(std::acos(cosine)) <= angleOfView * 0.5f;
}

void BaseBotAnimation::DoUpdateCharacterDetection(BaseAnimation* target, eng::LayerMask layerMask) {
    if (!target || !CanDetectCharacter(target)) return;
    // Sight is the ray meeting the target's own collider: without one it can never be seen, which
    // is a content fault worth one line rather than a watcher gone blind in silence.
    if (!target->col && !warnedUnseeable) {
        warnedUnseeable = true;
        eng::Log::Warning("'{}' names no collider of its own (col): '{}' can never see it", target->name(), name());
    }
    if (SeesAlongLine(target->GetPos(), target->col.Get(), layerMask)) DoDetectedTarget(target);
}

bool BaseBotAnimation::CanDetectCharacter(BaseAnimation* /*target*/) { return true; }

void BaseBotAnimation::DoDetectedTarget(BaseAnimation* /*target*/) {}

void BaseBotAnimation::DoUpdateSeePrankDetection() {
    if (!CanDetectPrank()) return;
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const eng::LayerMask mask(static_cast<uint32_t>(gm->layerEnemyLoSTrap));
    // No sighting is remembered here: a target that stays ready and in view triggers again on the
    // next call, and one call can trigger several. The hook runs inside this loop, so an override
    // must not add to or remove from PrankObjects.
    for (const eng::Ref<PrankObjective>& ref : gm->PrankObjects) {
        PrankObjective* prank = ref.Get();
        if (!prank || !prank->IsReady() || prank->TriggerType != PrankTriggerType::Seen) continue;
        if (SeesAlongLine(prank->GetPos(), prank->triggerCollider.Get(), mask)) TriggerSeePrank(prank);
    }
}

bool BaseBotAnimation::CanDetectPrank() { return true; }

void BaseBotAnimation::TriggerSeePrank(PrankObjective* /*prank*/) {}

}  // namespace game
