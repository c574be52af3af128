/*
 * Drives the backup and restore of UserData through WebDavCloudStore, against a local nginx or a
 * small server with a fixed response. UseStore installs the store; Backup and Restore start a
 * request, step the world until the callback has run and return what it reported. The tests then
 * compare the records, the files under the web root and the local files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "game/data/UserData.h"
#include "game/services/WebDavCloudStore.h"
#include "tests/engine/platform/LocalHttpServer.h"
#include "tests/game/data/PlayerDataFixture.h"
#include "tests/game/services/LocalServices.h"

namespace {

namespace fs = std::filesystem;
using game::ItemID;
using game::UserData;
using game::UserDataStructure;
using game::WebDavCloudStore;

const char* const kPlayer = "player-7";

class WebDavCloudStoreTest : public game::test::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        data = UserData::Spawn();
        // A fatal failure in SetUp also skips the test body, so no test goes on with a null
        // pointer.
        ASSERT_NE(data, nullptr);
        data->Init();
    }
    void UseStore(const game::ServiceEndpoint& server) {
        // Replaces the store set before, which lets one test switch password or server halfway.
        data->SetCloudStore(std::make_shared<WebDavCloudStore>(server, kPlayer, 5.f));
    }
    // Frames until `done`; the bound only keeps a broken build from hanging.
    void StepUntil(const bool& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done) << "no answer";
    }
    bool Backup() {
        bool done = false, ok = false;
        // The comma sets `ok` first and `done` last, so the result is in place when the wait ends.
        data->BackupToServer([&](bool success) { ok = success, done = true; });
        StepUntil(done);
        return ok;
    }
    // Two separate results, because a transfer can succeed and still bring no usable bundle.
    struct Restored {
        bool ok = false;
        std::optional<UserDataStructure> bundle;
    };
    Restored Restore() {
        bool done = false;
        Restored r;
        data->RestoreFromServer(
            [&](bool success, const std::optional<UserDataStructure>& b) { r = {success, b}, done = true; }, false);
        StepUntil(done);
        return r;
    }

    UserData* data = nullptr;
};

TEST_F(WebDavCloudStoreTest, BackupThenRestoreOnAFreshFolderGivesIdenticalRecords) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    UseStore(services.config.cloud);
    data->itemManager->SetItem(ItemID::Coin, 4321);
    data->levelDataManager->SetPlayingLevel(9);
    const auto items = data->itemManager->itemData;
    const auto levels = data->levelDataManager->levelDatas;
    ASSERT_TRUE(Backup());
    // The finished object is there and the temporary one is gone, which shows that the upload
    // ended with its move.
    EXPECT_TRUE(fs::exists(services.ServedFile(std::string("dav/UserData/") + kPlayer + "/tmp_all_data")));
    EXPECT_FALSE(fs::exists(services.ServedFile(std::string("dav/UserData/") + kPlayer + "/tmp_all_data.uploading")));

    // With the local files gone, Init falls back to the starting 200 coins. The 4321 seen at the
    // end can then come only from the server.
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.is_regular_file()) fs::remove(entry.path());
    data->Init();
    ASSERT_EQ(data->itemManager->Item(ItemID::Coin), 200);
    const Restored r = Restore();
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(r.bundle);
    EXPECT_EQ(r.bundle->item, items);
    EXPECT_EQ(r.bundle->level, levels);
    // Restoring merely hands over the bundle; this call is what changes the managers.
    data->ApplyData(*r.bundle);
    EXPECT_EQ(data->itemManager->Item(ItemID::Coin), 4321);
    EXPECT_EQ(data->levelDataManager->playingLevel(), 9);
}

// An upload cut off before its move leaves only the temporary copy behind: the object is the
// previous backup, whole.
TEST_F(WebDavCloudStoreTest, AnInterruptedBackupKeepsThePreviousOne) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    UseStore(services.config.cloud);
    data->itemManager->SetItem(ItemID::Coin, 777);
    ASSERT_TRUE(Backup());
    const fs::path object = services.ServedFile(std::string("dav/UserData/") + kPlayer + "/tmp_all_data");
    // Written straight into the folder that is served, next to the real object. Restore must still
    // give 777, so it must not read the temporary name.
    std::ofstream(object.string() + ".uploading", std::ios::binary) << "half an upl";
    const Restored r = Restore();
    ASSERT_TRUE(r.ok && r.bundle);
    ASSERT_TRUE(r.bundle->item);
    ASSERT_NE(r.bundle->item->datas->Find(ItemID::Coin), nullptr);
    EXPECT_EQ(*r.bundle->item->datas->Find(ItemID::Coin), 777);
}

TEST_F(WebDavCloudStoreTest, ServerFaultsReportFailureAndLeaveLocalDataAlone) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    // The managers' first frames settle their files before the picture is taken.
    Step(3);
    const auto itemsBefore = OnDisk<game::ItemData>("ItemDataPath");
    const auto levelsBefore = OnDisk<game::LevelDatas>("LevelDataPath");

    // A copy, so that the right password is still in `config` for the steps below.
    game::ServiceEndpoint wrongPassword = services.config.cloud;
    wrongPassword.password = "not-it";
    UseStore(wrongPassword);
    EXPECT_FALSE(Backup()) << "401";
    EXPECT_FALSE(Restore().ok) << "401";

    UseStore(services.config.cloud);
    // The backup with the wrong password stored nothing, so the server has no object to send.
    EXPECT_FALSE(Restore().ok) << "no backup yet (404)";

    // The installed store keeps its address, where nothing answers any more.
    services.Stop();
    EXPECT_FALSE(Backup()) << "server down";
    EXPECT_FALSE(Restore().ok) << "server down";
    EXPECT_EQ(OnDisk<game::ItemData>("ItemDataPath"), itemsBefore);
    EXPECT_EQ(OnDisk<game::LevelDatas>("LevelDataPath"), levelsBefore);
}

// Answers nginx cannot be made to give: a server error, a body cut short, one too large, and
// bytes that are no save bundle.
TEST_F(WebDavCloudStoreTest, BadAnswersToARestoreGiveNoBundle) {
    struct Case {
        const char* what;
        std::string response;
        bool ok;
    };
    // The truncated answer promises 5000 bytes and closes after 4. The oversized one is a single
    // byte over kMaxBytes. "garbage" arrives whole, so the restore reports success but has no
    // bundle to give.
    const Case cases[] = {
        {"500", platform_test::LocalHttpServer::Response(500, "text/plain", "boom"), false},
        {"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\nNRBF", false},
        {"oversized",
         platform_test::LocalHttpServer::Response(200, "application/octet-stream",
                                                  std::string(WebDavCloudStore::kMaxBytes + 1, 'x')),
         false},
        {"not a bundle", platform_test::LocalHttpServer::Response(200, "application/octet-stream", "garbage"), true},
    };
    for (const Case& c : cases) {
        // Lives until the end of the pass, and Restore waits for its answer before that.
        platform_test::LocalHttpServer server(c.response);
        UseStore({server.Url("/dav/"), "u", "p", ""});
        const Restored r = Restore();
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_FALSE(r.bundle) << c.what;
    }
}

}  // namespace
