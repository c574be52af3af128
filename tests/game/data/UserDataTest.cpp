// The user-data object as the game builds it: the first run, damaged files, the fixed load order's
// results, ApplyData, Clear, and the backup and restore through a cloud store kept in a folder.

#include "PlayerDataFixture.h"
#include "engine/core/Clock.h"
#include "game/data/SaveFile.h"
#include "game/data/TimeSchedule.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileManager.h"
#include "game/services/LocalFolderCloudStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <sys/stat.h>

namespace game::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A store that answers only when the test says so, like a slow network.
class LateCloudStore : public ICloudStore {
public:
    // The bytes are stored at once and can be fetched before the put is answered; just the answer
    // waits in pendingPut. A second Put made before that replaces the waiting callback, so a test
    // has to answer one transfer before it starts the next.
    void Put(const std::string& name, std::vector<std::uint8_t> bytes, PutDone done) override {
        objects[name] = std::move(bytes);
        pendingPut = std::move(done);
    }
    // The bytes and whether the name exists are captured now, so a later Put doesn't change what
    // this request delivers. The caller gets true when the test passes true and the name was
    // found: pendingGet(true) for an unknown name still answers false, with empty bytes.
    void Get(const std::string& name, GetDone done) override {
        const auto it = objects.find(name);
        pendingGet = [done = std::move(done), bytes = it == objects.end() ? std::vector<std::uint8_t>{} : it->second,
                      found = it != objects.end()](bool ok) { done(ok && found, bytes); };
    }
    std::map<std::string, std::vector<std::uint8_t>> objects;
    PutDone pendingPut;
    std::function<void(bool)> pendingGet;
};

// SetUp spawns the object but doesn't load it. The tests call Init themselves, so they can first
// put files in place or make changes ahead of the load.
class UserDataTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        data = UserData::Spawn();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use data
        // without checking it.
        ASSERT_NE(data, nullptr);
    }
    // These accessors are also used before Init, so the managers have to exist from Spawn on.
    [[nodiscard]] ItemManager& items() const { return *data->itemManager; }
    [[nodiscard]] LevelDataManager& levels() const { return *data->levelDataManager; }
    [[nodiscard]] SettingManager& settings() const { return *data->settingManager; }
    // The cloud folder lies inside the data folder, so whatever empties the whole data folder
    // takes the backups with it. RemoveSaves leaves it, since it passes over directories.
    [[nodiscard]] fs::path CloudFolder() const { return dataDir() / "cloud"; }
    void UseFolderStore() { data->SetCloudStore(std::make_shared<LocalFolderCloudStore>(CloudFolder(), "player-1")); }
    // This also removes the ".corrupt" copies, so a copy found afterwards comes from the load that
    // followed.
    void RemoveSaves() {
        for (const auto& entry : fs::directory_iterator(dataDir()))
            if (entry.is_regular_file()) fs::remove(entry.path());
    }

    UserData* data = nullptr;
};

// The two time schedule files aren't in this list; the first-run test checks them through their
// own path constants.
const char* const kFourFiles[] = {"ItemDataPath", "LevelDataPath", "SettingDataPath", "UserProfileManagerDataPath"};

TEST_F(UserDataTest, AFirstRunCreatesTheFilesWithTheirDefaults) {
    data->Init();
    for (const char* file : kFourFiles) EXPECT_TRUE(Exists(file)) << file;
    EXPECT_TRUE(Exists(TimeSchedule::TimeSchedulePath));
    EXPECT_TRUE(Exists(TimeSchedule::TimeScheduleClockPath));
    // Just the skin is compared here, while the other three records must equal their whole
    // default. The starting inventory is checked in memory further down.
    EXPECT_EQ(OnDisk<ItemData>("ItemDataPath")->usingSkin, ItemID::Skin_Timmy_0);
    EXPECT_EQ(*OnDisk<LevelDatas>("LevelDataPath"), LevelDataManager::InitLevelDatas());
    EXPECT_EQ(*OnDisk<SettingData>("SettingDataPath"), SettingData{});
    EXPECT_EQ(*OnDisk<UserProfile>("UserProfileManagerDataPath"), UserProfile{});
    // The starting inventory is there, and the profile's timer exists.
    EXPECT_EQ(items().Item(ItemID::Coin), 200);
    EXPECT_EQ(items().Item(ItemID::Skin_Timmy_0), 1);
    ASSERT_NE(UserProfileManager::Instance(), nullptr);
    EXPECT_NE(UserProfileManager::Instance()->scheduleTask(), nullptr);
    EXPECT_TRUE(data->canAds());
}

