#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/DataPersistent.h"
#include "game/data/SaveHealth.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SplashScene.h"
#include "game/ui/VersionSource.h"
#include "tests/support/TestWorld.h"

namespace game::test {

// A published version for the update check.
struct PublishedVersion : VersionSource {
    explicit PublishedVersion(int v) : version(v) {}
    [[nodiscard]] int GetVersion() const override { return version; }
    int version;
};

// The real screens over the project's assets: a cold start from the splash (without its 4 s wait),
// the run's managers it brings up, taps on buttons through the interface, and time in frames.
class ScreensFixture : public testing_support::TestWorld {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        TestWorld::SetUp();
        previousFolder = DataPersistent::PersistentDataPath();
        DataPersistent::SetPersistentDataPath(dataDir().string());
        SaveHealth::StartSession();
        eng::Screen::SetSize(720, 1280);
        SplashScene::fastStart = true;
        SplashScene::versionSource = std::make_shared<VersionSource>();
    }
    void TearDown() override {
        SaveHealth::SetNoticeSink(nullptr);
        SplashScene::fastStart = false;
        SplashScene::versionSource = std::make_shared<VersionSource>();
        DataPersistent::SetPersistentDataPath(previousFolder);
        TestWorld::TearDown();
    }

    [[nodiscard]] static std::string SceneNow() { return eng::SceneManager::GetActiveScene().name(); }

    // Steps until the active scene is `name`, at most `frames` frames; whether it got there.
    bool StepUntilScene(const std::string& name, int frames = 600) {
        for (int i = 0; i < frames && SceneNow() != name; ++i) Step();
        return SceneNow() == name;
    }
    // From nothing to the menu, as the executable starts.
    void ColdStartToMenu() {
        eng::SceneManager::LoadScene("SplashScene");
        ASSERT_TRUE(StepUntilScene("MenuScene")) << "still in " << SceneNow();
        Step(90);  // the loading screen fades away
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

    // The object named `name` anywhere in the loaded scenes, or null.
    [[nodiscard]] eng::GameObject* Find(const std::string& name) {
        for (eng::Scene* scene : world().LoadedScenes())
            for (eng::GameObject* root : scene->GetRootGameObjects())
                if (eng::GameObject* found = FindBelow(root->transform(), name)) return found;
        return nullptr;
    }
    // Presses and releases the mouse over the middle of the named button, as a player's tap.
    void Tap(const std::string& name) {
        eng::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name << " is not showing";
        TapOn(*go);
    }
    // The same tap over the middle of `go`, for a button whose name is not unique on screen.
    void TapOn(const eng::GameObject& go) {
        const std::string& name = go.name();
        const auto* rect = go.GetComponent<eng::RectTransform>();
        const auto* canvas = go.GetComponentInParent<eng::Canvas>();
        ASSERT_TRUE(rect && canvas) << name;
        const auto corners = rect->GetCanvasCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f * canvas->scaleFactor();
        eng::Input::SimulateMouseButton(0, true, centre);
        Step();
        eng::Input::SimulateMouseButton(0, false, centre);
        Step();
    }
    void PressBack() {
        eng::Input::SimulateKey(eng::KeyCode::Escape, true);
        Step();
        eng::Input::SimulateKey(eng::KeyCode::Escape, false);
        Step();
    }

private:
    static eng::GameObject* FindBelow(eng::Transform& t, const std::string& name) {
        if (!t.gameObject().activeInHierarchy()) return nullptr;
        if (t.gameObject().name() == name) return &t.gameObject();
        for (int i = 0; i < t.childCount(); ++i)
            if (eng::GameObject* found = FindBelow(t.GetChild(i), name)) return found;
        return nullptr;
    }

    std::string previousFolder;
};

}  // namespace game::test
