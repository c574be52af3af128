// The settings popup's cloud panels and analytics switch: sign-in through the sign-in manager,
// backup and restore through the player's cloud folder with the chooser between the server's and
// the local data, and every failure told in a message box.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupSetting.h"
#include "tests/game/ui/ScreensFixture.h"

namespace game::test {
namespace {

// Signs in (or refuses) and answers the profile request on the next frame, as a real provider would.
class FakeSignIn : public ISignInProvider {
public:
    [[nodiscard]] bool IsSignedIn() const override { return signedIn; }
    // Only queues the answer. Both signedIn and accept are dealt with when Tick runs it, so a test
    // can still change accept after this call.
    void SignIn(Done done) override {
        pending.push_back([this, done] {
            signedIn = accept;
            done(accept);
        });
    }
    void SignOut() override { signedIn = false; }
    void RequestProfile(ProfileDone done) override {
        // The id is also part of the path that Backup() builds, so the two have to change
        // together.
        pending.push_back([done] { done(SignInProfile{"tester-1", "Tester", std::nullopt}, ""); });
    }
    void Tick() override {
        // The list is moved out first because an answer may ask for something new, such as the
        // profile after a sign-in, and adding to the vector during the loop would invalidate its
        // iterators. New requests wait for the next Tick. The clear is needed as a moved-from
        // vector has no specified content.
        auto now = std::move(pending);
        pending.clear();
        for (auto& answer : now) answer();
    }

    // The result of a sign-in when it is answered; false also leaves signedIn false.
    bool accept = true;
    bool signedIn = false;

private:
    std::vector<std::function<void()>> pending;
};

// Starts each test in the menu. The tests call the popup's methods directly, let frames pass for
// the answers, and then read the panels and the message box.
class SettingsCloudTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ColdStartToMenu();
    }
    // A sign-in manager over a fake provider; signed in already, it fetches the profile at once.
    FakeSignIn& AddSignIn(bool signedIn = false) {
        auto provider = std::make_unique<FakeSignIn>();
        // Set before UseProvider, so that the manager meets the provider in its final state.
        provider->signedIn = signedIn;
        // Kept because the pointer is moved away on the next line; it is valid only while the
        // manager keeps the provider.
        FakeSignIn& fake = *provider;
        world().CreateGameObject("SignIn").AddComponent<FacebookManager>().UseProvider(std::move(provider));
        return fake;
    }
    PopupSetting& OpenSettings() {
        PopupManager::Instance()->OpenPopup(PopupID::PopupSetting);
        Step(30);
        return *dynamic_cast<PopupSetting*>(PopupManager::Instance()->GetPopup(PopupID::PopupSetting));
    }
    // The title and text of the message box on show, or empty.
    [[nodiscard]] std::pair<std::string, std::string> Message() {
        auto* box = dynamic_cast<PopupMessage*>(PopupManager::Instance()->GetPopup(PopupID::PopupMessage));
        // The active check keeps the texts of a box that has been closed from being reported as on
        // show.
        if (!box || !PopupManager::Instance()->IsPopupActive(PopupID::PopupMessage)) return {};
        return {box->txtTitle->text, box->txtMessage->text};
    }
    void CloseMessage() {
        PopupManager::Instance()->OnClosePopup(PopupID::PopupMessage);
        // Closing takes frames. The limit of 300 ends the loop if the box stays open, so a failure
        // cannot hang the run.
        for (int i = 0; i < 300 && PopupManager::Instance()->IsPopupActive(PopupID::PopupMessage); ++i) Step();
    }
    // Reads the part's own flag, whatever the state of its parents; an empty reference counts as
    // not shown.
    [[nodiscard]] static bool Shown(const eng::Ref<eng::GameObject>& part) { return part.Get() && part->activeSelf(); }
    [[nodiscard]] static ItemManager& Items() { return *UserData::Instance()->itemManager; }
    // Where the cloud copy lands on disk: below the test's own data folder, in a folder named
    // after the signed-in player's id.
    [[nodiscard]] std::filesystem::path Backup() const { return dataDir() / "cloud" / "UserData" / "tester-1" / "tmp_all_data"; }
};

