#pragma once
#include <memory>
#include <string>

#include "game/data/PlayerNoticeSink.h"

namespace game {

// What went wrong with the player's files during this session, so that nothing is written over a
// file that could not be read, the player hears of each kind of trouble once rather than on every
// save, and a run without a player (headless) can end with a failure status.
//
// DataPersistent reports to it; nothing else needs to. A session starts with the process and again
// whenever the persistent folder is changed (DataPersistent::SetPersistentDataPath).
//
// Main thread only.
class SaveHealth {
public:
    // Messages go to `sink` from now on; none sends them to the log.
    static void SetNoticeSink(std::shared_ptr<PlayerNoticeSink> sink);

    // A save file is there but could not be read, or a damaged one could not be moved aside: it is
    // kept as it is, and no save of this session may replace it.
    static void ReportUnreadable(const std::string& fullPath, const std::string& reason);
    // Writing a save file failed, or was refused because the file is kept (see above).
    static void ReportSaveFailed(const std::string& fullPath, const std::string& reason);

    // The file must not be written over in this session.
    [[nodiscard]] static bool IsKept(const std::string& fullPath);
    // Some save of this session did not reach its file.
    [[nodiscard]] static bool AnySaveFailed();

    // Forgets the session: kept files, failures and the messages already shown.
    static void StartSession();
};

}  // namespace game
