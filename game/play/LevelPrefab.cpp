/*
 * Turns a house template into the set-up for one level, either for play or for the menu's preview.
 * Init runs the set-up in a fixed order: the record picks routine items and prank targets, the
 * targets decide which tool bundles matter, and those choices decide which items are shown and
 * what the characters receive. Play then connects the house to the game manager, camera and prank
 * list, while a preview starts the state machines itself. Tutorial steps are taken from the front
 * of two lists until both are empty, which ends the tutorial once.
 */
#include "game/play/LevelPrefab.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/UserData.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SeekPlayerTask.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/Item.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/MarketingMode.h"
#include "game/player/FootStepPathRenderer.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPetController.h"
#include "game/ui/hud/UI_PlayerState.h"
#include "game/ui/hud/UI_PrankList.h"

namespace game {
namespace {

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <typename T>
bool ContainsRef(const std::vector<eng::Ref<T>>& list, const Item* item) {
    // Compares by address, so a list of targets or bundles can be searched for a plain Item. A
    // null item would match an empty reference; callers pass a real item or check first.
    return std::any_of(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.Get() == item; });
}

void SetItemActive(Item& item, bool active) { item.gameObject().SetActive(active); }

}  // namespace

const LevelInfo* LevelPrefab::GetLevelInfo(int level) const {
    const LevelInfo* found = nullptr;
    // The last fitting record wins, so records must ascend by fromLevel: with records from 1 and
    // 6, level 4 uses the first, level 6 the second and level 0 none.
    for (const LevelInfo& info : levelInfos)
        if (info.fromLevel <= level) found = &info;
    return found;
}

void LevelPrefab::Init(const LevelInfo* info, bool preview) {
    if (!info) {
        eng::Log::Error("{}: no level record to set the house up with", gameObject().name());
        return;
    }
    isPreview = preview;
    // Only the pointer is kept, so the record must outlive its use by this house.
    levelInfo = info;
    SetupNavMesh();
    // The next four steps depend on each other. Bundles are chosen by the tools the chosen targets
    // need, and SwitchItems reads all three choices, so moving it earlier would switch items by
    // the previous lists.
    ChooseRoutineItems();
    ChoosePrankObjectives();
    ChooseBundles();
    SwitchItems();
    SetupEnemy();
    SetupCameras();
    if (!isPreview)
        if (PlayerController* player = playerController.Get()) player->Init(allPrankToolBundleCopy);
    SetupDog();
    if (isPreview)
        RunPreview();
    else
        SetupPlay();
}

std::shared_ptr<const eng::NavMeshData> LevelPrefab::NavData() {
    // Loading is tried once. The flag is set even when the path is empty or the load fails, so
    // later calls return the same null without touching the file again.
    if (!navDataLoaded && !navMeshData.empty())
        navData = eng::NavMeshData::LoadFile(eng::Resources::AssetsRoot() / "Resources" / navMeshData);
    navDataLoaded = true;
    return navData;
}

// The house's data replaces whatever the world held, so one house at a time is walkable.
void LevelPrefab::SetupNavMesh() {
    const auto data = NavData();
    // Returning here leaves the mesh already in the world untouched; it is removed only when there
    // is new data to replace it.
    if (!data) {
        eng::Log::Error("Navmesh Data Cannot Null!");
        return;
    }
    eng::NavMesh::RemoveAllNavMeshData();
    m_NavMeshInstance = eng::NavMesh::AddNavMeshData(data);
}

Item* LevelPrefab::FindItem(ItemID id, const char* list) const {
    if (Item* item = GetItem(id)) return item;
    eng::Log::Warning("{}: {} names {}, which is no item of the house; skipped", gameObject().name(), list,
                      EnumUtil::Name(id));
    return nullptr;
}

void LevelPrefab::ChooseRoutineItems() {
    _activeRoutineItems.clear();
    // An id the house lacks is skipped with a warning. The record's order is kept because
    // SetupEnemy joins the items' tasks in this order, and an id listed twice adds its tasks
    // twice.
    for (ItemID id : levelInfo->routineItems)
        if (Item* item = FindItem(id, "routineItems")) _activeRoutineItems.emplace_back(item);
    for (const eng::Ref<Item>& item : _activeRoutineItems) SetItemActive(*item.Get(), true);
}