TEST_F(SettingsCloudTest, ThePanelsFollowTheSignIn) {
    struct Case {
        const char* what;
        bool manager, signedIn;
        bool login, logout, backupRestore;
    };
    const std::vector<Case> cases = {{"no sign-in manager", false, false, false, false, false},
                                     {"signed out", true, false, true, false, false},
                                     {"signed in", true, true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.manager) AddSignIn(c.signedIn);
        // Gives the provider's queued answers time to arrive before the popup opens.
        Step(2);
        PopupSetting& settings = OpenSettings();
        EXPECT_EQ(Shown(settings.rct_login), c.login);
        EXPECT_EQ(Shown(settings.rct_logout), c.logout);
        EXPECT_EQ(Shown(settings.rct_backup_restore), c.backupRestore);
        EXPECT_FALSE(Shown(settings.rct_chooseExisted));
        settings.Close();
        for (int i = 0; i < 300 && PopupManager::Instance()->IsPopupActive(PopupID::PopupSetting); ++i) Step();
        // The next case must not find this manager, so it is destroyed and a frame is run before
        // the loop goes on.
        if (FacebookManager* m = FacebookManager::Instance()) world().Destroy(m->gameObject());
        Step();
    }
}

TEST_F(SettingsCloudTest, ARefusedSignInIsToldAndASuccessfulOneOpensTheCloudPanels) {
    FakeSignIn& fake = AddSignIn();
    fake.accept = false;
    PopupSetting& settings = OpenSettings();
    settings.Login();
    // Checked before any frame runs, because the fake answers from Tick and the first Step could
    // already end the sign-in.
    EXPECT_FALSE(settings.btnLogin->interactable) << "no second sign-in while one is under way";
    Step(40);
    EXPECT_EQ(Message().first, "Login false");
    EXPECT_TRUE(settings.btnLogin->interactable);
    EXPECT_TRUE(Shown(settings.rct_login));
    CloseMessage();

    fake.accept = true;
    settings.Login();
    Step(40);
    // Message() gives an empty pair when no box is active, so success is shown by the panels
    // alone.
    EXPECT_EQ(Message().first, "");
    EXPECT_FALSE(Shown(settings.rct_login));
    EXPECT_TRUE(Shown(settings.rct_logout));
    EXPECT_TRUE(Shown(settings.rct_backup_restore));
    ASSERT_TRUE(FacebookManager::Instance()->facebookUserData);
    EXPECT_EQ(FacebookManager::Instance()->facebookUserData->id, "tester-1");

    settings.Logout();
    // No Step in between: Logout has to switch the panels before it returns.
    EXPECT_TRUE(Shown(settings.rct_login));
    EXPECT_FALSE(Shown(settings.rct_backup_restore));
    EXPECT_FALSE(fake.IsSignedIn());
}

