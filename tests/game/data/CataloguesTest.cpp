// The read-only catalogues: the authored boosters and pictures, their lookups when nothing
// matches, and a catalogue file with a bad entry.

#include "PlayerDataFixture.h"
#include "engine/assets/Resources.h"
#include "game/core/EnumUtil.h"
#include "game/data/BoosterManager.h"
#include "game/data/ItemIDNames.h"
#include "game/data/PrefabDictionary.h"
#include "game/data/SpriteManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace game::test {
namespace {

// One pixel of four bytes is the smallest picture that fits 1x1; the tests tell pictures apart by
// name alone.
std::shared_ptr<const eng::Sprite> Picture(const std::string& name) {
    return eng::Sprite::FromPixels(name, 1, 1, {255, 255, 255, 255});
}

class CataloguesTest : public PlayerDataFixture {};

TEST_F(CataloguesTest, TheFourBoostersAreOfferedWithTheirCards) {
    struct Expected {
        ItemID id;
        const char* name;
        Rarity rarity;
        bool isVideo;
    };
    const Expected expected[] = {{ItemID::FastMove, "Fast Move", Rarity::Common, false},
                                 {ItemID::FastHand, "Fast Hand", Rarity::Uncommon, false},
                                 {ItemID::InvisibleMan, "Invisible Man", Rarity::Epic, true},
                                 {ItemID::Haste, "Haste", Rarity::Rare, false}};
    const std::vector<BoosterItemInfo> active = BoosterManager::GetActiveBoosters();
    // A wrong count stops the test here, because the loop below indexes the expected table by the
    // active list's size.
    ASSERT_EQ(active.size(), std::size(expected));
    for (std::size_t i = 0; i < active.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(active[i].itemId, e.id) << i;
        EXPECT_EQ(active[i].itemName, e.name) << i;
        EXPECT_EQ(active[i].rarity, e.rarity) << i;
        EXPECT_EQ(active[i].isVideo, e.isVideo) << i;
        EXPECT_GE(active[i].Amount, 1) << i;
        EXPECT_EQ(active[i].Price > 0, !e.isVideo) << "a coin booster has a price, a video booster none";
        // Looking a booster up by id must give the same record as the active list, so the two
        // routes cannot disagree.
        EXPECT_EQ(BoosterManager::GetBoosterInfo(e.id), active[i]);
    }
    // An id that is no booster yields a default record instead of an error, so callers must
    // recognise the default.
    EXPECT_EQ(BoosterManager::GetBoosterInfo(ItemID::Coin), BoosterItemInfo{});
}

// The two getters report "none" differently: the id getter returns an empty optional, the record
// getter an empty list. Callers of the former must test for a value before using it.
TEST_F(CataloguesTest, WithNoActiveBoosterTheIdsAreNoneNotAnEmptyList) {
    auto& boosters = world().CreateGameObject("boosters").AddComponent<BoosterManager>();
    // The leading false marks the entry inactive, so the list has an entry yet nothing to offer.
    boosters.Boosters = {{false, Rarity::Common, "Fast Move", ItemID::FastMove, 1, 200, false}};
    EXPECT_FALSE(boosters.GetActiveBoosterIds().has_value());
    EXPECT_TRUE(boosters.GetActiveBooster().empty());
    boosters.Boosters.push_back({true, Rarity::Rare, "Haste", ItemID::Haste, 1, 500, false});
    // FastMove is still in the list but inactive, so of the two entries only Haste is returned.
    EXPECT_EQ(boosters.GetActiveBoosterIds(), std::vector<ItemID>{ItemID::Haste});
}

TEST_F(CataloguesTest, EveryItemAScreenShowsHasAPictureAndEveryCharacterItsMoods) {
    const SpriteManager* sprites = SpriteManager::Instance();
    ASSERT_NE(sprites, nullptr);
    // Walking the enum's own members means that an item added to ItemID without a picture fails
    // here, unless it is excluded below.
    for (const auto& [name, id] : EnumMembers(ItemID{})) {
        // None stands for nothing, and the ads bonus amount is never shown.
        if (id == ItemID::None || id == ItemID::HighAdsBonus) continue;
        EXPECT_NE(sprites->GetSprite(id, 0), nullptr) << name;
    }
    // Four characters by four moods make sixteen lookups, each of which must find a picture.
    for (ItemID skin : {ItemID::Skin_Timmy_0, ItemID::Skin_Timmy_10, ItemID::Skin_Boss_0, ItemID::Skin_Ba_Beo}) {
        for (AnimationClipName mood : {AnimationClipName::Idle, AnimationClipName::Happy, AnimationClipName::Angry,
                                       AnimationClipName::Fear})
            EXPECT_NE(sprites->GetSprite(skin, mood), nullptr) << EnumUtil::Name(skin) << " " << ClipStateName(mood);
    }
    EXPECT_EQ(sprites->GetSprite(ItemID::Skin_Boss_0, AnimationClipName::Walk), nullptr) << "no such mood";
    EXPECT_EQ(sprites->GetSprite(ItemID::Coin, AnimationClipName::Angry), nullptr) << "not a character";
    for (Rarity rarity : {Rarity::None, Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic}) {
        const eng::Sprite* background = SpriteManager::GetCardBg(rarity);
        ASSERT_NE(background, nullptr) << EnumUtil::Name(rarity);
        // The background's name is built from the rarity's name, so Epic expects
        // "Sprites/CardBg/Epic". Renaming a rarity or a picture alone breaks the match.
        EXPECT_EQ(background->name, "Sprites/CardBg/" + std::string(EnumUtil::Name(rarity)));
    }
    // The cast makes a value outside the rarities tested above; the lookup must return null for
    // it.
    EXPECT_EQ(SpriteManager::GetCardBg(static_cast<Rarity>(9)), nullptr);
}

// Index 0 is the entry's main picture and higher indexes go to the extra list shifted by one, so
// index 2 reads extra element 1, "chest". With two extras, index 3 is past the end and gives null,
// as does a negative index.
TEST_F(CataloguesTest, ExtraPicturesAreAskedForFromIndexOne) {
    auto& sprites = world().CreateGameObject("sprites").AddComponent<SpriteManager>();
    // Coin is listed twice on purpose: the first entry answers, and the second is not used even
    // for an index the first lacks.
    sprites.itemSprites = {{ItemID::Coin, {Picture("coin")}, {{Picture("pile")}, {Picture("chest")}}},
                           {ItemID::Coin, {Picture("second coin entry")}, {}}};
    EXPECT_EQ(sprites.GetSprite(ItemID::Coin, 0)->name, "coin");
    EXPECT_EQ(sprites.GetSprite(ItemID::Coin, 1)->name, "pile");
    EXPECT_EQ(sprites.GetSprite(ItemID::Coin, 2)->name, "chest");
    EXPECT_EQ(sprites.GetSprite(ItemID::Coin, 3), nullptr);
    EXPECT_EQ(sprites.GetSprite(ItemID::Coin, -1), nullptr);
    EXPECT_EQ(sprites.GetSprite(ItemID::Gem, 0), nullptr);
}

TEST_F(CataloguesTest, ThePrefabDictionaryAnswersNoneWithoutAnEntry) {
    // The dictionary itself must exist, so the null results below come from absent entries and not
    // from an absent dictionary.
    EXPECT_NE(PrefabDictionary::Instance(), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(PrefabId::Fireworks), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(ItemID::Coin), nullptr);
}

// A catalogue folder of the test's own, with one bad booster entry.
class BrokenCatalogueTest : public PlayerDataFixture {
protected:
    // The base runs first because dataDir() belongs to it. The old assets root is saved before
    // being replaced, since the root is static and would otherwise carry over into later tests.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        previousRoot = eng::Resources::AssetsRoot();
        root = dataDir() / "assets";
        std::filesystem::create_directories(root / "Resources" / "Managers");
        eng::Resources::SetAssetsRoot(root);
    }
    // Undoes SetUp in reverse: the assets root goes back before the base fixture is torn down.
    void TearDown() override {
        eng::Resources::SetAssetsRoot(previousRoot);
        PlayerDataFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next lookup. The folder must already exist, because a file stream does not create one.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Resources" / "Managers" / (name + ".json")) << text;
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

TEST_F(BrokenCatalogueTest, AMalformedEntryIsLoggedWithItsFileAndEntryAndLooksUpAsNone) {
    // The file has to be written before the first lookup, which loads it. Entry 0 is complete;
    // entry 1 has text where Amount needs a number.
    Write("BoosterManager", R"({"root": {"name": "BoosterManager", "components": [{"type": "BoosterManager",
        "fields": {"Boosters": [{"Active": true, "itemId": 3000, "Amount": 1, "Price": 200},
                                {"Active": true, "itemId": 3001, "Amount": "many"}]}}]}})");
    // The failed entry is dropped whole: its valid id and Active flag do not leave a half-filled
    // record behind.
    EXPECT_EQ(BoosterManager::GetBoosterInfo(ItemID::FastHand), BoosterItemInfo{});
    EXPECT_EQ(BoosterManager::GetBoosterInfo(ItemID::FastMove).Price, 200) << "the good entry stays";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BoosterManager.json"));
    // Entries are counted from zero, so the second booster is reported as [1], followed by the
    // field that failed.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[1]: .Amount"));
}