void LevelPrefab::ChoosePrankObjectives() {
    allPrankObjectivesCopy.clear();
    for (const eng::Ref<PrankObjective>& ref : allPrankObjectives) {
        PrankObjective* target = ref.Get();
        if (!target) continue;
        // A currency trap takes part even when the record does not list it, provided playingLevel
        // is not 0. Being unlisted, it then scores the default 30 points.
        if (Contains(levelInfo->prankObjectives, target->itemID) || (playingLevel != 0 && target->IsCurrencyTrap())) {
            target->PrankPoint = levelInfo->GetPrankScore(target->itemID);
            allPrankObjectivesCopy.push_back(ref);
        }
    }
    // Collects the targets that an active target sets off afterwards, one link deep. SwitchItems
    // uses this list to avoid switching such a target off merely because the record does not list
    // it.
    allPrankObjectivesAfterOthers.clear();
    for (const eng::Ref<PrankObjective>& target : allPrankObjectivesCopy)
        for (const auto& task : target->afterTriggerTasks)
            if (auto* next = task ? dynamic_cast<PrankObjective*>(task->TargetObjective.Get()) : nullptr)
                allPrankObjectivesAfterOthers.emplace_back(next);
}

std::vector<ItemID> LevelPrefab::NeededTools() const {
    // The same tool may appear several times; that does not matter, as the list is only searched.
    std::vector<ItemID> needed;
    for (const eng::Ref<PrankObjective>& target : allPrankObjectivesCopy)
        for (const ToolInfo& tool : target->toolsRequired) needed.push_back(tool.itemID);
    return needed;
}

// In play the bundles lose the tools nobody needs (for good: the copy is this play's); the preview
// only picks the bundles that would stay, so stepping between levels keeps every tool.
void LevelPrefab::ChooseBundles() {
    const std::vector<ItemID> needed = NeededTools();
    const auto isNeeded = [&needed](const ToolInfo& t) { return Contains(needed, t.itemID); };
    allPrankToolBundleCopy.clear();
    for (const eng::Ref<PrankToolBundle>& ref : allPrankToolBundle) {
        PrankToolBundle* bundle = ref.Get();
        if (!bundle) continue;
        // With only tool A needed, a bundle of A and B keeps just A in play, and a bundle of B
        // alone is emptied and then left out below. A preview leaves both tool lists as they are
        // and still picks only the first bundle.
        if (!isPreview) std::erase_if(bundle->Tools, [&](const ToolInfo& t) { return !isNeeded(t); });
        if (std::any_of(bundle->Tools.begin(), bundle->Tools.end(), isNeeded)) allPrankToolBundleCopy.push_back(ref);
    }
}

bool LevelPrefab::IsRoutineItem(const Item* item) const { return ContainsRef(_activeRoutineItems, item); }

void LevelPrefab::SwitchItems() {
    for (const eng::Ref<Item>& ref : allItems) {
        Item* item = ref.Get();
        if (!item) continue;
        item->Reset();
        // Chosen bundles and targets are shown and set up. The branch below hides an item only if
        // it is not marked isActive, is no routine item and does not follow another target; an
        // item that fails this test keeps the state it had.
        if (ContainsRef(allPrankToolBundleCopy, item) || ContainsRef(allPrankObjectivesCopy, item)) {
            SetItemActive(*item, true);
            item->Setup();
        } else if (!item->isActive && !IsRoutineItem(item) && !ContainsRef(allPrankObjectivesAfterOthers, item)) {
            SetItemActive(*item, false);
        }
        // Decoration is checked last, so a listed item is shown even if the branch above has just
        // hidden it.
        if (Contains(levelInfo->decorItems, item->itemID)) SetItemActive(*item, true);
    }
}

void LevelPrefab::SetupEnemy() {
    // The list is rebuilt from scratch; otherwise stepping a preview through levels would pile up
    // the tasks of earlier ones.
    enemyTasks.clear();
    for (const eng::Ref<Item>& item : _activeRoutineItems)
        enemyTasks.insert(enemyTasks.end(), item->enemyTasks.begin(), item->enemyTasks.end());
    EnemyController* enemy = enemyController.Get();
    if (!enemy) return;
    // The rage search runs between the house's seek points, kept across searches of one level.
    if (!enemy->seekPlayerTask) enemy->seekPlayerTask = std::make_shared<SeekPlayerTask>();
    // The paths are assigned on every set-up, even when the task object already exists.
    enemy->seekPlayerTask->paths = seekPlayerPaths;
    enemy->Init(enemyTasks, isPreview);
}

