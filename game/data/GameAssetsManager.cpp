/*
 * Answers lookups in the authored catalogue by scanning its lists from the front, so the first
 * match wins and the authored order matters. Single lookups hand out pointers to the catalogue's
 * own records and templates, while the lists of skins still to be won are copies, filtered against
 * the inventory reached through UserData. Nothing is cached between calls, so a skin earned a
 * moment ago is already gone from the next list.
 */
#include "game/data/GameAssetsManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/Resources.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/player/FootStepPathRenderer.h"

namespace game {
namespace {

// The items that stand for a character model; a model carries its item's name.
constexpr std::array kModelItems{
    ItemID::Skin_Timmy_0,       ItemID::Skin_Timmy_1,       ItemID::Skin_Timmy_2,         ItemID::Skin_Timmy_3,
    ItemID::Skin_Timmy_4,       ItemID::Skin_Timmy_5,       ItemID::Skin_Timmy_6,         ItemID::Skin_Timmy_7,
    ItemID::Skin_Timmy_8,       ItemID::Skin_Timmy_9,       ItemID::Skin_Timmy_10,        ItemID::Skin_BullDog_0,
    ItemID::Skin_Boss_0,        ItemID::Skin_Ba_Beo,        ItemID::Skin_Player_Cat,      ItemID::Skin_Player_Parrot,
    ItemID::Skin_Player_Monkey, ItemID::Skin_Player_Pig,    ItemID::Skin_Player_Chicken,  ItemID::Skin_Player_Chick,
    ItemID::Skin_Player_Duck,   ItemID::Skin_Player_Rabbit, ItemID::EnemyCamera,
};

// The result points into `list`, so pass a vector that outlives it, never a temporary, and drop
// the pointer when that vector changes.
const SkinData* FindSkinData(const std::vector<SkinData>& list, ItemID id) {
    for (const SkinData& s : list)
        if (s.SkinId == id) return &s;
    return nullptr;
}

// Without the player's items (no user data yet) every skin counts as not owned.
std::vector<SkinData> NotOwned(const std::vector<SkinData>& list) {
    const UserData* user = UserData::Instance();
    const ItemManager* items = user ? user->itemManager.Get() : nullptr;
    std::vector<SkinData> out;
    // From a list of None, a skin with amount 1 and a skin with amount 0, only the last is
    // returned.
    for (const SkinData& s : list)
        if (s.SkinId != ItemID::None && (!items || items->Item(s.SkinId) == 0)) out.push_back(s);
    return out;
}

}  // namespace

GameAssetsManager* GameAssetsManager::Instance() {
    // A failed load leaves the reference empty, so the next call tries again instead of
    // remembering the failure.
    if (GameAssetsManager* alive = instance.Get()) return alive;
    GameAssetsManager* loaded = eng::Resources::Load<GameAssetsManager>(kResourcePath);
    instance = eng::Ref<GameAssetsManager>(loaded);
    return loaded;
}

std::string_view GameAssetsManager::SkinName(ItemID skinType) {
    return std::find(kModelItems.begin(), kModelItems.end(), skinType) != kModelItems.end() ? EnumUtil::Name(skinType)
                                                                                              : std::string_view{};
}

eng::GameObject* GameAssetsManager::GetSkin(ItemID skinType) const {
    const std::string_view name = SkinName(skinType);
    // Without this stop, an item that is no character model would match a template whose name is
    // empty.
    if (name.empty()) return nullptr;
    for (const auto& skin : Skins)
        if (eng::GameObject* go = skin.Get(); go && go->name() == name) return go;
    return nullptr;
}

const SkinData* GameAssetsManager::GetPlayerSkinData(ItemID skinId) const {
    return FindSkinData(ActiveSkinPlayer, skinId);
}

const SkinData* GameAssetsManager::GetPlayerPetSkinData(ItemID skinId) const {
    return FindSkinData(ActiveSkinPlayerPet, skinId);
}

}  // namespace game

namespace game {

std::vector<SkinData> GameAssetsManager::GetAvailablePlayerSkin() const { return NotOwned(ActiveSkinPlayer); }

// The pet list's None record is filtered out too, so a random pick from this result is a real pet.
std::vector<SkinData> GameAssetsManager::GetAvailablePetSkin() const { return NotOwned(ActiveSkinPlayerPet); }

}  // namespace game

namespace game {

// An exact match may stand behind the default controller, so the default is only remembered until
// the scan ends. With controllers for None and Skin_Player_Pig, asking for the pig returns the
// second and asking for Skin_Player_Cat returns the first.
eng::GameObject* GameAssetsManager::GetPetController(ItemID id) const {
    const BaseBotAnimation* fallback = nullptr;
    for (const auto& ref : PetControllers) {
        const BaseBotAnimation* controller = ref.Get();
        if (!controller) continue;
        if (controller->skinID == id) return &controller->gameObject();
        if (!fallback && controller->skinID == ItemID::None) fallback = controller;
    }
    return fallback ? &fallback->gameObject() : nullptr;
}

glm::vec4 GameAssetsManager::GetColorRarity(Rarity rarity) const {
    for (const RarityColor& entry : ColorByRarity)
        if (entry.rarity == rarity) return entry.col;
    return glm::vec4(0.f);
}

}  // namespace game
