#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/PetTaskCoroutine.h"
#include "game/level/Item.h"
#include "game/level/ToolInfo.h"
#include "game/player/PlayerController.h"

namespace game {

// Body of PetPickToolTask, the monkey's fetch: run to the unpicked tool bundle farthest from the
// player, take it (its tools leave the house), run back and hand it to the player as if he had
// walked into it. Ends at once when there is no bundle to take, and gives up when the player
// picks the bundle first.
class PetPickToolTaskCoroutine : public PetTaskCoroutine {
public:
    void StartTask() override;
    [[nodiscard]] eng::Routine UpdateTask() override;

    [[nodiscard]] bool TargetOk() const { return targetOk; }
    [[nodiscard]] Item* TargetBundle() const { return targetBundle.Get(); }

    // The bundles in use (the active ones of the loaded level) that nobody has picked yet, in scene order.
    [[nodiscard]] static std::vector<eng::Ref<Item>> UnpickedLevelBundles();

private:
    [[nodiscard]] eng::Routine FetchBundle();
    [[nodiscard]] eng::Routine BringToPlayer();

    eng::Ref<PlayerController> player;
    eng::Ref<BaseBotAnimation> pet;
    eng::Ref<Item> targetBundle;
    std::vector<ToolInfo> toolInfos;
    bool targetOk = false;
};

}  // namespace game
