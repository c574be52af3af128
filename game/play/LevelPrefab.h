#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDataInstance.h"
#include "game/data/ItemID.h"
#include "game/enemies/EnemyTask.h"
#include "game/play/LevelInfo.h"
#include "game/play/Orient.h"

namespace game {

class EnemyCamera;
class EnemyController;
class EnemyPetController;
class FootStepPathRenderer;
class Item;
class PlayerController;
class PlayerPetController;
class PrankObjective;
class PrankToolBundle;

// The root of one authored house (written by tools/housegen from assets/levels): every item, prank
// target, tool bundle, security camera, the enemy, the player, the optional guard dog, the camera
// bounds and the baked nav mesh. Init switches the house into one level as its LevelInfo says and,
// outside the menu's preview, hands the chosen objects to the game manager and the camera. The
// house also runs the level's tutorial: a queue of items the player is led to by a footstep path,
// and a queue of messages.
//
// Authored ids that name no item of the house (routine or tutorial steps) are logged with the
// house's name and skipped; the level still builds.
class LevelPrefab : public eng::Component {
public:
    static constexpr glm::vec4 kDefaultCameraBG{1.f, 0.8f, 0.4f, 1.f};
    // Where the camera's pivot sits from the point it looks at. The bounds are pivot positions: the
    // floor box the camera may look at, moved by this offset.
    static constexpr glm::vec3 kCameraFollowOffset{0.f, 17.f, -12.f};

    // The last record with fromLevel <= level, or none.
    [[nodiscard]] const LevelInfo* GetLevelInfo(int level) const;
    // Sets the house up for a level; `info` none is logged and builds nothing.
    void Init(const LevelInfo* info, bool isPreview);

    // The tutorial, driven by the level creator's reactions to the hub.
    void InitTutorial();
    bool ShowTutMessage();
    bool ShowTutFootStep();
    void HideTutFootStep();
    void TryEndTutorial();
    [[nodiscard]] ItemID CurTutItem() const { return curTutItem; }
    [[nodiscard]] const std::string& CurTutMessage() const { return curTutMessage; }
    [[nodiscard]] bool IsTutEnd() const { return isTutEnd; }

    // A pooled copy of the pet controller for skin `iD`, a child of the house at world `pos`.
    PlayerPetController* SpawnPet(ItemID iD, const glm::vec3& pos);
    [[nodiscard]] Item* GetItem(ItemID itemID) const;
    // The first bundle, used or not, offering a tool with that id.
    [[nodiscard]] Item* GetBundleItem(ItemID toolID) const;
    [[nodiscard]] const std::vector<eng::Ref<Item>>& activeRoutineItems() const { return _activeRoutineItems; }
    void SetActiveRoutineItems(std::vector<eng::Ref<Item>> items) { _activeRoutineItems = std::move(items); }
    [[nodiscard]] bool IsPreview() const { return isPreview; }
    [[nodiscard]] const LevelInfo* CurrentLevelInfo() const { return levelInfo; }
    // The enemy's task list built by the last Init.
    [[nodiscard]] const std::vector<std::shared_ptr<EnemyTask>>& EnemyTasks() const { return enemyTasks; }
    // The nav mesh the house names, loaded once; none (logged) when the file is missing or bad.
    [[nodiscard]] std::shared_ptr<const eng::NavMeshData> NavData();

    void Start() override;
    void OnDestroy() override;

    int fromLevel = 0;
    std::vector<LevelInfo> levelInfos;
    glm::vec4 col_cameraBG = kDefaultCameraBG;
    // Path of the baked .navmesh file under the assets' Resources folder.
    std::string navMeshData;
    eng::Ref<EnemyController> enemyController;
    eng::Ref<PlayerController> playerController;
    glm::vec3 ViewFullMapPosition{0.f};
    glm::vec3 BoundBottomLeft{0.f}, BoundUpperRight{0.f};
    glm::vec3 BoundBottomLeftLandscape{0.f}, BoundUpperRightLandscape{0.f};
    glm::vec3 BoundBottomLeftPreview{0.f}, BoundUpperRightPreview{0.f};
    // The search points of the enemy's rage search.
    std::vector<eng::Ref<eng::Transform>> seekPlayerPaths;
    eng::Ref<EnemyPetController> dogController;
    std::vector<eng::Ref<eng::Transform>> dogWalkPath;
    std::vector<eng::Ref<eng::Transform>> dogRunPath;
    eng::Ref<eng::Transform> petPos;
    std::vector<eng::Ref<Item>> allItems;
    std::vector<eng::Ref<PrankObjective>> allPrankObjectives;
    std::vector<eng::Ref<PrankToolBundle>> allPrankToolBundle;
    std::vector<eng::Ref<EnemyCamera>> enemyCameras;
    // The level being played, set by whoever builds the house before Init (0: none yet). Currency
    // traps join the level from 1 up.
    int playingLevel = 0;

    // Built by Init.
    std::vector<eng::Ref<PrankObjective>> allPrankObjectivesCopy;
    std::vector<eng::Ref<PrankObjective>> allPrankObjectivesAfterOthers;
    std::vector<eng::Ref<PrankToolBundle>> allPrankToolBundleCopy;
    // The pet Init spawned for this play, if any.
    eng::Ref<PlayerPetController> pet;

private:
    void SetupNavMesh();
    void ChooseRoutineItems();
    void ChoosePrankObjectives();
    [[nodiscard]] std::vector<ItemID> NeededTools() const;
    void ChooseBundles();
    void SwitchItems();
    void SetupEnemy();
    void SetupCameras();
    void SetupDog();
    void SetupPlay();
    [[nodiscard]] PlayerPetController* ChoosePet();
    [[nodiscard]] std::vector<eng::Ref<PrankObjective>> ListedPranks() const;
    void RunPreview();
    [[nodiscard]] Item* FindItem(ItemID id, const char* list) const;
    [[nodiscard]] bool IsRoutineItem(const Item* item) const;

    void OnToggleAdsAndUI(bool activated);
    void OnDeviceOrientChange(Orient orient);

    const LevelInfo* levelInfo = nullptr;
    bool isPreview = false;
    std::vector<eng::Ref<Item>> _activeRoutineItems;
    std::vector<std::shared_ptr<EnemyTask>> enemyTasks;
    std::shared_ptr<const eng::NavMeshData> navData;
    bool navDataLoaded = false;
    eng::NavMeshDataInstance m_NavMeshInstance;
    eng::Ref<FootStepPathRenderer> footStep;
    std::vector<ItemID> tutItems;
    std::vector<std::string> tutMessage;
    bool hasTutorial = false;
    ItemID curTutItem = ItemID::None;
    std::string curTutMessage;
    bool isTutEnd = false;
};

}  // namespace game