// Four files times two contents gives eight rounds on the same object. In a round the file under
// test is the one save present, and the others are created again by Init.
TEST_F(UserDataTest, AnEmptyOrGarbledFileIsKeptAsideAndReplacedByDefaults) {
    // The fixed seed gives the same 300 bytes on each run and platform, as the standard defines
    // this generator's output.
    std::mt19937 random(1234);
    std::vector<std::uint8_t> garbage(300);
    for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
    for (const char* file : kFourFiles) {
        for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{}, garbage}) {
            RemoveSaves();
            // Without this, an error logged for the same file in the round before would satisfy
            // the check below.
            log.Clear();
            WriteBytes(File(file), bytes);
            data->Init();
            const std::string context = std::string(file) + (bytes.empty() ? " empty" : " garbled");
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reading " + File(file) + " failed")) << context;
            ASSERT_TRUE(Exists(std::string(file) + ".corrupt")) << context;
            EXPECT_EQ(ReadBytes(File(file) + ".corrupt"), bytes) << context;
            // DecodeAny accepts whichever record type it finds, so this shows that the new file is
            // readable, not which record it holds.
            EXPECT_TRUE(SaveRecordCodec::DecodeAny(ReadBytes(File(file))).record.has_value()) << context;
        }
    }
    EXPECT_EQ(levels().playingLevel(), 0);
    EXPECT_EQ(settings().settingData, SettingData{});
}