TEST_F(SettingsCloudTest, SignedOutBackupAndRestoreAskToSignInFirst) {
    AddSignIn();
    PopupSetting& settings = OpenSettings();
    for (const auto& [action, text] :
         {std::pair<std::function<void()>, std::string>{[&] { settings.Backup(); }, "Please log in to facebook to able to backup data"},
          {[&] { settings.Restore(); }, "Please log in to facebook to able to restore data"}}) {
        action();
        Step(30);
        // The pair compares title and text together, so the right text under a wrong title fails
        // too.
        EXPECT_EQ(Message(), (std::pair<std::string, std::string>{PopupSetting::kLoginTitle, text}));
        CloseMessage();
    }
    EXPECT_TRUE(settings.btnBackup->interactable);
    EXPECT_TRUE(settings.btnRestore->interactable);
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(SettingsCloudTest, BackupWithoutAServerCopyUploadsAtOnceThenAsksBetweenTheTwo) {
    AddSignIn(true);
    Step(2);
    PopupSetting& settings = OpenSettings();
    // Nothing has been uploaded yet, so this restore has no server copy to read and has to fail.
    settings.Restore();
    Step(40);
    EXPECT_EQ(Message(), (std::pair<std::string, std::string>{"Restore Fail", "Data recovery failed"}));
    CloseMessage();

    Items().SetItem(ItemID::Coin, 300);
    settings.Backup();
    Step(40);
    EXPECT_FALSE(Shown(settings.rct_chooseExisted)) << "nothing to choose from";
    EXPECT_EQ(Message(), (std::pair<std::string, std::string>{"Backup Success", "Data backup is successful"}));
    EXPECT_TRUE(std::filesystem::exists(Backup()));
    CloseMessage();

    // A local amount different from the uploaded 300 lets the two summaries below show which side
    // each one came from.
    Items().SetItem(ItemID::Coin, 750);
    settings.Backup();
    Step(40);
    ASSERT_TRUE(Shown(settings.rct_chooseExisted));
    EXPECT_EQ(settings.tmp_chooseExisted->text, "Choose data to Backup!");
    EXPECT_EQ(settings.tmp_oldData->text, "Server:\nCoin: 300\nLevel campaign: 1");
    EXPECT_EQ(settings.tmp_newData->text, "Local:\nCoin: 750\nLevel campaign: 1");
    EXPECT_TRUE(settings.btnBackup->interactable);
    // New stands for the local data, so this puts 750 over the 300 on the server; the restore
    // further down confirms it by listing 750 under Server.
    settings.btn_chooseNew->onClick.Invoke();
    Step(40);
    EXPECT_FALSE(Shown(settings.rct_chooseExisted));
    EXPECT_EQ(Message().first, "Backup Success");
    CloseMessage();

    // Restoring and choosing the server's copy brings its coins back and returns to the menu.
    Items().SetItem(ItemID::Coin, 5);
    settings.Restore();
    Step(40);
    ASSERT_TRUE(Shown(settings.rct_chooseExisted));
    EXPECT_EQ(settings.tmp_chooseExisted->text, "Choose data to Restore!");
    EXPECT_EQ(settings.tmp_oldData->text, "Server:\nCoin: 750\nLevel campaign: 1");
    // Old stands for the server's data, in a restore as in a backup.
    settings.btn_chooseOld->onClick.Invoke();
    ASSERT_TRUE(StepUntilScene("MenuScene"));
    Step(60);
    // 750 can only come from the server copy: the local amount was 5, and the first upload of 300
    // had been replaced.
    EXPECT_EQ(Items().Item(ItemID::Coin), 750);
}

TEST_F(SettingsCloudTest, TheAnalyticsSwitchTurnsAnalyticsOffAndEmptiesTheQueue) {
    FirebaseManager* analytics = FirebaseManager::Spawn(ServicesConfig{});
    ASSERT_NE(analytics, nullptr);
    Step(5);
    ASSERT_TRUE(analytics->AnalyticsEnabled());
    analytics->LogEvent("debug_check", {});
    ASSERT_NE(analytics->queue(), nullptr);
    // Without something in the queue here, the later check for 0 would prove nothing.
    ASSERT_GT(analytics->queue()->Count(), 0);
    PopupSetting& settings = OpenSettings();
    // Kept only to compare which sprite is set: a different one after the first toggle, the same
    // one after the second.
    const auto* on = settings.imgAnalytics->sprite.get();
    settings.ToggleAnalytics();
    EXPECT_FALSE(analytics->AnalyticsEnabled());
    EXPECT_EQ(analytics->queue()->Count(), 0);
    EXPECT_NE(settings.imgAnalytics->sprite.get(), on) << "the switch shows it is off";
    analytics->LogEvent("debug_check", {});
    EXPECT_EQ(analytics->queue()->Count(), 0) << "nothing is queued while it is off";
    settings.ToggleAnalytics();
    EXPECT_TRUE(analytics->AnalyticsEnabled());
    EXPECT_EQ(settings.imgAnalytics->sprite.get(), on);
}

}  // namespace
}  // namespace game::test
