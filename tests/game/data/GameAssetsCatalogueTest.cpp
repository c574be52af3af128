// The authored asset catalogue: every reference in it resolves, the markers, effects, ghost look
// and loading pictures are what the game expects of them, the offered skins carry prices and
// portraits that fit the starting inventory, and a bad entry in a copy of the file is reported
// without taking the rest down.

#include "PlayerDataFixture.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/data/GameAssetsManager.h"
#include "game/data/ItemData.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace game::test {
namespace {

// The path is relative to the assets root and includes the Resources folder, so the same constant
// serves LoadJson and, joined to a root, the plain file streams of the spoiled-copy fixture below.
// That fixture also spells out the folders and the file name as literals, so moving the catalogue
// means changing both places.
constexpr const char* kCatalogueFile = "Resources/Managers/GameAssetsManager.json";

// Takes the first entry with that currency in authored order. An empty result means the skin has
// no such price, which differs from a price of 0; callers that treat both alike add value_or(0).
std::optional<int> FirstPrice(const SkinData& skin, ItemID currency) {
    for (const ItemValue& price : skin.prices)
        if (price.item == currency) return price.value;
    return std::nullopt;
}

// Every {"asset": ...} and every picture path anywhere in the authored tree, with its JSON path.
using PathAndRef = std::pair<std::string, std::string>;

// Walks the tree depth first and extends the path by a key or an array index at each step, so a
// marker ends up under a path such as /root/components/0/fields/highLightBush. Results are
// appended to the two lists, which the caller passes in empty.
void CollectRefs(const nlohmann::json& j, const std::string& path, std::vector<PathAndRef>& assets,
                 std::vector<PathAndRef>& pictures) {
    if (j.is_object()) {
        // Only an object whose single key is "asset" counts as a reference. One with further keys
        // is not recorded itself, but the loop below still visits its children.
        if (j.size() == 1 && j.contains("asset") && j["asset"].is_string())
            assets.emplace_back(path, j["asset"].get<std::string>());
        for (auto it = j.begin(); it != j.end(); ++it) CollectRefs(it.value(), path + "/" + it.key(), assets, pictures);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CollectRefs(j[i], path + "/" + std::to_string(i), assets, pictures);
    } else if (j.is_string() && j.get<std::string>().starts_with("Sprites/")) {
        // The prefix alone marks a string as a picture, whatever key it sits under, so new picture
        // fields are covered without a change here as long as their paths start with Sprites/.
        pictures.emplace_back(path, j.get<std::string>());
    }
}

class GameAssetsCatalogueTest : public PlayerDataFixture {};

TEST_F(GameAssetsCatalogueTest, EveryReferenceOfTheCatalogueResolves) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    // The log is read after Instance() has returned, so errors raised while the catalogue loads
    // are among these entries.
    for (const eng::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, eng::LogLevel::Error) << "loading the catalogue: " << entry.text;

    // The raw JSON is walked rather than the loaded manager, so a reference is checked wherever it
    // sits in the tree and a failure can name its exact path.
    const nlohmann::json* doc = eng::Resources::LoadJson(kCatalogueFile);
    ASSERT_NE(doc, nullptr);
    std::vector<PathAndRef> assets, pictures;
    CollectRefs(*doc, "", assets, pictures);
    // The lower bounds keep the two loops below from passing on empty lists, for instance after a
    // change of layout that CollectRefs no longer recognises.
    EXPECT_GE(assets.size(), 8u) << "markers and effects at least";
    EXPECT_GE(pictures.size(), 20u) << "portraits and loading pictures at least";
    // These are EXPECTs, so one run lists all broken references instead of stopping at the first.
    for (const auto& [path, asset] : assets) EXPECT_NE(eng::Resources::Load(asset), nullptr) << path << ": " << asset;
    for (const auto& [path, picture] : pictures) EXPECT_NE(eng::Sprite::Load(picture), nullptr) << path << ": " << picture;
}