TEST_F(BrokenCatalogueTest, ThePrefabDictionaryGivesTheFirstEntryOfAnIdAndNoneWithout) {
    // SetUp made only the Managers folder, so the prefabs need theirs created first.
    std::filesystem::create_directories(root / "Resources" / "Misc");
    std::ofstream(root / "Resources" / "Misc" / "Spark.json") << R"({"root": {"name": "Spark"}})";
    std::ofstream(root / "Resources" / "Misc" / "Halo.json") << R"({"root": {"name": "Halo"}})";
    // Prefab ids and item ids are kept in separate lists. Id 0 appears twice, with Spark before
    // Halo, so a lookup of Fireworks must give Spark; id 13 and item 2 each have a single entry,
    // Halo.
    Write("PrefabDictionary", R"({"root": {"name": "PrefabDictionary", "components": [{"type": "PrefabDictionary",
        "fields": {"PrefabList": [{"id": 0, "obj": {"asset": "Misc/Spark"}}, {"id": 0, "obj": {"asset": "Misc/Halo"}},
                                  {"id": 13, "obj": {"asset": "Misc/Halo"}}],
                   "ItemPrefabList": [{"id": 2, "obj": {"asset": "Misc/Halo"}}]}}]}})");
    ASSERT_NE(PrefabDictionary::Get(PrefabId::Fireworks), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(PrefabId::Fireworks)->name(), "Spark");
    ASSERT_NE(PrefabDictionary::Get(PrefabId::ItemDropEffectHalo), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(PrefabId::ItemDropEffectHalo)->name(), "Halo");
    // A dictionary that holds other entries must still answer null for an id it lacks.
    EXPECT_EQ(PrefabDictionary::Get(PrefabId::SkillHp), nullptr);
    ASSERT_NE(PrefabDictionary::Get(ItemID::Coin), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(ItemID::Coin)->name(), "Halo");
    EXPECT_EQ(PrefabDictionary::Get(ItemID::Gem), nullptr);
}

