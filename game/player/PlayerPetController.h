#pragma once
#include "engine/physics/Collider.h"
#include "game/characters/BaseBotAnimation.h"

namespace game {

class EnemyController;
class PlayerController;

// Base of the player's pets (cat, parrot, monkey, follower): a task-driven character that watches
// the enemy and the guard dog every frame and hands what it sees to its kind's reaction. A pet whose
// skin the player owns is active from the end of the warm-up; one he does not own is a trial pet
// that waits on the tool layer until he walks into it. Capture and the end of the level stop it.
// Subclasses build their task list, hand it to the machine, then call this Init.
class PlayerPetController : public BaseBotAnimation {
public:
    // The pet and tool layers until Init finds the layers named "PlayerPet" and "Tool".
    static constexpr int kPetLayer = 17;
    static constexpr int kToolLayer = 9;

    void Init() override;
    // Runs the character's task machine; nothing when none is set.
    virtual void RunStateMachine();

    // Reactions, by what was seen; nothing in the base.
    virtual void DetectedEnemy(BaseAnimation* target);
    virtual void DetectedEnemyPet(BaseAnimation* target);
    // The player walking into a trial pet makes it join him.
    virtual void PetOnTriggerEnter(eng::Collider& other);
    virtual void PetOnTriggerExit(eng::Collider& other);

    // Only while the pet's machine runs.
    [[nodiscard]] bool CanDetectCharacter(BaseAnimation* target) override;
    // The enemy goes to DetectedEnemy, the guard dog to DetectedEnemyPet, anything else is ignored.
    void DoDetectedTarget(BaseAnimation* target) override;

    [[nodiscard]] bool IsInit() const { return isInit; }
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked; }
    // Whether the player owns this pet's skin.
    [[nodiscard]] bool IsOwned() const;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // A subclass's Init: gives each task the pet, hands the list to the machine, then runs this Init.
    void InitWithTasks(const BaseStateMachine::TaskList& tasks);
    // The player the pet serves, as the game manager knows him; none before its setup.
    [[nodiscard]] static PlayerController* Player();

private:
    void Subscribe();
    void Unsubscribe();
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* player);
    void OnGameOver(bool win);

    bool isInit = false;
    int petLayer = kPetLayer;
    int toolLayer = kToolLayer;
    bool isUnlocked = false;
};

}  // namespace game
