/*
 * Drives FacebookManager through sign-in, restart, logout, cloud backup and avatar scaling, using
 * a profile endpoint on this machine or a profile kept locally. Each test gives the manager a
 * provider, calls Login and then steps frames, because answers, profile and picture come in while
 * the world runs. Results are read from three places: facebookUserData and avatarTexture in
 * memory, the two files in the data folder, and the log. The backup tests add a cloud folder and
 * damage one side at a time, so it is clear which copy the bytes came from. The scaling test at
 * the end needs no world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/platform/PngCodec.h"
#include "game/services/FacebookManager.h"
#include "game/services/HttpProfileProvider.h"
#include "game/services/LocalProfileProvider.h"
#include "tests/game/services/LocalServices.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using game::FacebookManager;

// Shared by the sign-in and backup tests. The world owns each manager, so a reference from
// Manager() is good only until its game object is destroyed.
class FacebookManagerTest : public testing_support::TestWorld {
protected:
    void TearDown() override {
        // Pending requests and downloads are static state shared by the whole process. Cancelling
        // them here keeps them out of the next test, where a PendingCount() of 0 is expected.
        eng::HttpClient::CancelAll();
        eng::PictureDownloader::CancelAll();
        TestWorld::TearDown();
    }
    // Takes over the provider and runs no frame of its own. What a test checks straight after this
    // call is therefore the state before any further step.
    FacebookManager& Manager(std::unique_ptr<game::ISignInProvider> provider) {
        auto& manager = world().CreateGameObject("SignIn").AddComponent<FacebookManager>();
        manager.UseProvider(std::move(provider));
        return manager;
    }
    // Signs in and steps frames until the answer; the bound only guards a bug.
    std::optional<bool> Login(FacebookManager& manager) {
        // Three outcomes are possible: true, false, or empty when no answer came within the frame
        // limit. An empty optional equals neither true nor false, so comparing the result with
        // either one also catches a missing answer.
        std::optional<bool> result;
        manager.Login([&](bool ok) { result = ok; });
        StepUntil([&] { return result.has_value(); });
        return result;
    }
    void StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no frame.
        // Running out of frames is not reported here; callers assert the condition again
        // afterwards.
        for (int i = 0; i < 20000 && !done(); ++i) Step();
    }
    [[nodiscard]] fs::path File(const char* name) const { return dataDir() / name; }
};

TEST_F(FacebookManagerTest, SigningInAtTheProfileEndpointSavesTheProfileAndThePngAvatar) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    FacebookManager& m = Manager(std::make_unique<game::HttpProfileProvider>(services.config.profile));
    EXPECT_FALSE(m.IsSignedIn());
    EXPECT_EQ(m.avatarTexture(), nullptr);
    ASSERT_EQ(Login(m), true);
    // The answer to Login is not taken as proof that the profile is there, so the id gets its own
    // wait.
    StepUntil([&] { return m.facebookUserData && m.facebookUserData->id; });
    ASSERT_TRUE(m.facebookUserData && m.facebookUserData->id);
    // rfind with position 0 can match only at the very start, which makes this a prefix test: 0
    // when the id begins with "player-", npos otherwise.
    EXPECT_EQ(m.facebookUserData->id->rfind("player-", 0), 0u);
    EXPECT_EQ(m.facebookUserData->name, "Local Player");
    EXPECT_TRUE(fs::exists(File(FacebookManager::FacebookUserDataPath)));
    // The picture comes by its own download, so its file is awaited separately. Decoding it with
    // PngCodec then shows that a real PNG was stored, and its width must match the texture in
    // memory.
    StepUntil([&] { return fs::exists(File(FacebookManager::FacebookUserAvatarPath)); });
    std::string error;
    const auto saved = eng::PngCodec::ReadFile(File(FacebookManager::FacebookUserAvatarPath), error);
    ASSERT_TRUE(saved) << error;
    ASSERT_NE(m.avatarTexture(), nullptr);
    EXPECT_EQ(m.avatarTexture()->width, saved->width);
    // The endpoint's token must not appear in the log at any point of a successful sign-in.
    EXPECT_FALSE(log.Contains(services.config.profile.token));

    // Signed in already: true at once, with no request.
    bool again = false;
    m.Login([&](bool ok) { again = ok; });
    EXPECT_TRUE(again);
    EXPECT_EQ(eng::HttpClient::PendingCount(), 0);

    // A restart reads the saved profile instead of asking again.
    const auto id = m.facebookUserData->id;
    world().Destroy(m.gameObject());
    Step();
    FacebookManager& restarted = Manager(std::make_unique<game::HttpProfileProvider>(services.config.profile));
    // No frame has run since Manager() returned, so the saved profile must be loaded by then,
    // without a Login call.
    ASSERT_TRUE(restarted.facebookUserData);
    EXPECT_EQ(restarted.facebookUserData->id, id);
    EXPECT_EQ(eng::HttpClient::PendingCount(), 0);

    // Logging out has to clear both sides: the profile and texture in memory and both files on
    // disk. A file left behind would sign the player in again at the next start.
    restarted.Logout();
    EXPECT_FALSE(restarted.IsSignedIn());
    EXPECT_FALSE(fs::exists(File(FacebookManager::FacebookUserDataPath)));
    EXPECT_FALSE(fs::exists(File(FacebookManager::FacebookUserAvatarPath)));
    EXPECT_EQ(restarted.avatarTexture(), nullptr);
}

TEST_F(FacebookManagerTest, AWrongTokenOrAStoppedServerFailsTheSignInAndKeepsNothing) {
    services_test::LocalServices services;
    ASSERT_TRUE(services.started);
    // Each copy differs from the working endpoint in one field, so each failure has a single
    // cause.
    game::ServiceEndpoint wrongToken = services.config.profile, stopped = services.config.profile;
    wrongToken.token = "not-the-token";
    stopped.url = "http://127.0.0.1:1/profile/me.json";
    for (const auto& [what, endpoint] : {std::pair{"401", wrongToken}, std::pair{"nobody listening", stopped}}) {
        SCOPED_TRACE(what);
        FacebookManager& m = Manager(std::make_unique<game::HttpProfileProvider>(endpoint));
        // The callback must actually answer false; a request that never ends would leave the
        // optional empty and fail here.
        EXPECT_EQ(Login(m), false);
        EXPECT_FALSE(m.IsSignedIn());
        EXPECT_FALSE(fs::exists(File(FacebookManager::FacebookUserDataPath)));
        EXPECT_TRUE(log.Contains("Facebook Login Fail"));
        // The failed manager goes before the next case adds its own, so the two do not run side by
        // side.
        world().Destroy(m.gameObject());
        Step();
    }
}

TEST_F(FacebookManagerTest, TheProfileAnswerNeedsAnIdThatCanNameACloudFolder) {
    struct Case {
        const char* text;
        bool ok;
        std::optional<std::string> picture;
    };
    // The id decides whether an answer is accepted: it must be a string that can serve as a folder
    // name, so "../other" and the number 42 are refused. The picture is optional, and a url of the
    // wrong type, such as 7, counts as no picture rather than as an error. The last text is cut
    // off and does not parse at all.
    const std::vector<Case> cases = {
        {R"({"id":"p1","name":"Ann","picture":{"data":{"url":"https://example.org/a.png"}}})", true,
         "https://example.org/a.png"},
        {R"({"id":"p1","name":"Ann"})", true, std::nullopt},
        {R"({"id":"p1","picture":{"data":{"url":7}}})", true, std::nullopt},
        {R"({"name":"Ann"})", false, std::nullopt},
        {R"({"id":"../other"})", false, std::nullopt},
        {R"({"id":42})", false, std::nullopt},
        {"{\"id\":", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto profile = game::HttpProfileProvider::ParseProfile(c.text, error);
        ASSERT_EQ(profile.has_value(), c.ok);
        if (profile) {
            EXPECT_EQ(profile->pictureUrl, c.picture);
        } else {
            // A refused answer must also give a reason in error.
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(FacebookManagerTest, TheLocalProfileSignsInOnceThePlayerHasNamedIt) {
    auto provider = std::make_unique<game::LocalProfileProvider>();
    // Taken before the move, which leaves provider empty. The manager owns the object from then
    // on, and this pointer is used only while the manager lives.
    game::LocalProfileProvider* local = provider.get();
    FacebookManager& m = Manager(std::move(provider));
    // Without a name the sign-in answers false, but that is not final: the same manager succeeds
    // below once a name is set.
    EXPECT_EQ(Login(m), false);
    EXPECT_FALSE(local->SetName(""));
    // One character over the limit, the shortest name that is too long.
    EXPECT_FALSE(local->SetName(std::string(game::LocalProfileProvider::kMaxNameLength + 1, 'a')));
    ASSERT_TRUE(local->SetName("Ann"));
    ASSERT_EQ(Login(m), true);
    StepUntil([&] { return m.facebookUserData && m.facebookUserData->id; });
    ASSERT_TRUE(m.facebookUserData && m.facebookUserData->id);
    EXPECT_EQ(m.facebookUserData->id->rfind("local-", 0), 0u);
    EXPECT_EQ(m.facebookUserData->name, "Ann");
    EXPECT_FALSE(m.facebookUserData->avatarUrl);
    // No picture: nothing to show, and the download says why.
    EXPECT_EQ(m.avatarTexture(), nullptr);
    EXPECT_TRUE(log.Contains("no picture"));
}

// The two profile files round the player's cloud folder, one answer per file.
class FacebookBackupTest : public FacebookManagerTest {
protected:
    // Signed in with the local profile, its record saved and an avatar PNG beside it.
    FacebookManager& SignedIn() {
        auto provider = std::make_unique<game::LocalProfileProvider>();
        // EXPECT is used throughout this helper because ASSERT macros need a function returning
        // void, and this one returns a reference.
        EXPECT_TRUE(provider->SetName("Ann"));
        FacebookManager& m = Manager(std::move(provider));
        EXPECT_EQ(Login(m), true);
        StepUntil([&] { return m.facebookUserData && m.facebookUserData->id; });
        std::string error;
        // The local profile has no picture to download, so the file is written directly. A 2x2
        // picture needs 2 * 2 * 4 = 16 bytes, here all 200.
        EXPECT_TRUE(eng::PngCodec::WriteFile(File(FacebookManager::FacebookUserAvatarPath),
                                             eng::Picture{2, 2, std::vector<uint8_t>(16, 200)}, error));
        return m;
    }
    // Runs one backup or restore to its end and gives its answers in order.
    std::vector<bool> Answers(const std::function<void(FacebookManager::FileDone)>& start) {
        std::vector<bool> answers;
        start([&](bool ok) { answers.push_back(ok); });
        // A fixed number of frames, not a wait for the expected count, so that an extra answer or
        // an unwanted one is seen too. The answers come as the record first, then the avatar.
        for (int i = 0; i < 30; ++i) Step();
        return answers;
    }
    // A file that cannot be opened gives an empty string, which is why tests check for emptiness
    // before using the bytes as a reference.
    [[nodiscard]] std::string Bytes(const char* name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Scribble(const fs::path& file) { std::ofstream(file, std::ios::binary | std::ios::trunc) << "scribble"; }
};

TEST_F(FacebookBackupTest, BothFilesGoUpAndComeBackOneAnswerEach) {
    FacebookManager& m = SignedIn();
    const std::string record = Bytes(FacebookManager::FacebookUserDataPath);
    const std::string picture = Bytes(FacebookManager::FacebookUserAvatarPath);
    ASSERT_FALSE(record.empty());
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(Answers([&](auto done) { m.BackupToSever(done); }), (std::vector<bool>{true, true}));

    // Spoiling the record and removing the avatar means that matching bytes afterwards can only
    // have come from the cloud.
    Scribble(File(FacebookManager::FacebookUserDataPath));
    fs::remove(File(FacebookManager::FacebookUserAvatarPath));
    // The cloud folder is found by the id in memory; the name there should follow the restored file.
    m.facebookUserData->name = "Bob";
    EXPECT_EQ(Answers([&](auto done) { m.RestoreFromServer(done); }), (std::vector<bool>{true, true}));
    EXPECT_EQ(Bytes(FacebookManager::FacebookUserDataPath), record);
    EXPECT_EQ(Bytes(FacebookManager::FacebookUserAvatarPath), picture);
    ASSERT_TRUE(m.facebookUserData && m.facebookUserData->name);
    EXPECT_EQ(*m.facebookUserData->name, "Ann");
    ASSERT_NE(m.avatarTexture(), nullptr);
    // The restored file is still the 2x2 picture, byte for byte, while the texture made from it is
    // scaled up to the avatar size.
    EXPECT_EQ(m.avatarTexture()->width, FacebookManager::kAvatarSize);
}

TEST_F(FacebookBackupTest, AMissingOrDamagedFileAnswersFalseAloneAndKeepsTheLocalCopy) {
    FacebookManager& m = SignedIn();
    const std::string record = Bytes(FacebookManager::FacebookUserDataPath);
    const std::string picture = Bytes(FacebookManager::FacebookUserAvatarPath);
    fs::remove(File(FacebookManager::FacebookUserAvatarPath));
    EXPECT_EQ(Answers([&](auto done) { m.BackupToSever(done); }), (std::vector<bool>{true, false}))
        << "no avatar to send; the record still goes";
    std::string error;
    // Writes the same picture again. Its bytes must equal the earlier ones, as the loop below
    // compares the file with picture.
    ASSERT_TRUE(eng::PngCodec::WriteFile(File(FacebookManager::FacebookUserAvatarPath),
                                         eng::Picture{2, 2, std::vector<uint8_t>(16, 200)}, error));

    struct Case {
        const char* what;
        std::vector<std::uint8_t> record, avatar;  // what the cloud folder holds
        std::vector<bool> answers;
    };
    // Four bytes that are neither valid JSON nor a PNG, so they are damaged as a record and as an
    // avatar.
    const std::vector<std::uint8_t> junk = {'n', 'o', 'p', 'e'};
    // The good cloud record is identical to the local one. In the second case the restore succeeds
    // and the local bytes still match record.
    const std::vector<std::uint8_t> goodRecord(record.begin(), record.end());
    const std::vector<Case> cases = {
        {"a damaged record, no avatar", junk, {}, {false, false}},
        {"a good record, a damaged avatar", goodRecord, junk, {true, false}},
    };
    std::shared_ptr<game::ICloudStore> store = m.CloudStore();
    ASSERT_NE(store, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is filled directly, past the manager's own backup. The frames after both calls
        // let the writes finish before the restore reads them.
        store->Put(FacebookManager::FacebookUserDataPath, c.record, [](bool) {});
        store->Put(FacebookManager::FacebookUserAvatarPath, c.avatar, [](bool) {});
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(Answers([&](auto done) { m.RestoreFromServer(done); }), c.answers);
        EXPECT_EQ(Bytes(FacebookManager::FacebookUserDataPath), record);
        EXPECT_EQ(Bytes(FacebookManager::FacebookUserAvatarPath), picture);
    }
}

TEST_F(FacebookBackupTest, NobodySignedInSendsNothingAndNeverAnswers) {
    FacebookManager& m = Manager(std::make_unique<game::LocalProfileProvider>());
    // With nobody signed in the callback is not called at all, not even with false. Code that
    // waits for an answer must check for a sign-in first.
    EXPECT_TRUE(Answers([&](auto done) { m.BackupToSever(done); }).empty());
    EXPECT_TRUE(Answers([&](auto done) { m.RestoreFromServer(done); }).empty());
}

}  // namespace

namespace {

// A picture whose four quarters are red, green, blue and white, so scaling shows where each lands.
eng::Picture Quarters(int w, int h) {
    // Four bytes per pixel, red, green, blue and alpha. The cast widens the product before it can
    // overflow an int.
    eng::Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lower half adds 2 and the right half adds 1. In a 64x32 picture the pixel x=40,
            // y=20 gives 2 + 1 = 3, which is white.
            const int q = (y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0);
            const uint8_t rgb[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = rgb[q][0], px[1] = rgb[q][1], px[2] = rgb[q][2], px[3] = 255;
        }
    return p;
}

TEST(FacebookAvatar, EveryPictureIsKeptAt180SquareWithItsQuartersInPlace) {
    const int s = FacebookManager::kAvatarSize;
    // Covers shrinking, enlarging, an exact fit and two shapes that are not square. Bars added to
    // keep the proportions would show up at the corners sampled below.
    for (const auto& [w, h] : {std::pair{256, 256}, std::pair{64, 32}, std::pair{180, 180}, std::pair{1000, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const eng::Picture out = FacebookManager::ToAvatarSize(Quarters(w, h));
        ASSERT_EQ(out.width, s);
        ASSERT_EQ(out.height, s);
        ASSERT_TRUE(out.valid());
        // Gives red, green and blue of one pixel, without alpha. With s = 180, at(177, 2) starts
        // at byte (2 * 180 + 177) * 4 = 2148.
        const auto at = [&](int x, int y) { return std::vector<uint8_t>(&out.rgba[(y * s + x) * 4], &out.rgba[(y * s + x) * 4] + 3); };
        EXPECT_EQ(at(2, 2), (std::vector<uint8_t>{255, 0, 0}));
        EXPECT_EQ(at(s - 3, 2), (std::vector<uint8_t>{0, 255, 0}));
        EXPECT_EQ(at(2, s - 3), (std::vector<uint8_t>{0, 0, 255}));
        EXPECT_EQ(at(s - 3, s - 3), (std::vector<uint8_t>{255, 255, 255}));
    }
    // A 10x10 picture needs 400 bytes and this one has 12, so scaling it would read past its data.
    const eng::Picture broken{10, 10, std::vector<uint8_t>(12)};
    EXPECT_EQ(FacebookManager::ToAvatarSize(broken).width, 10) << "a picture that is not whole is left alone";
}

}  // namespace
