#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/data/LevelData.h"
#include "game/data/LevelDatas.h"
#include "game/data/DataChangeEvent.h"

namespace game {

// The player's level progress: the level the play button starts, the highest one unlocked and one
// result record per level reached. Lives on the user-data object; rewrites "LevelDataPath" after
// every change. Level indices count from 0. Until `Load` has run it works on a fresh record and
// saves nothing, so that it can never overwrite the player's file with it.
class LevelDataManager : public eng::Component {
public:
    static constexpr const char* LevelDataPath = "LevelDataPath";
    // The highest playable level index.
    static inline int MaxLevel = 100;

    [[nodiscard]] int playingLevel() const;
    // Stores the level (a value above MaxLevel keeps the old one), saves and raises
    // OnChangePlayingLevel, also when the value was refused.
    void SetPlayingLevel(int level);
    [[nodiscard]] int highestLevel() const;

    // Records a newly reached level and moves the highest and playing level to it. False when the
    // level was recorded already (nothing changes) or lies above MaxLevel (the record stays).
    bool NewLevelData(int level);
    // Records every level above the highest one up to `level` (MaxLevel at most), as reaching each
    // in turn would; the playing level ends on the last one recorded.
    void UnlockThrough(int level);
    // Counts one result of `level`; none when the level has no record. The record is valid until
    // the next change of the progress.
    LevelData* UpdateLevelData(int level, int star, bool isWin);
    [[nodiscard]] LevelData* GetLevelData(int level);

    // Reads "LevelDataPath"; defaults, saved at once, when it is missing or unreadable.
    void Load();
    // Replaces the record (a restored backup) without saving.
    void Load(std::optional<LevelDatas> data);
    // The record of a new player: playing 0, highest 0 and one empty record for level 0.
    [[nodiscard]] static LevelDatas InitLevelDatas();
    void Save();
    // Deletes "LevelDataPath"; the record in memory stays.
    void Clear();

    // The setter rules of the record's two levels.
    static void SetPlayingLevel(LevelDatas& data, int level);
    static void SetHighestLevel(LevelDatas& data, int level);

    DataChangeEvent OnChangePlayingLevel;
    DataChangeEvent OnChangeHighestLevel;
    // The result of the last UpdateLevelData.
    bool lastPlayIsWin = false;
    // The live record; empty until Load.
    std::optional<LevelDatas> levelDatas;

private:
    [[nodiscard]] LevelDatas& Record();
    [[nodiscard]] SaveList<LevelData>& Records();

    bool loaded = false;
    bool warnedUnloaded = false;
};

}  // namespace game