TEST_F(GameAssetsCatalogueTest, MarkersGlowAndPulseAndTheHidingMarkerCanTurnGreen) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // Each field is paired with its own name so that a failure says which marker is wrong. The
    // pointers refer to members of the manager, so nothing is copied.
    const std::pair<const char*, const eng::Ref<eng::GameObject>*> markers[] = {
        {"highLightPrankTool", &assets.highLightPrankTool},
        {"highLightBush", &assets.highLightBush},
        {"highLightPrankObjective", &assets.highLightPrankObjective},
        {"highLightVideo", &assets.highLightVideo}};
    // Equal colours collapse into one element, so the set reaches the number of markers only if
    // all of them differ. The components are stored as a vector because a set needs an ordering,
    // which vectors of floats have.
    std::set<std::vector<float>> colours;
    for (const auto& [name, ref] : markers) {
        const eng::GameObject* marker = ref->Get();
        ASSERT_NE(marker, nullptr) << name;
        const std::vector<eng::MeshRenderer*> renderers = marker->GetComponentsInChildren<eng::MeshRenderer>(true);
        ASSERT_GE(renderers.size(), 3u) << name << ": a ring and an arrow";
        for (eng::MeshRenderer* renderer : renderers) {
            const eng::Material& m = renderer->drawMaterial();
            EXPECT_EQ(m.Number("_IsFlicker"), 1.f) << name << " " << renderer->gameObject().name();
            // The strength is the length of the RGB part, with alpha dropped. A grey of 0.2 in
            // each channel gives about 0.35 and passes, while 0.1 in each gives about 0.17 and
            // fails.
            EXPECT_GT(glm::length(glm::vec3(m.GetColor("_EmissionColor"))), 0.3f) << name << " glows";
        }
        // The first renderer stands for the whole marker, here and in the colour set. The
        // comparison with green is exact and includes alpha, whereas the set ignores alpha, so two
        // markers differing only in transparency count as the same colour.
        const glm::vec4 first = renderers.front()->drawMaterial().color();
        EXPECT_NE(first, glm::vec4(0.f, 1.f, 0.f, 1.f)) << name << ": hiding turns it green, so it must not start so";
        colours.insert({first.r, first.g, first.b});
    }
    EXPECT_EQ(colours.size(), std::size(markers)) << "each marker has its own colour";
}

TEST_F(GameAssetsCatalogueTest, EffectsAreParticleSystemsOfTheirOwnColours) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    struct Case {
        const char* name;
        const eng::Ref<eng::GameObject>* ref;
        bool lastsWhileActive;  // a booster effect stays up for the booster's time
    };
    const Case cases[] = {{"EffectTangHinh", &assets.EffectTangHinh, true},
                          {"EffectFastMove", &assets.EffectFastMove, true},
                          {"EffectFastHand", &assets.EffectFastHand, true},
                          {"EffectWin", &assets.EffectWin, false}};
    std::set<std::vector<float>> colours;
    for (const Case& c : cases) {
        const eng::GameObject* effect = c.ref->Get();
        ASSERT_NE(effect, nullptr) << c.name;
        const std::vector<eng::ParticleSystem*> systems = effect->GetComponentsInChildren<eng::ParticleSystem>(true);
        ASSERT_FALSE(systems.empty()) << c.name;
        for (const eng::ParticleSystem* s : systems) {
            // The comparison works in both directions: a booster effect with one system that stops
            // fails, and so does a win effect with one that loops.
            EXPECT_EQ(s->looping, c.lastsWhileActive) << c.name << " " << s->gameObject().name();
            // The sum accepts a system that emits in a burst, steadily or both; only one with
            // neither fails.
            EXPECT_GT(s->burstCount + s->emissionRate, 0.f) << c.name << " emits something";
            EXPECT_GT(s->startColor.a, 0.f) << c.name << " is visible";
        }
        // As with the markers, the first system represents the effect and alpha is left out. The
        // four effects must therefore differ in the colour of their first system, whatever the
        // others look like.
        const glm::vec4 col = systems.front()->startColor;
        colours.insert({col.r, col.g, col.b});
    }
    EXPECT_EQ(colours.size(), std::size(cases));
    EXPECT_GE(assets.EffectWin->GetComponentsInChildren<eng::ParticleSystem>(true).size(), 3u)
        << "confetti of several colours and fireworks";
}

TEST_F(GameAssetsCatalogueTest, TheGhostIsSeeThroughAndTheLoadingPicturesArePortraits) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // This one is an ASSERT because the next lines dereference the material. Blending and alpha
    // are both checked, since a blended material with full alpha would still look solid.
    ASSERT_TRUE(assets.mat_ghost);
    EXPECT_TRUE(assets.mat_ghost->NeedsBlending());
    EXPECT_LT(assets.mat_ghost->color().a, 0.8f);

    // Three is the minimum here, but the spoiled loading picture case further down expects exactly
    // three good pictures. Adding a fourth to the catalogue passes this test and needs that number
    // raised.
    ASSERT_GE(assets.LoadingScreenSprite.size(), 3u);
    std::set<std::string> names;
    for (const eng::SpriteRef& picture : assets.LoadingScreenSprite) {
        ASSERT_TRUE(picture);
        EXPECT_GT(picture.get()->pixelSize.y, picture.get()->pixelSize.x) << picture.get()->name;
        EXPECT_GE(picture.get()->pixelSize.x, 360.f) << picture.get()->name << " fills a phone screen";
        names.insert(picture.get()->name);
    }
    // Names are collected in a set, so a picture listed twice makes the set smaller than the list
    // and fails.
    EXPECT_EQ(names.size(), assets.LoadingScreenSprite.size());
}

