/*
 * Loads the house catalogue on first use and finds the template and record for a level number.
 */
#include "game/play/LevelManager.h"

#include "engine/assets/Resources.h"
#include "game/play/LevelPrefab.h"

namespace game {

LevelManager* LevelManager::Instance() {
    // Once the cached catalogue is gone, or if loading failed, the next call loads again.
    if (LevelManager* alive = instance.Get()) return alive;
    LevelManager* loaded = eng::Resources::Load<LevelManager>(kResourcePath);
    instance = eng::Ref<LevelManager>(loaded);
    return loaded;
}

LevelPrefab* LevelManager::GetLevelPrefab(int level) const {
    LevelPrefab* found = nullptr;
    // The last match wins, so the list must stay ascending: with templates from 1, 4 and 9, level
    // 6 gets the one from 4.
    for (const eng::Ref<LevelPrefab>& prefab : levelPrefabs)
        if (prefab && prefab->fromLevel <= level) found = prefab.Get();
    return found;
}

const LevelInfo* LevelManager::GetLevelInfo(int level) const {
    const LevelPrefab* prefab = GetLevelPrefab(level);
    return prefab ? prefab->GetLevelInfo(level) : nullptr;
}

}  // namespace game
