#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameManager.h"
#include "tests/game/play/HubFixture.h"

namespace game::test {

// The HUD's authored pieces on a portrait canvas, a game manager in play, and level objects made
// bare: a prank target is only its id and the tools it needs, a bundle only the tools it gives.
class HudFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        eng::Screen::SetSize(720, 1280);
        canvasObject = &world().CreateGameObject("Canvas");
        auto& canvas = canvasObject->AddComponent<eng::Canvas>();
        canvas.referenceResolution = {720, 1280};
        canvas.matchWidthOrHeight = 0.5f;
        gm = &world().CreateGameObject("GameManager").AddComponent<GameManager>();
        Step();
        gm->SetState(GameManager::GameState::Playing);
    }
    void TearDown() override {
        eng::UiSystem::Reset();
        HubFixture::TearDown();
    }

    // A copy of "HUD/<name>" on the canvas; its component of type T.
    template <typename T>
    T& Piece(const std::string& name) {
        const eng::GameObject* original = eng::Resources::Load("HUD/" + name);
        EXPECT_NE(original, nullptr) << name;
        eng::GameObject& copy = eng::Instantiate(*original, &canvasObject->transform());
        Step();
        T* piece = copy.GetComponentInChildren<T>(true);
        EXPECT_NE(piece, nullptr) << name;
        return *piece;
    }
    eng::Ref<PrankObjective> Prank(ItemID id, std::vector<ItemID> tools) {
        auto& prank = world().CreateGameObject("Prank").AddComponent<PrankObjective>();
        prank.itemID = id;
        for (ItemID tool : tools) prank.toolsRequired.emplace_back(tool, 1);
        return eng::Ref<PrankObjective>(&prank);
    }
    PrankToolBundle& Bundle(std::vector<ItemID> tools) {
        auto& bundle = world().CreateGameObject("Bundle").AddComponent<PrankToolBundle>();
        for (ItemID tool : tools) bundle.Tools.emplace_back(tool, 1);
        return bundle;
    }

    eng::GameObject* canvasObject = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace game::test