TEST_F(GameAssetsCatalogueTest, OfferedPlayerSkinsArePricedRisingWithTheirNumberAndPortrayed) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // With two entries there is at least one skin behind the free one for the price loop to check.
    ASSERT_GE(assets.ActiveSkinPlayer.size(), 2u);
    // The free skin must be the first entry. It is held by reference because the loop below
    // recognises it by address, so a later entry with the same id would still need a rising price.
    const SkinData& free = assets.ActiveSkinPlayer.front();
    EXPECT_EQ(free.SkinId, ItemID::Skin_Timmy_0);
    EXPECT_EQ(FirstPrice(free, ItemID::Coin).value_or(0), 0);
    // Starting at 0 makes the first paid skin cost more than nothing. After that each price must
    // be strictly above the previous one, so the order of the list matters and equal prices fail.
    int previous = 0, withVideos = 0;
    for (const SkinData& skin : assets.ActiveSkinPlayer) {
        const std::string name(GameAssetsManager::SkinName(skin.SkinId));
        ASSERT_FALSE(name.empty()) << skin.SkinName;
        ASSERT_TRUE(skin.SkinPortrait) << name;
        // The portrait path is tied to the name of the id, not to the display name, so renaming an
        // id means renaming its picture as well.
        EXPECT_EQ(skin.SkinPortrait.get()->name, "Sprites/Items/" + name);
        EXPECT_FALSE(skin.SkinName.empty()) << name;
        if (&skin == &free) continue;
        const std::optional<int> coins = FirstPrice(skin, ItemID::Coin);
        ASSERT_TRUE(coins.has_value()) << name;
        EXPECT_GT(*coins, previous) << name << " costs more than the one before";
        previous = *coins;
        // A video price is optional, but where there is one it must be positive. It comes on top
        // of the coin price, which was already required above.
        if (const std::optional<int> videos = FirstPrice(skin, ItemID::Ads)) {
            EXPECT_GT(*videos, 0) << name;
            ++withVideos;
        }
    }
    EXPECT_GT(withVideos, 0) << "some skins can be unlocked by videos";
    // Subtracting 1 takes out the free skin, so at least one paid skin must have no video price.
    // With five skins, four of them paid, withVideos may be at most 3.
    EXPECT_LT(withVideos, static_cast<int>(assets.ActiveSkinPlayer.size()) - 1) << "and some by coins only";
}

