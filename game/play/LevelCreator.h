#pragma once
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/level/ToolInfo.h"

#include <vector>

namespace game {

class LevelPrefab;
class PrankObjective;
class PrankToolBundle;
struct LevelInfo;

// Builds the playing level in the game scene: a copy of its house from the catalogue, set up for
// the level and announced on the hub (OnMapLoaded). It also steps the house's tutorial on the
// player's first move, picks and set-ups.
class LevelCreator : public Singleton<LevelCreator> {
public:
    // The copy of the level's house, set up; none (logged "Khong co prefab level N") when the
    // catalogue has no house for that number.
    LevelPrefab* CreatLevel(int level);

    // Registers, then listens to the hub.
    void Awake() override;
    // Builds startLevel when it was set, else the player's playing level.
    void Start() override;
    void OnDestroy() override;

    eng::Ref<LevelPrefab> curLevelPrefab;
    const LevelInfo* curLevelInfo = nullptr;
    // A level to build instead of the saved playing level (the command line's --level); 0 for none.
    int startLevel = 0;

private:
    void OnPlayerEnterPickTool(PrankToolBundle* bundle);
    void OnPlayerEnterUseTool(PrankObjective* target, const std::vector<ToolInfo>& tools, bool enough);
    void OnPlayerPickToolSuccess(PrankToolBundle* bundle);
    void OnPlayerUseToolSuccess(PrankObjective* target);
    void OnPlayerBeginGameMoving();
    void NextTutorialStep();
};

}  // namespace game
