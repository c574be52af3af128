/*
 * Turns a character by a small step each frame until a drawn time has passed. StartTask copies
 * speed, time and direction, so changes to the record take hold at the next start.
 */
#include "game/operaking/OperaKingRotateTaskCoroutine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/operaking/OperaKingRotateTask.h"

namespace game {

void OperaKingRotateTaskCoroutine::StartTask() {
    const auto& record = static_cast<const OperaKingRotateTask&>(*task());
    rotateSpeed = record.rotateSpeed;
    duration = static_cast<float>(eng::Random::Range(1, 3));
    if (BaseBotAnimation* bot = Bot()) {
        bot->StopAnim(BaseAnimation::kCannedFade);
        bot->SetSpeed(Speed::None);
    }
    // Negating the kept dir alternates the way: from its initial 1, the first automatic start
    // gives -1, the second 1.
    dir = record.autoChangeDirection ? -dir : record.direction;
}

eng::Routine OperaKingRotateTaskCoroutine::UpdateTask() {
    const float start = eng::Time::time();
    while (eng::Time::time() - start < duration) {
        BaseBotAnimation* bot = Bot();
        if (!bot) co_return;
        bot->transform().Rotate(glm::vec3(0.f, dir * rotateSpeed * eng::Time::deltaTime(), 0.f), true);
        co_yield nullptr;
    }
}

}  // namespace game
