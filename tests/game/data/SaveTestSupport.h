#pragma once
// Helpers shared by the save-data tests: fixture files, typed reads through DataPersistent, and a
// fresh folder per test.

#include "engine/core/Log.h"
#include "game/data/DataPersistent.h"
#include "game/data/SaveHealth.h"
#include "game/data/SaveRecordCodec.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace game::test {

inline std::string FixturePath(const std::string& file) { return std::string(PRANKSTER_FIXTURES_DIR) + "/nrbf/" + file; }

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads `bytes` as T through DataPersistent; true when a record came back.
using TypedRead = bool (*)(std::span<const std::uint8_t>);
template <class T>
bool ReadAs(std::span<const std::uint8_t> bytes) {
    return DataPersistent::ReadDataExist<T>(bytes).has_value();
}

// One typed read per record type, in the order of AnySaveRecord.
inline const std::vector<TypedRead>& AllTypedReads() {
    static const std::vector<TypedRead> reads = {
        &ReadAs<ItemData>,         &ReadAs<LevelDatas>,    &ReadAs<SettingData>,      &ReadAs<UserProfile>,
        &ReadAs<ScheduleTaskList>, &ReadAs<ScheduleClock>, &ReadAs<FacebookUserData>, &ReadAs<UserDataStructure>};
    return reads;
}

// Keeps the log off the console for a test that logs thousands of expected errors.
class QuietLog {
public:
    QuietLog() { eng::Log::SetConsoleEnabled(false); }
    ~QuietLog() { eng::Log::SetConsoleEnabled(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// Collects the messages the player would be shown while it is alive.
class RecordedNotices {
public:
    struct Notice {
        std::string title;
        std::string message;
    };
    RecordedNotices() : sink(std::make_shared<Sink>()) { SaveHealth::SetNoticeSink(sink); }
    ~RecordedNotices() { SaveHealth::SetNoticeSink(nullptr); }
    RecordedNotices(const RecordedNotices&) = delete;
    RecordedNotices& operator=(const RecordedNotices&) = delete;

    [[nodiscard]] const std::vector<Notice>& Shown() const { return sink->shown; }

private:
    struct Sink : PlayerNoticeSink {
        void ShowMessage(const std::string& title, const std::string& message) override {
            shown.push_back({title, message});
        }
        std::vector<Notice> shown;
    };
    std::shared_ptr<Sink> sink;
};

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prankster-data-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

// A fresh folder that is the persistent folder for as long as it lives.
class PersistentTempFolder : public TempFolder {
public:
    PersistentTempFolder() : previous(DataPersistent::PersistentDataPath()) { DataPersistent::SetPersistentDataPath(Path()); }
    ~PersistentTempFolder() { DataPersistent::SetPersistentDataPath(previous); }
    PersistentTempFolder(const PersistentTempFolder&) = delete;
    PersistentTempFolder& operator=(const PersistentTempFolder&) = delete;

private:
    std::string previous;
};

}  // namespace game::test
