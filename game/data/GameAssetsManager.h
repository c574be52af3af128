#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ItemID.h"
#include "game/player/SkinData.h"

namespace game {

class FootStepPathRenderer;

// The catalogue of character models, offered skins, fallback animation clips and shared effects,
// authored in assets/Resources/Managers/GameAssetsManager.json and loaded on first use. Read-only:
// what the player owns lives with the item manager.
class GameAssetsManager : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Managers/GameAssetsManager";

    // Loads the catalogue the first time; none (with the loader's error) when it cannot be read.
    [[nodiscard]] static GameAssetsManager* Instance();

    // Skins.
    // The model template whose object name is the name of `skinType`, or none.
    [[nodiscard]] eng::GameObject* GetSkin(ItemID skinType) const;
    [[nodiscard]] const SkinData* GetPlayerSkinData(ItemID skinId) const;
    [[nodiscard]] const SkinData* GetPlayerPetSkinData(ItemID skinId) const;
    // The offered skins, in shop order, that are real items and that the player owns none of.
    [[nodiscard]] std::vector<SkinData> GetAvailablePlayerSkin() const;
    [[nodiscard]] std::vector<SkinData> GetAvailablePetSkin() const;
    // The name models of that item are authored under ("Skin_Timmy_0"); empty for an item that is
    // not a character model.
    [[nodiscard]] static std::string_view SkinName(ItemID skinType);

    std::vector<eng::Ref<eng::GameObject>> Skins;
    std::vector<SkinData> ActiveSkinPlayer;
    std::vector<SkinData> ActiveSkinPlayerPet;

    // Fallback clips of the canned animation starts.
    eng::ClipPtr anim_EnemyTriggerDefault;
    eng::ClipPtr anim_EnemyFixDefault;
    eng::ClipPtr anim_PlayerSetupHigh;
    eng::ClipPtr anim_PlayerSetupLow;
    eng::ClipPtr anim_PlayerPickHigh;
    eng::ClipPtr anim_PlayerPickLow;

    // Footprint trails: the tutorial's and the AI characters'.
    eng::Ref<FootStepPathRenderer> footStep;
    eng::Ref<FootStepPathRenderer> footStepEnemy;

private:
    static inline eng::Ref<GameAssetsManager> instance{};
};

}  // namespace game
