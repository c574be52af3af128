#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/ItemID.h"
#include "game/play/CameraState.h"

namespace game {

class EnemyCamera;

// What one run of level numbers does with its house: the active prank targets and their points,
// the enemy's routine items, the tutorial, the security cameras and the guard dog, the decoration
// shown, and whether the level is a mini-game played in a scene of its own. A house keeps one
// record per run, in ascending order of fromLevel; the last record at or below a level applies.
struct LevelInfo {
    // The score of a target the record does not list.
    static constexpr int kDefaultPrankScore = 30;

    // The PrankScores entry paired with the first listing of `itemID`, else kDefaultPrankScore
    // (also when the score list is shorter than the target list).
    [[nodiscard]] int GetPrankScore(ItemID itemID) const;
    // True when `searchString` is the decimal text of fromLevel.
    [[nodiscard]] bool IsMatch(const std::string& searchString) const;
    // The first entry for `camera`, or none: such a camera is off for the level.
    [[nodiscard]] const CameraState* GetCameraState(const EnemyCamera* camera) const;

    static void Describe(eng::FieldBuilder<LevelInfo, LevelInfo>& f);

    int fromLevel = 0;
    bool isMiniGame = false;
    std::string gameScene;
    std::vector<ItemID> decorItems;
    std::vector<ItemID> tutItems;
    std::vector<std::string> tutMessages;
    std::vector<AnimationClipName> dogStates;
    std::vector<CameraState> cameraStates;
    std::vector<ItemID> routineItems;
    std::vector<ItemID> prankObjectives;
    std::vector<int> PrankScores;
};

}  // namespace game