// Something is at a save file's place that cannot be read at all. It may still hold the progress
// (a permission or a disk to mend), so only a file that does not exist is replaced by defaults:
// the defaults stay in memory, nothing is written over it all session, and the player hears once.
TEST_F(UserDataTest, ASaveFileThatCannotBeReadIsNeverWrittenOver) {
    // make puts the obstacle at the given path, unchanged tells whether it is still there as it
    // was made, and reason is the text expected at the end of the log line. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        bool (*unchanged)(const std::string& path);
        const char* reason;
    };
    // The folder holds a file, so deleting and recreating it would be noticed. Opening a FIFO for
    // reading normally blocks until a writer comes, so a loader that skipped the type check could
    // hang here. The last file is one byte over kMaxSize, grown by resize_file instead of by
    // writing that much data.
    const Case cases[] = {
        {"a folder",
         [](const std::string& p) { fs::create_directory(p); WriteBytes(p + "/inside", std::vector<std::uint8_t>{7}); },
         [](const std::string& p) { return fs::is_directory(p) && ReadBytes(p + "/inside") == std::vector<std::uint8_t>{7}; },
         "not a regular file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const std::string& p) { return fs::is_fifo(p); }, "not a regular file"},
        {"an oversized file", [](const std::string& p) { WriteBytes(p, {}); fs::resize_file(p, SaveFile::kMaxSize + 1); },
         [](const std::string& p) { return fs::is_regular_file(p) && fs::file_size(p) == SaveFile::kMaxSize + 1; },
         "file too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. The path is set again before c.make, which needs
        // the folder to exist: create_directory doesn't create missing parents.
        fs::remove_all(dataDir());
        DataPersistent::SetPersistentDataPath(dataDir().string());
        // Created inside the loop, so the count of one notice below is per case.
        const RecordedNotices notices;
        log.Clear();
        c.make(File("ItemDataPath"));

        data->Init();
        EXPECT_EQ(items().Item(ItemID::Coin), 200) << "the defaults are in memory";
        // Two changes, so a notice per attempted save would show up as a count of two or more.
        items().EarnItem(ItemID::Coin, 50, ItemLocation::Cheat);
        items().EarnItem(ItemID::Coin, 50, ItemLocation::Cheat);
        EXPECT_TRUE(c.unchanged(File("ItemDataPath")));
        // Unlike a garbled file, which is moved aside and replaced, this one has to stay where it
        // is.
        EXPECT_FALSE(Exists("ItemDataPath.corrupt"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Reading " + File("ItemDataPath") + " failed: " + c.reason));
        ASSERT_EQ(notices.Shown().size(), 1u);
        EXPECT_NE(notices.Shown()[0].message.find(File("ItemDataPath")), std::string::npos);
        EXPECT_TRUE(SaveHealth::AnySaveFailed());
        // The other records load and save as usual.
        EXPECT_TRUE(OnDisk<LevelDatas>("LevelDataPath").has_value());
    }
}

// A save that fails (here its temporary name is taken) tells the player once, not on every change,
// and the next save that works brings the file up to date.
TEST_F(UserDataTest, AFailedSaveTellsThePlayerOnce) {
    data->Init();
    // Makes sure an entry of 200 coins is on disk, the value that the failed saves must leave in
    // place.
    items().SetItem(ItemID::Coin, 200);
    // Gives -1 when the file doesn't load or has no coin entry, which matches none of the amounts
    // expected here. The pointer leads into the local record, so the number is copied out before
    // that goes away.
    const auto coinsOnDisk = [this] {
        const std::optional<ItemData> onDisk = OnDisk<ItemData>("ItemDataPath");
        const std::int32_t* coins = onDisk ? onDisk->datas->Find(ItemID::Coin) : nullptr;
        return coins ? *coins : -1;
    };
    ASSERT_EQ(coinsOnDisk(), 200);
    const RecordedNotices notices;
    // A directory with the temporary file's name stops a file from being opened for writing there.
    fs::create_directory(File("ItemDataPath.tmp"));
    for (int i = 0; i < 3; ++i) items().EarnItem(ItemID::Coin, 10, ItemLocation::Cheat);
    // The log isn't cleared in this test, so the count of three also requires that Init logged no
    // error.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);
    ASSERT_EQ(notices.Shown().size(), 1u);
    EXPECT_EQ(notices.Shown()[0].title, "Progress not saved");
    EXPECT_TRUE(SaveHealth::AnySaveFailed());
    EXPECT_EQ(coinsOnDisk(), 200);

    fs::remove(File("ItemDataPath.tmp"));
    items().EarnItem(ItemID::Coin, 10, ItemLocation::Cheat);
    // The failed changes stayed in memory and go out with this save: 200 + 3 * 10 + 10 = 240.
    EXPECT_EQ(coinsOnDisk(), 240);
    EXPECT_EQ(notices.Shown().size(), 1u);
}

// The file decodes well but holds settings instead of an inventory. It gives way to the defaults
// with no ".corrupt" copy, unlike a file that can't be decoded.
TEST_F(UserDataTest, AFileHoldingAnotherRecordLoadsAsAbsent) {
    SettingData notAnInventory;
    notAnInventory.isVip = true;
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", notAnInventory, true));
    data->Init();
    EXPECT_EQ(items().Item(ItemID::Coin), 200);
    EXPECT_TRUE(OnDisk<ItemData>("ItemDataPath").has_value());
    EXPECT_FALSE(Exists("ItemDataPath.corrupt"));
}

// The files hold values that differ from the defaults and from the early changes, so the checks
// can tell the three apart: for coins 1234 on disk, 200 by default and 1 set too early.
TEST_F(UserDataTest, ChangesBeforeTheLoadNeverReplaceThePlayersFiles) {
    ItemData inventory;
    inventory.datas->Set(ItemID::Coin, 1234);
    ASSERT_TRUE(DataPersistent::SaveData("ItemDataPath", inventory, true));
    LevelDatas progress = LevelDataManager::InitLevelDatas();
    progress._playingLevel = 6;
    ASSERT_TRUE(DataPersistent::SaveData("LevelDataPath", progress, true));
    SettingData switches;
    switches.ratedGame = true;
    ASSERT_TRUE(DataPersistent::SaveData("SettingDataPath", switches, true));

    items().SetItem(ItemID::Coin, 1);
    levels().SetPlayingLevel(2);
    settings().SetEnableAds(false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "not saved"));
    EXPECT_EQ(*OnDisk<ItemData>("ItemDataPath"), inventory);
    EXPECT_EQ(*OnDisk<LevelDatas>("LevelDataPath"), progress);
    EXPECT_EQ(*OnDisk<SettingData>("SettingDataPath"), switches);

    // The load replaces what was changed in memory before it, so the early changes are lost and
    // the files win.
    data->Init();
    EXPECT_EQ(items().Item(ItemID::Coin), 1234);
    EXPECT_EQ(levels().playingLevel(), 6);
    EXPECT_TRUE(settings().ratedGame());
}

TEST_F(UserDataTest, ApplyDataWritesTheBundleKeepsTheLocalClocksAndReloads) {
    data->Init();
    TimeSchedule* schedule = TimeSchedule::Instance();
    ASSERT_NE(schedule, nullptr);
    // A copy, not a reference, so it still holds the old clocks after ApplyData. They must not be
    // empty, or the comparison afterwards would prove little.
    const ScheduleClock localClocks = schedule->NextTimeResetClock;
    ASSERT_FALSE(localClocks.empty());

    UserDataStructure bundle;
    bundle.item.emplace();
    bundle.item->datas->Set(ItemID::Coin, 999);
    bundle.item->usingSkin = ItemID::Skin_Timmy_2;
    bundle.level = LevelDataManager::InitLevelDatas();
    bundle.level->levelDatas->Add(LevelData{1, 3, 0, 0, 1, 0});
    bundle.level->_playingLevel = 1;
    bundle.level->_highestLevel = 1;
    bundle.setting.emplace();
    bundle.setting->enableMusic = false;
    bundle.setting->enableAds = false;
    bundle.timeSchedule.emplace();
    bundle.timeSchedule->Add(ScheduleTask{ScheduleID::UserPlayDay, TimeSchedule::GetTime().Ticks(), 0});

    data->ApplyData(bundle);
    EXPECT_EQ(*OnDisk<ItemData>("ItemDataPath"), *bundle.item);
    EXPECT_EQ(*OnDisk<LevelDatas>("LevelDataPath"), *bundle.level);
    EXPECT_EQ(*OnDisk<SettingData>("SettingDataPath"), *bundle.setting);
    EXPECT_EQ(*OnDisk<ScheduleTaskList>(TimeSchedule::TimeSchedulePath), *bundle.timeSchedule);
    EXPECT_EQ(*OnDisk<ScheduleClock>(TimeSchedule::TimeScheduleClockPath), localClocks);
    // Everything was read back from the files just written.
    EXPECT_EQ(items().Item(ItemID::Coin), 999);
    EXPECT_EQ(items().itemData->usingSkin, ItemID::Skin_Timmy_2);
    EXPECT_EQ(levels().playingLevel(), 1);
    EXPECT_FALSE(settings().enableMusic());
    EXPECT_FALSE(data->canAds());
    // The pointer was taken before ApplyData, so this also relies on the schedule object surviving
    // the reload.
    EXPECT_EQ(schedule->scheduleTasks, *bundle.timeSchedule);
}

// The screens ApplyData talks to: the popup is closed before everything is read back, and the
// menu is loaded after.
TEST_F(UserDataTest, ApplyDataClosesThePopupThenGoesToTheMenu) {
    struct Screens : UserDataScreens {
        explicit Screens(ItemManager& i) : items(i) {}
        void CloseCurrentPopup() override { calls.push_back("close"); }
        // The coin count is noted at the moment of the call, so the recorded text shows what the
        // menu would find in memory.
        void LoadScene(const std::string& sceneName, bool autoContinue) override {
            calls.push_back("load " + sceneName + (autoContinue ? " auto" : "") + " coins " +
                            std::to_string(items.Item(ItemID::Coin)));
        }
        ItemManager& items;
        std::vector<std::string> calls;
    };
    data->Init();
    UserDataStructure bundle;
    bundle.item.emplace();
    bundle.item->datas->Set(ItemID::Coin, 321);

    // With no screens set, the bundle is still applied, and the missing scene change is a warning
    // rather than a failure.
    data->ApplyData(bundle);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "staying in this scene"));

    auto screens = std::make_shared<Screens>(items());
    data->SetScreens(screens);
    data->ApplyData(bundle);
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"close", "load MenuScene auto coins 321"}));
}