TEST_F(GameAssetsCatalogueTest, EveryCharacterHasAModelAndEveryOfferedPetItsOwnController) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // The guard dog and the security camera are looked up by skin like everyone else.
    for (const ItemID id : {ItemID::Skin_BullDog_0, ItemID::EnemyCamera, ItemID::Skin_Boss_0, ItemID::Skin_Ba_Beo})
        EXPECT_NE(assets.GetSkin(id), nullptr) << GameAssetsManager::SkinName(id);
    // The shop entry and the model are separate lookups, so a skin could be on offer with price
    // and portrait and still have nothing to show in the game.
    for (const SkinData& skin : assets.ActiveSkinPlayer) EXPECT_NE(assets.GetSkin(skin.SkinId), nullptr) << skin.SkinName;

    const struct {
        ItemID pet;
        const char* controller;
    } kinds[] = {{ItemID::Skin_Player_Cat, "CatController"},
                 {ItemID::Skin_Player_Parrot, "ParrotController"},
                 {ItemID::Skin_Player_Monkey, "MonkeyControler"},
                 {ItemID::Skin_Player_Pig, "FollowPlayerPetController"},
                 {ItemID::Skin_Player_Chicken, "FollowPlayerPetController"},
                 {ItemID::Skin_Player_Chick, "FollowPlayerPetController"},
                 {ItemID::Skin_Player_Duck, "FollowPlayerPetController"},
                 {ItemID::Skin_Player_Rabbit, "FollowPlayerPetController"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(GameAssetsManager::SkinName(kind.pet));
        EXPECT_NE(assets.GetPlayerPetSkinData(kind.pet), nullptr) << "offered in the shop";
        EXPECT_NE(assets.GetSkin(kind.pet), nullptr) << "has a model";
        eng::GameObject* controller = assets.GetPetController(kind.pet);
        ASSERT_NE(controller, nullptr);
        const auto* bot = controller->GetComponent<BaseBotAnimation>();
        ASSERT_NE(bot, nullptr);
        // A non-null controller is not enough, because an id without one of its own gets the
        // default. That default carries ItemID::None, as the end of this test shows, so comparing
        // the id tells the two apart.
        EXPECT_EQ(bot->skinID, kind.pet) << "its own controller, not the default";
        // typeid on the dereferenced pointer gives the type of the actual object, so the registry
        // is asked for the derived controller and not for BaseBotAnimation.
        const eng::ComponentType* type = eng::ComponentRegistry::Find(std::type_index(typeid(*bot)));
        ASSERT_NE(type, nullptr);
        // The registered name is compared letter for letter, so the table above has to use the
        // spelling under which each controller is registered.
        EXPECT_EQ(type->name, kind.controller);
    }
    // A pet skin without a controller of its own (and "no pet") get the default one.
    for (const ItemID id : {ItemID::None, ItemID::Skin_Timmy_3}) {
        eng::GameObject* fallback = assets.GetPetController(id);
        ASSERT_NE(fallback, nullptr);
        ASSERT_NE(fallback->GetComponent<BaseBotAnimation>(), nullptr);
        EXPECT_EQ(fallback->GetComponent<BaseBotAnimation>()->skinID, ItemID::None);
    }
}

TEST_F(GameAssetsCatalogueTest, ThePetListStartsWithGoingWithoutAPetThenTheEightPets) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // The position counts as well as the content, since the loop below compares entry by entry.
    const std::pair<ItemID, const char*> expected[] = {
        {ItemID::None, "None"},
        {ItemID::Skin_Player_Cat, "Cat"},
        {ItemID::Skin_Player_Parrot, "Parrot"},
        {ItemID::Skin_Player_Monkey, "Monkey"},
        {ItemID::Skin_Player_Pig, "Pig"},
        {ItemID::Skin_Player_Chicken, "Chicken"},
        {ItemID::Skin_Player_Chick, "Chick"},
        {ItemID::Skin_Player_Duck, "Duck"},
        {ItemID::Skin_Player_Rabbit, "Rabbit"}};
    // The size is asserted first because the loop indexes the pet list up to the length of this
    // table.
    ASSERT_EQ(assets.ActiveSkinPlayerPet.size(), std::size(expected));
    const SkinData& none = assets.ActiveSkinPlayerPet.front();
    EXPECT_FALSE(none.SkinPortrait) << "going without a pet shows no icon";
    EXPECT_TRUE(none.prices.empty()) << "and costs nothing";
    // Addresses are compared, so the lookup has to return the list entry itself and not a copy or
    // a null pointer.
    EXPECT_EQ(assets.GetPlayerPetSkinData(ItemID::None), &none) << "the pet tab selects it for a player without a pet";
    EXPECT_EQ(ItemData{}.usingPlayerPet, ItemID::None);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SkinData& pet = assets.ActiveSkinPlayerPet[i];
        EXPECT_EQ(pet.SkinId, expected[i].first) << i;
        EXPECT_EQ(pet.SkinName, expected[i].second) << i;
        // The entry for no pet has neither icon nor price, as checked above, so only the display
        // name and id apply to it.
        if (i == 0) continue;
        ASSERT_TRUE(pet.SkinPortrait) << pet.SkinName;
        EXPECT_EQ(pet.SkinPortrait.get()->name, "Sprites/Items/" + std::string(GameAssetsManager::SkinName(pet.SkinId)));
        EXPECT_GT(FirstPrice(pet, ItemID::Coin).value_or(0), 0) << pet.SkinName;
    }
}

// The shop and the skin progress against a player who starts with the authored inventory.
class StartingInventoryTest : public GameAssetsCatalogueTest {
protected:
    // The base fixture comes first because the world is used here. Only the starting items are
    // copied from the authored manager, onto a fresh component, so the tests change their own
    // inventory and not the loaded asset. Load() comes last because it fills the inventory from
    // defaultItems.
    void SetUp() override {
        GameAssetsCatalogueTest::SetUp();
        const ItemManager* authored = eng::Resources::Load<ItemManager>("Managers/UserData");
        ASSERT_NE(authored, nullptr);
        eng::GameObject& object = world().CreateGameObject("user data");
        items = &object.AddComponent<ItemManager>();
        items->defaultItems = authored->defaultItems;
        object.AddComponent<UserData>().itemManager = eng::Ref<ItemManager>(items);
        items->Load();
    }

