// Notice badges: signing up on their first frame, and the manager switching every badge of an id.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/data/NoticeManager.h"
#include "game/ui/Notice.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr NoticeID kShop = NoticeID::Max_Notice_ID;
// The tests need two ids that differ; if Max_Notice_ID were ever 1, the two groups of badges would
// merge.
const NoticeID kMissions = static_cast<NoticeID>(1);

class NoticeManagerTest : public testing_support::TestWorld {
protected:
    NoticeManager& MakeManager() { return world().CreateGameObject("NoticeManager").AddComponent<NoticeManager>(); }
    // A badge with its (hidden) badge object and a message text.
    Notice& MakeBadge(NoticeID id, bool needAddNotice = true) {
        // The Notice sits on the button and only its child dot is hidden, so the component still
        // gets its first frame and can sign up while the badge is not showing.
        eng::GameObject& button = world().CreateGameObject("Button");
        eng::GameObject& dot = world().CreateGameObject("Dot", nullptr, &button.transform());
        dot.SetActive(false);
        Notice& notice = button.AddComponent<Notice>();
        // These fields are filled in after AddComponent, which works because the badge signs up on
        // its first frame. Set them before the next Step().
        notice.id = id;
        notice.bg = eng::Ref<eng::GameObject>(&dot);
        notice.txtMsg = eng::Ref<eng::Text>(&dot.AddComponent<eng::Text>());
        notice.needAddNotice = needAddNotice;
        return notice;
    }
    static bool Shown(const Notice& n) { return n.bg.Get()->activeSelf(); }
    static const std::string& Message(const Notice& n) { return n.txtMsg.Get()->text; }
};

TEST_F(NoticeManagerTest, MessageShowsAndHidesEveryBadgeOfItsId) {
    NoticeManager& manager = MakeManager();
    Notice& shopA = MakeBadge(kShop);
    Notice& shopB = MakeBadge(kShop);
    Notice& missions = MakeBadge(kMissions);
    // This frame initialises the manager and lets the three badges sign up; before it, messages
    // are dropped.
    Step();
    ASSERT_TRUE(manager.isInit);
    // One entry per badge, not per id: two for the shop and one for missions.
    EXPECT_EQ(manager.notices.size(), 3u);
    EXPECT_FALSE(manager.IsActive(kShop));

    manager.SendNoticeActice(kShop, true, "3");
    EXPECT_TRUE(Shown(shopA));
    EXPECT_TRUE(Shown(shopB));
    EXPECT_EQ(Message(shopB), "3");
    EXPECT_FALSE(Shown(missions));
    EXPECT_TRUE(manager.IsActive(kShop));

    manager.SendNoticeActice(kShop, false, "");
    EXPECT_FALSE(Shown(shopA));
    EXPECT_FALSE(manager.IsActive(kShop));
}

TEST_F(NoticeManagerTest, MessagesBeforeTheFirstFrameOrForUnknownIdsAreDropped) {
    NoticeManager& manager = MakeManager();
    Notice& shop = MakeBadge(kShop);
    // Signs up by hand before the frame in which the badge does so itself, which sets up the check
    // for a double entry below.
    manager.AddNoticeObj(shop);
    manager.SendNoticeActice(kShop, true, "early");
    EXPECT_FALSE(Shown(shop)) << "the manager has not had its first frame";

    Step();
    manager.SendNoticeActice(kMissions, true, "x");
    // A message for an id without a badge must not leave a state entry behind, or IsActive could
    // later report a badge nobody sees.
    EXPECT_FALSE(manager.noticeState.contains(kMissions));
    EXPECT_EQ(manager.notices.size(), 1u) << "signing up twice keeps one entry";

    Notice& quiet = MakeBadge(kMissions, false);
    Step();
    manager.SendNoticeActice(kMissions, true, "x");
    EXPECT_FALSE(Shown(quiet)) << "a badge without needAddNotice never signs up";
}

TEST_F(NoticeManagerTest, BadgeThatDiedIsSkippedAndStateKeptForTheLiving) {
    NoticeManager& manager = MakeManager();
    Notice& gone = MakeBadge(kShop);
    Step();
    eng::Destroy(gone.gameObject());
    // A frame passes between destroying the badge and sending, so the manager meets an entry whose
    // badge is dead.
    Step();
    manager.SendNoticeActice(kShop, true, "1");
    EXPECT_FALSE(manager.IsActive(kShop)) << "no living badge: nothing stored";

    Notice& fresh = MakeBadge(kShop);
    Step();
    // The dead badge's entry has been dropped by now; had it stayed, the count would be 2.
    EXPECT_EQ(manager.notices.size(), 1u);
    manager.SendNoticeActice(kShop, true, "1");
    EXPECT_TRUE(Shown(fresh));
}

}  // namespace
}  // namespace game::test
