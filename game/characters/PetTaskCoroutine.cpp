/*
 * Keeps a table from task type to body factory and supplies the default behaviour that bodies
 * inherit. Create looks up the type, makes the body and ties it to its record, through which the
 * hooks reach the character and its skin.
 */
#include "game/characters/PetTaskCoroutine.h"

#include <map>

#include "game/characters/BaseBotAnimation.h"
#include "game/player/PlayerSkinPrefab.h"

namespace game {
namespace {

// The table is built on the first call, so registering is possible even during static
// initialisation.
std::map<PetTaskType, PetTaskCoroutine::Factory>& Factories() {
    static std::map<PetTaskType, PetTaskCoroutine::Factory> factories;
    return factories;
}

}  // namespace

bool PetTaskCoroutine::Register(PetTaskType type, Factory factory) {
    Factories()[type] = std::move(factory);
    return true;
}

std::shared_ptr<PetTaskCoroutine> PetTaskCoroutine::Create(PetTaskType type, PetTask& owner) {
    const auto it = Factories().find(type);
    std::shared_ptr<PetTaskCoroutine> body = it != Factories().end() ? it->second() : nullptr;
    // Covers both an unregistered type and a factory that returns null, so the result is never
    // null; PetTask::Body dereferences it unchecked.
    if (!body) body = std::make_shared<PetTaskCoroutine>();
    // Set after construction, so a body's constructor still sees a null task().
    body->record = &owner;
    return body;
}

BaseBotAnimation* PetTaskCoroutine::Bot() const { return record ? record->bot.Get() : nullptr; }

void PetTaskCoroutine::StartTask() {
    if (BaseBotAnimation* bot = Bot()) bot->SetSpeed(record->speed);
}

eng::Routine PetTaskCoroutine::UpdateTask() { co_yield nullptr; }

void PetTaskCoroutine::DoneTask() { CloseAnimation(); }

void PetTaskCoroutine::StopTask() { CloseAnimation(); }

void PetTaskCoroutine::CloseAnimation() const {
    const BaseBotAnimation* bot = Bot();
    PlayerSkinPrefab* skin = bot ? bot->Skin() : nullptr;
    if (!skin) return;
    if (AnimationInfo* info = skin->GetAnimationInfo(record->animationName)) info->Done();
}

}  // namespace game