    // Keeps the order and any duplicates of the list, which the tests rely on when they look at
    // the first id or count how often one occurs.
    [[nodiscard]] static std::vector<ItemID> Ids(const std::vector<SkinData>& skins) {
        std::vector<ItemID> ids;
        for (const SkinData& s : skins) ids.push_back(s.SkinId);
        return ids;
    }

    ItemManager* items = nullptr;
};

TEST_F(StartingInventoryTest, TheWornSkinIsOwnedAndTheSkinBeingEarnedIsOnOffer) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    // A default record holds what a new player wears and is earning. Comparing it with the
    // authored files catches a change to one side that the other did not follow.
    const ItemData defaults{};
    EXPECT_GT(items->Item(defaults.usingSkin), 0) << "the skin worn from the start is owned";
    EXPECT_NE(assets.GetPlayerSkinData(defaults.usingSkin), nullptr);

    const std::vector<ItemID> available = Ids(assets.GetAvailablePlayerSkin());
    // Exactly one skin is missing from the offer, the worn one. A second skin among the starting
    // items would have to be reflected in this number.
    EXPECT_EQ(available.size(), assets.ActiveSkinPlayer.size() - 1);
    EXPECT_EQ(std::count(available.begin(), available.end(), defaults.usingSkin), 0);
    EXPECT_EQ(items->ProgressionSkinId(), defaults.progressionSkinId);
    EXPECT_EQ(std::count(available.begin(), available.end(), defaults.progressionSkinId), 1)
        << "the first skin to earn is one the shop offers";
    // The starting coins buy nothing yet: the first purchase is earned by playing.
    for (const SkinData& skin : assets.ActiveSkinPlayer) {
        // Skins that are free or have no coin price are skipped. The comparison is strict, so a
        // skin costing exactly the starting coins would fail.
        if (const auto coins = FirstPrice(skin, ItemID::Coin); coins && *coins > 0) {
            EXPECT_GT(*coins, items->Item(ItemID::Coin)) << skin.SkinName;
        }
    }
}

TEST_F(StartingInventoryTest, GoingWithoutAPetIsNeverOfferedAsAPetToGet) {
    ASSERT_NE(GameAssetsManager::Instance(), nullptr);
    const GameAssetsManager& assets = *GameAssetsManager::Instance();
    std::vector<ItemID> available = Ids(assets.GetAvailablePetSkin());
    EXPECT_EQ(available.size(), assets.ActiveSkinPlayerPet.size() - 1);
    EXPECT_EQ(std::count(available.begin(), available.end(), ItemID::None), 0);
    EXPECT_EQ(available.front(), ItemID::Skin_Player_Cat);

    items->SetItem(ItemID::Skin_Player_Cat, 1);
    available = Ids(assets.GetAvailablePetSkin());
    EXPECT_EQ(std::count(available.begin(), available.end(), ItemID::Skin_Player_Cat), 0);
    // None is left out on purpose: it never becomes owned, so the empty result must come from the
    // offer excluding it and not from the inventory.
    for (const SkinData& pet : assets.ActiveSkinPlayerPet)
        if (pet.SkinId != ItemID::None) items->SetItem(pet.SkinId, 1);
    EXPECT_TRUE(assets.GetAvailablePetSkin().empty()) << "owning every pet leaves only None, which is not offered";
}

// A copy of the real catalogue with one entry spoiled, read from an assets folder of the test's own
// whose other resources are the project's.
struct Spoiled {
    const char* what;
    // Receives the fields object of the first component on the catalogue's root and edits it in
    // place before the copy is written.
    std::function<void(nlohmann::json& fields)> spoil;
    // Text that the error log must contain, either the path to the bad entry or the name that
    // could not be found.
    const char* logged;
    std::function<void(const GameAssetsManager&)> check;
};