// The Managers folder is empty here, so no instance can be loaded. The static lookups must cope
// with that and return a default record, an empty list or null.
TEST_F(BrokenCatalogueTest, AMissingCatalogueLooksUpAsNone) {
    EXPECT_EQ(BoosterManager::Instance(), nullptr);
    EXPECT_EQ(BoosterManager::GetBoosterInfo(ItemID::FastMove), BoosterItemInfo{});
    EXPECT_TRUE(BoosterManager::GetActiveBoosters().empty());
    EXPECT_EQ(SpriteManager::GetCardBg(Rarity::Epic), nullptr);
    EXPECT_EQ(PrefabDictionary::Get(PrefabId::Fireworks), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "BoosterManager.json"));
}

TEST_F(BrokenCatalogueTest, APictureThatIsMissingIsLoggedAndItsLookupGivesNone) {
    Write("SpriteManager", R"({"root": {"name": "SpriteManager", "components": [{"type": "SpriteManager",
        "fields": {"itemSprites": [{"ID": 2, "sprite": "Sprites/Items/NoSuchCoin"}]}}]}})");
    // Accepts either outcome, no manager at all or a manager without the picture, because both
    // leave the caller with no sprite.
    EXPECT_EQ(SpriteManager::Instance() ? SpriteManager::Instance()->GetSprite(ItemID::Coin, 0) : nullptr, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SpriteManager.json"));
    // The log has to name the missing picture as well as the catalogue that refers to it.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NoSuchCoin"));
}

}  // namespace
}  // namespace game::test
