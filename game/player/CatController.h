#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/player/PetAttackTask.h"
#include "game/player/PlayerPetController.h"

namespace game {

// The cat: follows the player and chases off the bulldog guard dog when it sees it, at most once
// per attack cool-down. The beaten dog plays its beaten-by-cat clip, then runs off crying along the
// level's dog walk path.
class CatController : public PlayerPetController {
public:
    static constexpr float kFollowPeriod = 10.f;

    void Init() override;
    void DetectedEnemyPet(BaseAnimation* target) override;

    // Built the first time the cat attacks; none before.
    [[nodiscard]] const std::shared_ptr<PetAttackTask>& AttackTask() const { return petAttackTask; }
    // The points of the level's dog walk path, in order, as the guard dog was given them.
    [[nodiscard]] static std::vector<glm::vec3> DogWalkPath(const BaseBotAnimation& dog);

private:
    void BuildAttack(BaseBotAnimation& dog);

    std::shared_ptr<PetAttackTask> petAttackTask;
};

}  // namespace game