void LevelPrefab::SetupCameras() {
    // Cameras are matched by address. The record passed to Init may belong to the catalogue's
    // template and name the template's cameras, so the same record is looked up again in this
    // house's own list by its fromLevel.
    const LevelInfo* own = GetLevelInfo(levelInfo->fromLevel);
    // A record naming no camera switches nothing on; the author hears which one.
    for (size_t i = 0; own && i < own->cameraStates.size(); ++i)
        if (!own->cameraStates[i].camera)
            eng::Log::Warning("Level {}: camera record {} names no security camera: no camera is switched on for it",
                              own->fromLevel, i);
    for (const eng::Ref<EnemyCamera>& ref : enemyCameras) {
        EnemyCamera* camera = ref.Get();
        if (!camera) continue;
        // Cleared before the choice is made, so a camera used for the previous level but not for
        // this one is not started by RunPreview.
        camera->IsInit = false;
        const CameraState* state = own ? own->GetCameraState(camera) : nullptr;
        camera->gameObject().SetActive(state != nullptr);
        if (state) camera->Init(state->states, isPreview);
    }
}

void LevelPrefab::SetupDog() {
    EnemyPetController* dog = dogController.Get();
    if (!dog) return;
    // An empty dogStates list means a level without the dog, so it is hidden and not initialised.
    // RunPreview repeats this test before starting it.
    const bool used = !levelInfo->dogStates.empty();
    dog->gameObject().SetActive(used);
    if (used) dog->Init(levelInfo->dogStates, dogWalkPath, dogRunPath, isPreview);
}

void LevelPrefab::RunPreview() {
    if (EnemyController* enemy = enemyController.Get()) enemy->RunStateMachine();
    if (EnemyPetController* dog = dogController.Get(); dog && !levelInfo->dogStates.empty()) dog->RunStateMachine();
    for (const eng::Ref<EnemyCamera>& camera : enemyCameras)
        if (camera && camera->IsInit) camera->RunStateMachine();
}

void LevelPrefab::SetupPlay() {
    // The pet is chosen first because the game manager's Setup receives it; it may be null.
    pet = eng::Ref<PlayerPetController>(ChoosePet());
    PlayerController* player = playerController.Get();
    EnemyController* enemy = enemyController.Get();
    if (GameManager* manager = GameManager::Instance())
        manager->Setup(allPrankObjectivesCopy, enemy, player, dogController.Get(), pet.Get(), enemyCameras);
    if (CameraManager* camera = CameraManager::Instance()) {
        // The callbacks hold references rather than raw pointers or this, so if a character is
        // gone the camera gets a null transform for the player or the zero point for the enemy.
        eng::Ref<PlayerController> playerRef = playerController;
        eng::Ref<EnemyController> enemyRef = enemyController;
        camera->SetupManager(
            BoundBottomLeft, BoundUpperRight, ViewFullMapPosition,
            [playerRef] { return playerRef ? playerRef->GetT() : nullptr; },
            [enemyRef] { return enemyRef ? enemyRef->GetTargetPos() : glm::vec3(0.f); }, col_cameraBG);
    }
    // The list leaves out targets that are inactive in the hierarchy, so it can only be built
    // after SwitchItems. The game manager gets the full set of active targets, so the two counts
    // can differ.
    if (UI_PrankList* list = UI_PrankList::Instance()) list->SetData(ListedPranks());
}

// The pranks the HUD lists: the active ones, leaving out currency traps and the ones a video pays for.
std::vector<eng::Ref<PrankObjective>> LevelPrefab::ListedPranks() const {
    std::vector<eng::Ref<PrankObjective>> listed;
    for (const eng::Ref<PrankObjective>& prank : allPrankObjectivesCopy) {
        if (!prank || !prank->gameObject().activeInHierarchy() || prank->IsCurrencyTrap()) continue;
        const auto& tools = prank->toolsRequired;
        // A prank that requires no tools passes this test and is listed.
        if (std::none_of(tools.begin(), tools.end(), [](const ToolInfo& t) { return t.itemID == ItemID::Tool_VideoReward; }))
            listed.push_back(prank);
    }
    return listed;
}