class SpoiledCatalogueTest : public PlayerDataFixture, public testing::WithParamInterface<Spoiled> {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        namespace fs = std::filesystem;
        // The old root is kept before anything else, as it is the source of all links below and
        // has to be put back in TearDown.
        previousRoot = eng::Resources::AssetsRoot();
        const fs::path root = dataDir() / "assets";
        // Resources and Managers are made as real folders, because one file inside them differs
        // from the project's. Everything around that file can be linked whole.
        fs::create_directories(root / "Resources" / "Managers");
        for (const auto& entry : fs::directory_iterator(previousRoot)) {
            if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(previousRoot / "Resources")) {
            if (entry.path().filename() != "Managers")
                fs::create_directory_symlink(entry.path(), root / "Resources" / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(previousRoot / "Resources" / "Managers")) {
            // The catalogue itself must not be linked. Writing through such a link would overwrite
            // the project's own file with the spoiled copy.
            if (entry.path().filename() != "GameAssetsManager.json")
                fs::create_symlink(entry.path(), root / "Resources" / "Managers" / entry.path().filename());
        }
        std::ifstream in(previousRoot / kCatalogueFile);
        nlohmann::json doc = nlohmann::json::parse(in);
        GetParam().spoil(doc["root"]["components"][0]["fields"]);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the root is switched and anything reads it.
        std::ofstream(root / kCatalogueFile) << doc.dump(1);
        eng::Resources::SetAssetsRoot(root);
    }
    void TearDown() override {
        // The root is shared by the whole process, so without this the tests that follow would
        // read from this test's folder.
        eng::Resources::SetAssetsRoot(previousRoot);
        PlayerDataFixture::TearDown();
    }

    std::filesystem::path previousRoot;
};

TEST_P(SpoiledCatalogueTest, TheBadEntryIsLoggedWithFileAndEntryAndLooksUpAsNone) {
    // This is the first use of the manager in the test, after SetUp has moved the root, so it is
    // the spoiled copy that gets loaded.
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    ASSERT_NE(assets, nullptr) << "the rest of the catalogue still loads";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "GameAssetsManager.json")) << GetParam().what;
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, GetParam().logged)) << GetParam().what;
    GetParam().check(*assets);
    EXPECT_NE(assets->highLightPrankTool.Get(), nullptr) << "untouched fields are unharmed";
}

// The indexes follow the authored order: pet entry 3 is the monkey, after None, cat and parrot,
// and player entry 2 is Skin_Timmy_2. Reordering the catalogue means changing these cases. Tests
// are named by number because the descriptions contain spaces, which GoogleTest does not accept in
// names.
INSTANTIATE_TEST_SUITE_P(
    Entries, SpoiledCatalogueTest,
    testing::Values(
        Spoiled{"a pet price that is not a number",
                [](nlohmann::json& f) { f["ActiveSkinPlayerPet"][3]["prices"][0]["value"] = "lots"; },
                "ActiveSkinPlayerPet: [3]: .prices: [0]: .value",
                [](const GameAssetsManager& a) {
                    // One bad price takes out the whole pet entry, while the list of player skins
                    // is unaffected.
                    EXPECT_EQ(a.GetPlayerPetSkinData(ItemID::Skin_Player_Monkey), nullptr);
                    EXPECT_NE(a.GetPlayerSkinData(ItemID::Skin_Timmy_1), nullptr);
                }},
        Spoiled{"a portrait that does not exist",
                [](nlohmann::json& f) { f["ActiveSkinPlayer"][2]["SkinPortrait"] = "Sprites/Items/NoSuchTimmy"; },
                "NoSuchTimmy",
                [](const GameAssetsManager& a) { EXPECT_EQ(a.GetPlayerSkinData(ItemID::Skin_Timmy_2), nullptr); }},
        Spoiled{"a marker prefab that does not exist",
                [](nlohmann::json& f) { f["highLightBush"] = {{"asset", "Misc/NoSuchMarker"}}; }, "highLightBush",
                [](const GameAssetsManager& a) { EXPECT_EQ(a.highLightBush.Get(), nullptr); }},
        Spoiled{"a loading picture that does not exist",
                [](nlohmann::json& f) { f["LoadingScreenSprite"].push_back("Sprites/Loading/NoSuchScreen"); },
                "NoSuchScreen",
                [](const GameAssetsManager& a) {
                    // The bad picture was appended as a fourth, and it is dropped rather than kept
                    // as an empty slot, which the loop below confirms.
                    EXPECT_EQ(a.LoadingScreenSprite.size(), 3u) << "the good pictures stay";
                    for (const auto& picture : a.LoadingScreenSprite) EXPECT_TRUE(picture);
                    EXPECT_NE(a.EffectWin.Get(), nullptr);
                }}),
    [](const testing::TestParamInfo<Spoiled>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace game::test
