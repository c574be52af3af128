#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/data/ItemID.h"
#include "game/data/Rarity.h"
#include "game/player/SkinData.h"

namespace game {

class BaseBotAnimation;
class FootStepPathRenderer;

// The colour a rarity is shown in.
struct RarityColor {
    Rarity rarity = Rarity::None;
    glm::vec4 col{0.f};
    static void Describe(eng::FieldBuilder<RarityColor, RarityColor>& f) {
        f.Field("rarity", &RarityColor::rarity).Field("col", &RarityColor::col);
    }
};

// The catalogue of character models, offered skins, fallback animation clips, highlight markers,
// booster and win effects and loading pictures, authored in
// assets/Resources/Managers/GameAssetsManager.json and loaded on first use. Read-only: what the
// player owns lives with the item manager. The markers and effects are prefab templates; callers
// spawn copies of them from the object pool and never touch the templates themselves.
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

    // Pets: the controller template for a pet skin, else the default one (skin None); none when
    // neither is authored.
    [[nodiscard]] eng::GameObject* GetPetController(ItemID id) const;
    // The colour of the first entry for `rarity`, fully transparent black when there is none.
    [[nodiscard]] glm::vec4 GetColorRarity(Rarity rarity) const;

    std::vector<eng::Ref<eng::GameObject>> Skins;
    // Shop order. The first coin entry of `prices` is the coin price, the first ads entry the
    // number of rewarded videos; the pet list opens with the None record (going without a pet).
    std::vector<SkinData> ActiveSkinPlayer;
    std::vector<SkinData> ActiveSkinPlayerPet;

    // Markers over tool bundles and hiding bushes; the other two are authored for later use.
    eng::Ref<eng::GameObject> highLightPrankTool;
    eng::Ref<eng::GameObject> highLightBush;
    eng::Ref<eng::GameObject> highLightPrankObjective;
    eng::Ref<eng::GameObject> highLightVideo;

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
    // Booster effects (invisibility, fast move, fast hands) and the win celebration: particle
    // systems under one root each.
    eng::Ref<eng::GameObject> EffectTangHinh;
    eng::Ref<eng::GameObject> EffectFastMove;
    eng::Ref<eng::GameObject> EffectFastHand;
    eng::Ref<eng::GameObject> EffectWin;

    std::vector<eng::Ref<BaseBotAnimation>> PetControllers;
    std::vector<RarityColor> ColorByRarity;
    // A see-through look for characters; authored, not yet worn by anything.
    eng::MaterialPtr mat_ghost;
    // Backgrounds of the splash and loading screens, one picked at random each time.
    std::vector<eng::SpriteRef> LoadingScreenSprite;

private:
    static inline eng::Ref<GameAssetsManager> instance{};
};

}  // namespace game
