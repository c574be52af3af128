/*
 * Answers questions about one level record by searching its lists from the front, and names its
 * fields for the field builder.
 */
#include "game/play/LevelInfo.h"

#include <algorithm>

#include "game/enemies/EnemyCamera.h"

namespace game {

int LevelInfo::GetPrankScore(ItemID itemID) const {
    const auto at = std::find(prankObjectives.begin(), prankObjectives.end(), itemID);
    // The two lists are paired by position. With targets A, B, C and scores 50, 40, B gets 40,
    // while C at index 2 has no score and gets 30. An unlisted target also gets 30.
    const auto index = static_cast<size_t>(at - prankObjectives.begin());
    return at != prankObjectives.end() && index < PrankScores.size() ? PrankScores[index] : kDefaultPrankScore;
}

bool LevelInfo::IsMatch(const std::string& searchString) const { return searchString == std::to_string(fromLevel); }

const CameraState* LevelInfo::GetCameraState(const EnemyCamera* camera) const {
    for (const CameraState& s : cameraStates)
        if (camera && s.camera.Get() == camera) return &s;
    return nullptr;
}

void LevelInfo::Describe(eng::FieldBuilder<LevelInfo, LevelInfo>& f) {
    f.Field("fromLevel", &LevelInfo::fromLevel)
        .Field("isMiniGame", &LevelInfo::isMiniGame)
        .Field("gameScene", &LevelInfo::gameScene)
        .Field("decorItems", &LevelInfo::decorItems)
        .Field("tutItems", &LevelInfo::tutItems)
        .Field("tutMessages", &LevelInfo::tutMessages)
        .Field("dogStates", &LevelInfo::dogStates)
        .Field("cameraStates", &LevelInfo::cameraStates)
        .Field("routineItems", &LevelInfo::routineItems)
        .Field("prankObjectives", &LevelInfo::prankObjectives)
        .Field("PrankScores", &LevelInfo::PrankScores);
}

}  // namespace game