// A level whose number is 3 more than a multiple of 5 lends a pet the player does not own yet;
// other levels bring the player's own pet, if he has one in use.
PlayerPetController* LevelPrefab::ChoosePet() {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    const std::vector<SkinData> notOwned = assets ? assets->GetAvailablePetSkin() : std::vector<SkinData>{};
    // The test uses the record's fromLevel, not the level being played: a record from 8 lends a
    // pet on each level it covers, so level 9 gets one too if no later record starts there.
    if (levelInfo->fromLevel % 5 == 3 && !notOwned.empty()) {
        const ItemID id = notOwned[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(notOwned.size())))].SkinId;
        // A lent pet appears at petPos if the house has one, else at a randomly picked active
        // bundle. With neither there is no pet at all; the player's own is not used instead.
        if (eng::Transform* at = petPos.Get()) return SpawnPet(id, at->position());
        if (allPrankToolBundleCopy.empty()) return nullptr;
        const auto pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(allPrankToolBundleCopy.size())));
        return SpawnPet(id, allPrankToolBundleCopy[pick]->transform().position());
    }
    const UserData* user = UserData::Instance();
    const ItemManager* items = user ? user->itemManager.Get() : nullptr;
    const ItemID own = items && items->itemData ? items->itemData->usingPlayerPet : ItemID::None;
    const PlayerController* player = playerController.Get();
    // No pet in use, no user data or no player in the house all end without a pet.
    if (own == ItemID::None || !player) return nullptr;
    return SpawnPet(own, player->GetBehindPos());
}

void LevelPrefab::InitTutorial() {
    // Needs the record stored by Init. Leaving hasTutorial unset here keeps a level without
    // tutorial content from ever announcing a tutorial's end.
    if (levelInfo->tutMessages.empty() && levelInfo->tutItems.empty()) return;
    hasTutorial = true;
    // The lists are copied because the steps erase entries as they go, while the record must stay
    // whole for the next play.
    tutItems = levelInfo->tutItems;
    tutMessage = levelInfo->tutMessages;
}

// The player's talk bubble says it; the log keeps it for windowless runs.
bool LevelPrefab::ShowTutMessage() {
    if (tutMessage.empty()) return false;
    curTutMessage = tutMessage.front();
    tutMessage.erase(tutMessage.begin());
    eng::Log::Info("Tutorial: {}", curTutMessage);
    if (UI_PlayerState* bubble = UI_PlayerState::Instance()) bubble->Talk(curTutMessage);
    // The last message ends the tutorial only if no path items are left; otherwise hiding the last
    // path does it.
    if (tutMessage.empty()) TryEndTutorial();
    return true;
}

bool LevelPrefab::ShowTutFootStep() {
    if (tutItems.empty()) return false;
    // The path renderer is made on the first step and reused for later ones; TryEndTutorial
    // destroys it.
    if (!footStep) {
        const GameAssetsManager* assets = GameAssetsManager::Instance();
        if (const FootStepPathRenderer* original = assets ? assets->footStep.Get() : nullptr) {
            FootStepPathRenderer& copy = eng::Instantiate(*original, &transform());
            copy.transform().SetLocalPosition(glm::vec3(0.f));
            copy.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
            footStep = eng::Ref<FootStepPathRenderer>(&copy);
        }
    }
    curTutItem = tutItems.front();
    // The step is used up before the item is looked up. If the house lacks the item, a warning is
    // logged, no new path is set and the method still returns true.
    tutItems.erase(tutItems.begin());
    const Item* item = FindItem(curTutItem, "tutItems");
    const PlayerController* player = playerController.Get();
    if (FootStepPathRenderer* path = footStep.Get(); path && item && player) path->SetData(player->GetT(), item->GetT());
    return true;
}

void LevelPrefab::HideTutFootStep() {
    if (FootStepPathRenderer* path = footStep.Get()) path->Stop();
    // ShowTutFootStep does not check for the end itself, so taking the last item does not destroy
    // the path it has just drawn; the check waits until the path is hidden here or a last message
    // is shown.
    TryEndTutorial();
}

