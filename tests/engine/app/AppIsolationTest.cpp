/*
 * Checks that engine state belongs to an App and not to the process. A table of probes pairs a
 * change to one piece of state with a check for its fresh value, and both tests run the whole
 * table: change things in one app, confirm that the changes took, then expect another app to see
 * none of them. The static facades act on the current app, so which app is current at each call
 * decides whose state a probe touches. Further engine state is covered by adding a probe to the
 * table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/LiveList.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TempDir;

// One piece of engine state: how to leave it changed in the current App, and whether the current
// App sees it as a fresh App would.
struct Probe {
    // Printed in the failure message, since the loops check all probes from one line.
    std::string name;
    std::function<void()> dirty;
    std::function<bool()> fresh;
};

// Every probe reads and writes only through the facades game code calls.
class AppIsolationTest : public ::testing::Test {
protected:
    // The caller picks the data folder, so two apps can share the assets without sharing saved
    // files.
    std::unique_ptr<eng::App> MakeApp(const TempDir& dataDir) {
        eng::App::Options options;
        options.headless = true;
        options.assetsDir = PRANKSTER_ASSETS_DIR;
        options.dataDir = dataDir.path().string();
        return std::make_unique<eng::App>(options);
    }

    void DirtyAll() {
        for (const Probe& p : probes) p.dirty();
    }
    void ExpectAllFresh(const char* where) {
        for (const Probe& p : probes) EXPECT_TRUE(p.fresh()) << p.name << " leaked into " << where;
    }
    // Guards the tests themselves: a probe whose change had no effect would pass ExpectAllFresh
    // without proving anything.
    void ExpectNoneFresh(const char* where) {
        for (const Probe& p : probes) EXPECT_FALSE(p.fresh()) << p.name << " was not changed in " << where;
    }

    eng::LogCapture log;
    TempDir dirA, dirB;
    // The cache probes tell a cached load from a new one by comparing pointers. While the fixture
    // holds an object its address can't be reused, so a different object can't pass for the same
    // one.
    std::shared_ptr<const eng::AnimationClip> heldClip;
    std::shared_ptr<const eng::AnimatorController> heldController;
    std::shared_ptr<const eng::Sprite> heldSprite;
    eng::Signal<eng::Scene&>::Subscription loadedSubscription;
    // Declared after the held pointers and the subscription, which some of the lambdas reach
    // through this. The fresh checks spell out the values of an untouched app, such as seed 12345
    // and width 720, so a change to one of those defaults has to be repeated here.
    const std::vector<Probe> probes = {
        {"frame clock", [] { eng::App::Current().Tick(0.25f); }, [] { return eng::Time::frameCount() == 0; }},
        {"time scale", [] { eng::Time::SetTimeScale(0.5f); }, [] { return eng::Time::timeScale() == 1.f; }},
        {"random seed", [] { eng::Random::InitState(777u); }, [] { return eng::Random::Seed() == 12345u; }},
        {"screen size", [] { eng::Screen::SetSize(111, 222); }, [] { return eng::Screen::width() == 720; }},
        {"pinned clock", [] { eng::Clock::Set(eng::Clock::TimePoint{}); }, [] { return !eng::Clock::IsFixed(); }},
        {"shader globals", [] { eng::Shader::SetGlobalFloat("Probe", 3.f); },
         [] { return eng::Shader::GetGlobalFloat("Probe") == 0.f; }},
        {"ambient light", [] { eng::Light::SetAmbientColor({1.f, 0.f, 0.f}); },
         [] { return eng::Light::ambientColor().r < 0.5f; }},
        {"held keys",
         [] {
             eng::Input::SimulateKey(eng::KeyCode::Space, true);
             eng::Input::BeginFrame();
         },
         [] { return !eng::Input::GetKey(eng::KeyCode::Space); }},
        {"tweens", [] { (void)eng::Tweens::Value(0.f, 1.f, 10.f, [](float) {}); },
         [] { return eng::Tweens::ActiveCount() == 0; }},
        {"live cameras", [] { eng::World::Current().CreateGameObject("cam").AddComponent<eng::Camera>(); },
         [] { return eng::LiveList<eng::Camera>::All().empty(); }},
        {"physics world", [] { eng::World::Current().CreateGameObject("box").AddComponent<eng::BoxCollider>(); },
         [] { return eng::PhysicsWorld::Existing() == nullptr; }},
        {"scene signals", [this] { loadedSubscription = eng::SceneManager::sceneLoaded().Subscribe([](eng::Scene&) {}); },
         [] { return eng::SceneManager::sceneLoaded().Count() == 0; }},
        {"assets root", [] { eng::Resources::SetAssetsRoot("elsewhere"); },
         [] { return eng::Resources::AssetsRoot() == PRANKSTER_ASSETS_DIR; }},
        {"clip cache", [this] { heldClip = eng::AnimationClip::Load("Anims/Chick/Walk"); },
         [this] { return eng::AnimationClip::Load("Anims/Chick/Walk") != heldClip; }},
        {"controller cache", [this] { heldController = eng::AnimatorController::Load("Anims/Chick/ChickController"); },
         [this] { return eng::AnimatorController::Load("Anims/Chick/ChickController") != heldController; }},
        {"sprite cache", [this] { heldSprite = eng::Sprite::Load("Sprites/Loading/LoadingScreen_House"); },
         [this] { return eng::Sprite::Load("Sprites/Loading/LoadingScreen_House") != heldSprite; }},
        {"preferences", [] { eng::Preferences::Shared().SetInt("probe", 5); },
         [] { return eng::Preferences::Shared().GetInt("probe") == 0; }},
    };
};

TEST_F(AppIsolationTest, TwoAppsAliveAtOnceNeverSeeEachOthersState) {
    auto a = MakeApp(dirA);
    auto b = MakeApp(dirB);
    // Two apps are alive now, so a is selected explicitly before the probes change anything.
    a->MakeCurrent();
    DirtyAll();
    ExpectNoneFresh("the app that changed it");
    b->MakeCurrent();
    // The cache checks load through b here and must get objects other than the ones a loaded.
    ExpectAllFresh("a second live app");
    // A frame of the other app runs in its own state and leaves this one current.
    a->Tick(0.25f);
    EXPECT_EQ(eng::App::CurrentOrNull(), b.get());
    EXPECT_EQ(eng::Time::frameCount(), 0);
    a->MakeCurrent();
    // One frame comes from the frame clock probe in DirtyAll and one from the Tick above.
    EXPECT_EQ(eng::Time::frameCount(), 2);
    EXPECT_EQ(eng::PersistentFolder::Path(), dirA.path());
    // Ending the current app leaves the other one current, with its state intact.
    a.reset();
    EXPECT_EQ(eng::App::CurrentOrNull(), b.get());
    // The checks can run on b a second time because the held pointers still come from a.
    ExpectAllFresh("the app that outlived the other");
}

TEST_F(AppIsolationTest, AnAppAfterAnEndedOneStartsFresh) {
    auto first = MakeApp(dirA);
    // There is no MakeCurrent call: with no other app alive, the new one is expected to be current
    // already.
    DirtyAll();
    ExpectNoneFresh("the app that changed it");
    first.reset();
    // With the only app gone there is none to fall back to, unlike in the test above.
    EXPECT_EQ(eng::App::CurrentOrNull(), nullptr);
    // A fresh data folder: what the first app saved on its way out is persistence, not a leak.
    auto second = MakeApp(dirB);
    ExpectAllFresh("the next app");
}

}  // namespace