// Clear works on the files alone: the 42 coins remain in memory after their file is gone.
TEST_F(UserDataTest, ClearDeletesAllButTheLevelsAndTheClocks) {
    data->Init();
    items().SetItem(ItemID::Coin, 42);
    data->Clear();
    for (const char* file : {"ItemDataPath", "SettingDataPath", "TimeSchedulePath", "UserProfileManagerDataPath"})
        EXPECT_FALSE(Exists(file)) << file;
    EXPECT_TRUE(Exists("LevelDataPath"));
    EXPECT_TRUE(Exists(TimeSchedule::TimeScheduleClockPath));
    EXPECT_EQ(items().Item(ItemID::Coin), 42) << "the records in memory stay";
}

TEST_F(UserDataTest, ABackupRestoresThroughTheFolderStore) {
    data->Init();
    UseFolderStore();
    // 200 starting coins plus 300 make the 500 expected from the backup.
    items().EarnItem(ItemID::Coin, 300, ItemLocation::Cheat);
    levels().NewLevelData(1);
    std::vector<bool> backups;
    // Answers are collected in a list, so a callback that ran twice would fail the comparison as
    // well as one that never ran.
    data->BackupToServer([&](bool ok) { backups.push_back(ok); });
    Step(2);
    ASSERT_EQ(backups, std::vector<bool>{true});
    EXPECT_TRUE(fs::exists(CloudFolder() / "UserData" / "player-1" / "tmp_all_data"));

    // Moves the local state away from the backup, so that restored values can be told from values
    // that never changed.
    items().SetItem(ItemID::Coin, 1);
    levels().SetPlayingLevel(0);
    std::optional<UserDataStructure> restored;
    int answers = 0;
    data->RestoreFromServer(
        [&](bool ok, const std::optional<UserDataStructure>& bundle) {
            ++answers;
            EXPECT_TRUE(ok);
            restored = bundle;
        },
        false);
    Step(2);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(restored && restored->item && restored->level);
    EXPECT_EQ(*restored->item->datas->Find(ItemID::Coin), 500);
    EXPECT_EQ(restored->level->_playingLevel, 1);
    EXPECT_EQ(items().Item(ItemID::Coin), 1) << "restoring without applying changes nothing";

    // An empty callback has to be accepted. With true as the second argument the bundle is also
    // applied, in memory and on disk.
    data->RestoreFromServer({}, true);
    Step(2);
    EXPECT_EQ(items().Item(ItemID::Coin), 500);
    EXPECT_EQ(levels().playingLevel(), 1);
    EXPECT_EQ(*OnDisk<ItemData>("ItemDataPath")->datas->Find(ItemID::Coin), 500);
}