void LevelPrefab::TryEndTutorial() {
    if (isTutEnd || !hasTutorial || !tutItems.empty() || !tutMessage.empty()) return;
    // Set before the event goes out, so a listener that hides the path or shows a message cannot
    // make the end fire a second time.
    isTutEnd = true;
    if (FootStepPathRenderer* path = footStep.Get()) eng::Destroy(path->gameObject());
    footStep.Reset();
    curTutItem = ItemID::None;
    GameEventsSystem::OnEndTutorial.Invoke();
}

PlayerPetController* LevelPrefab::SpawnPet(ItemID iD, const glm::vec3& pos) {
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* original = assets ? assets->GetPetController(iD) : nullptr;
    if (!original) {
        eng::Log::Warning("{}: no pet controller for {}", gameObject().name(), EnumUtil::Name(iD));
        return nullptr;
    }
    // Without a pool in the scene the pet is a plain copy that dies with the house.
    eng::GameObject* copy = ObjectPoolManager::Spawn(original);
    if (!copy) copy = &eng::Instantiate(*original);
    copy->transform().SetParent(&transform());
    // Sets the world position after parenting, so the pet stands at pos wherever the house itself
    // is placed.
    copy->transform().SetPosition(pos);
    auto* controller = copy->GetComponent<PlayerPetController>();
    if (controller) controller->skinID = iD;
    // Null when the copy has no PlayerPetController; the copied object still stays under the
    // house.
    return controller;
}

Item* LevelPrefab::GetItem(ItemID itemID) const {
    // If several items share an id, the first in allItems is returned.
    for (const eng::Ref<Item>& item : allItems)
        if (item && item->itemID == itemID) return item.Get();
    return nullptr;
}

Item* LevelPrefab::GetBundleItem(ItemID toolID) const {
    // Searches every bundle of the house, not just the chosen ones. In play ChooseBundles has
    // already removed unneeded tools, so after Init such a tool finds no bundle.
    for (const eng::Ref<PrankToolBundle>& bundle : allPrankToolBundle)
        if (bundle && std::any_of(bundle->Tools.begin(), bundle->Tools.end(),
                                  [toolID](const ToolInfo& t) { return t.itemID == toolID; }))
            return bundle.Get();
    return nullptr;
}

void LevelPrefab::Start() {
    GameEventsSystem::OnToggleAdsAndUI.AddListener(this, &LevelPrefab::OnToggleAdsAndUI);
    GameEventsSystem::OnDeviceOrientChange.AddListener(this, &LevelPrefab::OnDeviceOrientChange);
    // Both handlers are called once by hand so that the house takes on the current marketing mode
    // and orientation without waiting for the next change.
    OnToggleAdsAndUI(MarketingMode::MarketingOn());
    OnDeviceOrientChange(GameEventsSystem::currentOrient);
}

void LevelPrefab::OnDestroy() {
    GameEventsSystem::OnToggleAdsAndUI.RemoveListener(this, &LevelPrefab::OnToggleAdsAndUI);
    GameEventsSystem::OnDeviceOrientChange.RemoveListener(this, &LevelPrefab::OnDeviceOrientChange);
    // Clears all navigation data rather than this house's instance alone, in line with
    // SetupNavMesh, which keeps one house walkable at a time.
    eng::NavMesh::RemoveAllNavMeshData();
}

void LevelPrefab::OnToggleAdsAndUI(bool activated) {
    if (FootStepPathRenderer* path = footStep.Get())
        if (eng::Component* line = path->line.Get()) line->SetEnabled(!activated);
}

void LevelPrefab::OnDeviceOrientChange(Orient orient) {
    CameraManager* camera = CameraManager::Instance();
    if (!camera) return;
    // SetupPlay always gives the camera manager the non-landscape bounds; this switch brings in
    // the landscape pair and restores the others when the device turns back.
    if (orient == Orient::Landscape)
        camera->SetupBoundCamera(BoundBottomLeftLandscape, BoundUpperRightLandscape);
    else
        camera->SetupBoundCamera(BoundBottomLeft, BoundUpperRight);
}

}  // namespace game
