// The on-screen stick as a thumb uses it: where it appears, how far the knob goes, what it reads
// and when it lets go.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/JoystickRig.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

// Screen 720x1280 with a 720x1280 reference: canvas units are pixels. The touch area is the
// lower half of the screen; the ring is 200 wide, so the knob travels 100.
class JoystickTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        eng::Screen::SetSize(720, 1280);
        stick = &MakeJoystickRig(world());
        stick->onPointerDown.AddListener([this] { ++downs; });
        stick->onDrag.AddListener([this] { ++drags; });
        stick->onPointerUp.AddListener([this] { ++ups; });
        Step();
        eng::UiSystem::BuildFrame();
    }
    void TearDown() override {
        eng::UiSystem::Reset();
        TestWorld::TearDown();
    }
    [[nodiscard]] eng::GameObject& Ring() const { return stick->background.Get()->gameObject(); }
    [[nodiscard]] glm::vec2 Knob() const { return stick->handle.Get()->anchoredPosition; }

    eng::Joystick* stick = nullptr;
    int downs = 0, drags = 0, ups = 0;
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndReadsTheKnobOffsetInTheUnitDisc) {
    const glm::vec2 down{200.f, 300.f};
    EXPECT_TRUE(eng::UiSystem::PointerDown(1, down));
    EXPECT_TRUE(Ring().activeSelf());
    eng::UiSystem::BuildFrame();
    const auto corners = stick->background.Get()->GetCanvasCorners();
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2.f, down.x, 0.01f) << "the ring is centred on the finger";
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2.f, down.y, 0.01f);
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));

    struct Case {
        glm::vec2 finger;  // offset from where it went down
        glm::vec2 reads;
        glm::vec2 knob;
    };
    const Case cases[] = {
        {{50.f, 0.f}, {0.5f, 0.f}, {50.f, 0.f}},
        {{0.f, -100.f}, {0.f, -1.f}, {0.f, -100.f}},
        {{300.f, 400.f}, {0.6f, 0.8f}, {60.f, 80.f}},  // far out: held on the rim, direction kept
    };
    for (const Case& c : cases) {
        eng::UiSystem::PointerMove(1, down + c.finger);
        EXPECT_NEAR(stick->Direction().x, c.reads.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->Direction().y, c.reads.y, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(Knob().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(Knob().y, c.knob.y, 1e-3f);
        EXPECT_LE(stick->Magnitude(), 1.f + 1e-5f);
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(drags, 3);
}

TEST_F(JoystickTest, LettingGoReturnsToRestAndZero) {
    eng::UiSystem::PointerDown(1, {360.f, 300.f});
    eng::UiSystem::PointerMove(1, {460.f, 300.f});
    ASSERT_GT(stick->Magnitude(), 0.9f);
    eng::UiSystem::PointerUp(1, {460.f, 300.f});
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    EXPECT_EQ(Knob(), glm::vec2(0.f));
    EXPECT_FALSE(Ring().activeSelf());
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(ups, 1);

    // A second finger elsewhere does not steal a held stick.
    eng::UiSystem::PointerDown(1, {100.f, 100.f});
    eng::UiSystem::PointerDown(2, {600.f, 500.f});
    eng::UiSystem::PointerMove(2, {700.f, 500.f});
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    eng::UiSystem::PointerUp(2, {700.f, 500.f});
    EXPECT_TRUE(stick->IsHeld()) << "only its own finger lets it go";

    // Losing the stick (its object switched off with the window or a screen) lets go too.
    eng::UiSystem::PointerMove(1, {100.f, 200.f});
    stick->gameObject().SetActive(false);
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    EXPECT_EQ(ups, 2);
}

TEST_F(JoystickTest, TheDeadZoneReadsZeroAndTheLiveRangeStartsAtItsEdge) {
    stick->deadZone = 0.2f;
    eng::UiSystem::PointerDown(1, {360.f, 300.f});
    const std::pair<float, float> cases[] = {{10.f, 0.f}, {20.f, 0.f}, {60.f, 0.5f}, {100.f, 1.f}, {150.f, 1.f}};
    for (const auto& [offset, reads] : cases) {
        eng::UiSystem::PointerMove(1, {360.f + offset, 300.f});
        EXPECT_NEAR(stick->Magnitude(), reads, 1e-4f) << offset;
    }
}

TEST_F(JoystickTest, TouchesOutsideItsAreaAreNotItsOwn) {
    EXPECT_FALSE(eng::UiSystem::PointerDown(1, {360.f, 1000.f}));
    eng::UiSystem::PointerMove(1, {460.f, 1000.f});
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    EXPECT_EQ(downs, 0);
}

TEST_F(JoystickTest, TheKeysAreASecondSourceOfTheSameValueAndEvents) {
    stick->SetExternalDirection({3.f, 4.f});
    EXPECT_NEAR(stick->Direction().x, 0.6f, 1e-5f) << "brought into the unit disc";
    EXPECT_NEAR(stick->Direction().y, 0.8f, 1e-5f);
    stick->SetExternalDirection({0.f, 1.f});
    EXPECT_EQ(downs, 1) << "one press for a held key";
    EXPECT_EQ(drags, 2) << "a drag for every frame it is held";
    EXPECT_FALSE(stick->IsHeld());

    // A finger takes over without a release and gives the stick back when it lets go.
    eng::UiSystem::PointerDown(1, {360.f, 300.f});
    eng::UiSystem::PointerMove(1, {310.f, 300.f});
    EXPECT_NEAR(stick->Direction().x, -0.5f, 1e-5f);
    stick->SetExternalDirection({0.f, 1.f});
    EXPECT_NEAR(stick->Direction().x, -0.5f, 1e-5f) << "the finger wins";
    EXPECT_EQ(ups, 0);
    eng::UiSystem::PointerUp(1, {310.f, 300.f});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f, 1.f)) << "the key still held reads again";
    stick->SetExternalDirection({0.f, 1.f});
    EXPECT_EQ(downs, 3) << "and presses again";
    stick->SetExternalDirection({0.f, 0.f});
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));

    // Switched off with a key held: released like a finger.
    stick->SetExternalDirection({1.f, 0.f});
    stick->gameObject().SetActive(false);
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
}
