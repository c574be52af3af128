#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LevelPrefab;
struct LevelInfo;

// The catalogue of houses (assets/Resources/Managers/LevelManager.json, written by tools/housegen):
// one template per run of level numbers, in ascending order of fromLevel. Numbers past the last
// template's fromLevel all get the last template; numbers below the first get none.
class LevelManager : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Managers/LevelManager";

    // Loads the catalogue the first time; none (with the loader's error) when it cannot be read.
    [[nodiscard]] static LevelManager* Instance();
    // The last template with fromLevel <= level, or none (an empty list, or every template later).
    [[nodiscard]] LevelPrefab* GetLevelPrefab(int level) const;
    // The template's own record for `level`, or none.
    [[nodiscard]] const LevelInfo* GetLevelInfo(int level) const;

    std::vector<eng::Ref<LevelPrefab>> levelPrefabs;

private:
    static inline eng::Ref<LevelManager> instance{};
};

}  // namespace game
