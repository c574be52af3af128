/*
 * Ties the level components' type names and field names to their C++ members.
 * RegisterLevelPlayComponents is the entry point and passes the same registry on to
 * RegisterLevelPrefab, which holds the long list for the house. Only authored values are named;
 * state that is worked out while a level is set up stays out of the lists.
 */
#include "game/play/LevelPlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/Item.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/LevelCreator.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"
#include "game/play/LevelPreview.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

void RegisterLevelPrefab(eng::ComponentRegistry& registry) {
    registry.Register<LevelPrefab>("LevelPrefab", [](auto& f) {
        // The lists that Init builds, such as the active targets and bundles, are not named here
        // because each set-up refills them. The records in levelInfos name their own fields in
        // LevelInfo::Describe. The navMeshData text is a file path below the Resources folder, and
        // an empty one means that no mesh is loaded.
        f.Field("fromLevel", &LevelPrefab::fromLevel)
            .Field("levelInfos", &LevelPrefab::levelInfos)
            .Field("col_cameraBG", &LevelPrefab::col_cameraBG)
            .Field("navMeshData", &LevelPrefab::navMeshData)
            .Field("enemyController", &LevelPrefab::enemyController)
            .Field("playerController", &LevelPrefab::playerController)
            .Field("ViewFullMapPosition", &LevelPrefab::ViewFullMapPosition)
            .Field("BoundBottomLeft", &LevelPrefab::BoundBottomLeft)
            .Field("BoundUpperRight", &LevelPrefab::BoundUpperRight)
            .Field("BoundBottomLeftLandscape", &LevelPrefab::BoundBottomLeftLandscape)
            .Field("BoundUpperRightLandscape", &LevelPrefab::BoundUpperRightLandscape)
            .Field("BoundBottomLeftPreview", &LevelPrefab::BoundBottomLeftPreview)
            .Field("BoundUpperRightPreview", &LevelPrefab::BoundUpperRightPreview)
            .Field("seekPlayerPaths", &LevelPrefab::seekPlayerPaths)
            .Field("dogController", &LevelPrefab::dogController)
            .Field("dogWalkPath", &LevelPrefab::dogWalkPath)
            .Field("dogRunPath", &LevelPrefab::dogRunPath)
            .Field("petPos", &LevelPrefab::petPos)
            .Field("allItems", &LevelPrefab::allItems)
            .Field("allPrankObjectives", &LevelPrefab::allPrankObjectives)
            .Field("allPrankToolBundle", &LevelPrefab::allPrankToolBundle)
            .Field("enemyCameras", &LevelPrefab::enemyCameras);
    });
}

}  // namespace

void RegisterLevelPlayComponents(eng::ComponentRegistry& registry) {
    // The order of levelPrefabs carries meaning: the level lookup keeps the last template that
    // fits, so entries must ascend by fromLevel.
    registry.Register<LevelManager>("LevelManager",
                                    [](auto& f) { f.Field("levelPrefabs", &LevelManager::levelPrefabs); });
    RegisterLevelPrefab(registry);
    // Only startLevel is named; curLevelPrefab and curLevelInfo are results that CreatLevel fills
    // in.
    registry.Register<LevelCreator>("LevelCreator", [](auto& f) { f.Field("startLevel", &LevelCreator::startLevel); });
    registry.Register<LevelPreview>("LevelPreview", [](auto& f) {
        f.Field("gameplayCamera", &LevelPreview::gameplayCamera)
            .Field("gameplayCameraPivotPos", &LevelPreview::gameplayCameraPivotPos)
            .Field("targetFollowOffset", &LevelPreview::targetFollowOffset)
            .Field("camPosDampen", &LevelPreview::camPosDampen);
    });
}

}  // namespace game