TEST_F(UserDataTest, TheRoutinesWaitForALateAnswer) {
    data->Init();
    auto store = std::make_shared<LateCloudStore>();
    data->SetCloudStore(store);
    std::vector<bool> backups;
    data->BackupToServer([&](bool ok) { backups.push_back(ok); });
    Step(3);
    EXPECT_TRUE(backups.empty());
    // Calling an empty std::function throws, so the test stops here if the routine never reached
    // the store.
    ASSERT_TRUE(store->pendingPut);
    store->pendingPut(true);
    Step(1);
    EXPECT_EQ(backups, std::vector<bool>{true});

    std::vector<bool> restores;
    data->RestoreFromServer([&](bool ok, const std::optional<UserDataStructure>& bundle) {
        restores.push_back(ok && bundle.has_value());
    }, false);
    Step(3);
    EXPECT_TRUE(restores.empty());
    // This delivers the bytes that the backup above put into the same store, so the bundle can be
    // decoded.
    store->pendingGet(true);
    Step(1);
    EXPECT_EQ(restores, std::vector<bool>{true});
}

TEST_F(UserDataTest, FailedOrUnreadableTransfersReportBackAndLeaveTheDataAlone) {
    data->Init();
    // Seven differs from the default 200, so a fall back to defaults would be noticed too.
    items().SetItem(ItemID::Coin, 7);
    std::vector<std::string> answers;
    const auto restoreAnswer = [&](bool ok, const std::optional<UserDataStructure>& bundle) {
        answers.push_back(std::string(ok ? "ok" : "failed") + (bundle ? " bundle" : " none"));
    };

    data->BackupToServer([&](bool ok) { answers.push_back(ok ? "backup ok" : "backup failed"); });
    Step(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no cloud store"));

    UseFolderStore();
    data->RestoreFromServer(restoreAnswer, true);  // nothing backed up yet
    Step(2);
    // A second store on the same folder and player writes to the place the game's store reads
    // from. Its four bytes are no valid bundle.
    auto bad = std::make_shared<LocalFolderCloudStore>(CloudFolder(), "player-1");
    bad->Put("tmp_all_data", {1, 2, 3, 4}, {});
    data->RestoreFromServer(restoreAnswer, true);
    Step(2);
    // The flag tells whether the transfer worked, not whether the content was usable: a missing
    // object gives "failed none", while bytes that arrive but can't be decoded give "ok none".
    // Callers must check the bundle as well as the flag.
    EXPECT_EQ(answers, (std::vector<std::string>{"backup failed", "failed none", "ok none"}));
    EXPECT_EQ(items().Item(ItemID::Coin), 7);
}

TEST_F(UserDataTest, TheFolderStoreRefusesNamesThatLeaveThePlayersFolder) {
    struct Case {
        const char* player;
        const char* object;
    };
    // The first four cases have a bad object name, the last two a bad player name.
    const Case cases[] = {{"player-1", "../escape"}, {"player-1", "a/b"}, {"player-1", ".."},
                          {"player-1", ""},          {"../x", "tmp_all_data"}, {"", "tmp_all_data"}};
    for (const Case& c : cases) {
        LocalFolderCloudStore store(CloudFolder(), c.player);
        // An empty optional doesn't equal false, so a store that refuses without calling back
        // fails the check too. The answer is read right after the call, so it has to come before
        // Put returns.
        std::optional<bool> stored;
        store.Put(c.object, {1}, [&](bool ok) { stored = ok; });
        EXPECT_EQ(stored, false) << c.player << " / " << c.object;
        std::optional<bool> fetched;
        store.Get(c.object, [&](bool ok, std::vector<std::uint8_t>) { fetched = ok; });
        EXPECT_EQ(fetched, false) << c.player << " / " << c.object;
    }
    // A refusal must come before any directory is created, and constructing the store mustn't
    // create one either.
    EXPECT_FALSE(fs::exists(CloudFolder()));
}

TEST_F(UserDataTest, TheDayCounterAdvancesOncePerNewDayOfPlay) {
    // Noon, so that the steps below stay inside or cross a calendar day in any usual time zone.
    const auto day1 = std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 12h;
    // Inside this test the name hides the fixture's Step function, so frames can't be stepped
    // here; time moves through the clock alone.
    struct Step {
        std::chrono::system_clock::duration after;
        int expectedDay;
    };
    // Counted from noon on 10 March: 12:00 and 12:30 are day 1, noon and 12:05 on the 11th are day
    // 2, and noon on the 16th is day 3. The days without play in between add nothing, so the last
    // start gives 3 and not 7.
    const Step starts[] = {{0h, 1}, {30min, 1}, {24h, 2}, {24h + 5min, 2}, {6 * 24h, 3}};
    for (const Step& start : starts) {
        // The clock has to be set before Init, which does the counting. The files stay between
        // rounds, so each round is like starting the game again with the same profile.
        eng::Clock::Set(day1 + start.after);
        data->Init();
        ASSERT_NE(UserProfileManager::Instance(), nullptr);
        EXPECT_EQ(UserProfileManager::Instance()->userProfile->day, start.expectedDay)
            << std::chrono::duration_cast<std::chrono::minutes>(start.after).count() << " min";
        EXPECT_EQ(OnDisk<UserProfile>("UserProfileManagerDataPath")->day, start.expectedDay);
    }
}

}  // namespace
}  // namespace game::test
