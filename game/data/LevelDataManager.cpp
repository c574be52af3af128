/*
 * Keeps the progress in one optional record and writes it out whole after a change. Setters reach
 * it through Record(), which builds the defaults when none is held, while lookups answer 0 or null
 * without creating one. A level needs an entry, from the defaults, loaded data or NewLevelData,
 * before UpdateLevelData can count a result for it.
 */
#include "game/data/LevelDataManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/data/DataPersistent.h"

namespace game {
namespace {
// Counters read from a file may sit at the top of the range; they wrap instead of overflowing.
void Increment(std::int32_t& counter) {
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}
}  // namespace

int LevelDataManager::playingLevel() const { return levelDatas ? levelDatas->_playingLevel : 0; }

void LevelDataManager::SetPlayingLevel(int level) {
    SetPlayingLevel(Record(), level);
    Save();
    OnChangePlayingLevel.Invoke();
}

int LevelDataManager::highestLevel() const { return levelDatas ? levelDatas->_highestLevel : 0; }

bool LevelDataManager::NewLevelData(int level) {
    (void)Record();
    // Record() has just built the defaults if there were none, so level 0 counts as recorded even
    // for a new player.
    if (GetLevelData(level)) {
        eng::Log::Error("LevelData {} da ton tai", level);
        return false;
    }
    LevelData record;
    record.level = level;
    SetHighestLevel(Record(), level);
    // Listeners run before the playing level moves and before the entry is added, so
    // GetLevelData(level) is still null for them.
    OnChangeHighestLevel.Invoke();
    SetPlayingLevel(Record(), level);
    Records().Add(record);
    Save();
    // With MaxLevel 100, level 101 becomes the highest level and gets an entry, yet the playing
    // level stays and the answer is false.
    if (level <= MaxLevel) return true;
    eng::Log::Error("Dat Max Level");
    return false;
}

void LevelDataManager::UnlockThrough(int level) {
    // The start is read once, before the calls move it: highest 3 and level 6 record 4, 5 and 6.
    for (int l = highestLevel() + 1; l <= std::min(level, MaxLevel); ++l) (void)NewLevelData(l);
}

LevelData* LevelDataManager::UpdateLevelData(int level, int star, bool isWin) {
    lastPlayIsWin = isWin;
    LevelData* record = GetLevelData(level);
    if (!record) {
        eng::Log::Error("LevelData {} null", level);
        return nullptr;
    }
    if (star > record->star) record->star = star;
    if (isWin) {
        // Must come before the win is counted, since a count of 0 marks the first win: three
        // losses, then a win, give firstWinCount 3, continueFailedCount 0 and winCount 1.
        if (record->winCount == 0) record->firstWinCount = record->failedCount;
        record->continueFailedCount = 0;
        Increment(record->winCount);
    } else {
        Increment(record->failedCount);
        Increment(record->continueFailedCount);
    }
    Save();
    return record;
}

LevelData* LevelDataManager::GetLevelData(int level) {
    if (!levelDatas || !levelDatas->levelDatas) return nullptr;
    for (LevelData& record : *levelDatas->levelDatas)
        if (record.level == level) return &record;
    return nullptr;
}

void LevelDataManager::Load() {
    // Set first because the Save() below refuses to write while it is false.
    loaded = true;
    levelDatas = DataPersistent::ReadDataExist<LevelDatas>(LevelDataPath, true);
    if (levelDatas) return;
    levelDatas = InitLevelDatas();
    Save();
}

void LevelDataManager::Load(std::optional<LevelDatas> data) {
    // Later changes may now be written; after an empty value, the next Record() call starts from
    // the defaults.
    loaded = true;
    levelDatas = std::move(data);
}

LevelDatas LevelDataManager::InitLevelDatas() {
    LevelDatas data;
    data.levelDatas.emplace().Add(LevelData{});
    return data;
}

void LevelDataManager::Save() {
    if (!loaded) {
        // A record that was never loaded must not replace the player's file.
        if (!warnedUnloaded)
            eng::Log::Warning("LevelDataManager: changed before the player data was loaded; not saved");
        warnedUnloaded = true;
        return;
    }
    DataPersistent::SaveData(LevelDataPath, levelDatas, true);
}

void LevelDataManager::Clear() { DataPersistent::ClearData(LevelDataPath, true); }

void LevelDataManager::SetPlayingLevel(LevelDatas& data, int level) {
    if (level <= MaxLevel) data._playingLevel = level;
}

void LevelDataManager::SetHighestLevel(LevelDatas& data, int level) {
    // Compared in 64 bits: MaxLevel + 1 must not overflow for a MaxLevel at the top of the range.
    if (static_cast<std::int64_t>(level) <= static_cast<std::int64_t>(MaxLevel) + 1) data._highestLevel = level;
}

LevelDatas& LevelDataManager::Record() {
    if (!levelDatas) levelDatas = InitLevelDatas();
    return *levelDatas;
}

SaveList<LevelData>& LevelDataManager::Records() {
    LevelDatas& data = Record();
    // A file may hold a null list; an empty one takes its place so that entries can be added.
    if (!data.levelDatas) data.levelDatas.emplace();
    return *data.levelDatas;
}

}  // namespace game
