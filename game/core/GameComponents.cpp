/*
 * Fills the engine's component registry with the game's types. The public function at the end
 * calls one helper per area, and an entry there ties a type to a string name and, where it has
 * authored fields, to a lambda that pairs field names with member pointers. A derived type can
 * name its base through Base, so the shared fields need not be listed again. Pet task bodies and
 * layer names come after the component entries and go through static functions instead of the
 * registry. Member pointers and make_shared need complete types, which is why so many headers are
 * included here.
 */
#include "game/core/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/BaseAnimation.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/characters/BaseStateMachine.h"
#include "game/characters/MaterialPropertyBlock.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/CustomButton.h"
#include "game/core/DontDestroy.h"
#include "game/core/GameLayers.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/UIOptimize.h"
#include "game/data/BoosterManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/play/LevelPlayComponents.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/NoticeManager.h"
#include "game/data/PrefabDictionary.h"
#include "game/data/SettingManager.h"
#include "game/data/SpriteManager.h"
#include "game/data/TimeSchedule.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileManager.h"
#include "game/enemies/AIConeDetection.h"
#include "game/enemies/DogCanPlayerTaskCoroutine.h"
#include "game/enemies/DogSuaTaskCoroutine.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyCameraDisableTaskCoroutine.h"
#include "game/enemies/EnemyCameraIdleTaskCoroutine.h"
#include "game/enemies/EnemyCameraRotateTaskCoroutine.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/LevelComponents.h"
#include "game/operaking/OperaKingComponents.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/player/CatController.h"
#include "game/player/FollowPlayerPetController.h"
#include "game/player/FootStepPathRenderer.h"
#include "game/player/MonkeyControler.h"
#include "game/player/ParrotController.h"
#include "game/player/PetAttackTaskCoroutine.h"
#include "game/player/PetFollowOtherTaskCoroutine.h"
#include "game/player/PetGotoTaskCoroutine.h"
#include "game/player/PetPickToolTaskCoroutine.h"
#include "game/player/PetSkinPrefab.h"
#include "game/player/GhostEffect.h"
#include "game/player/GhostEffectUpdater.h"
#include "game/player/PlayerController.h"
#include "game/player/ParticleShadow.h"
#include "game/player/PlayerIndicator.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovementBehaviour.h"
#include "game/player/PlayerInventoryBehaviour.h"
#include "game/player/PlayerPetController.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/services/AdsManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/HouseAdOverlay.h"
#include "game/ui/ScreenComponents.h"

namespace game {
namespace {

// The string is the name authored data uses for a type, while the template argument is what the
// compiler checks. A class can therefore be renamed freely as long as its string stays, but a
// changed string breaks the match with the data and still compiles. The same holds for the entries
// in the other helpers.
void RegisterServices(eng::ComponentRegistry& registry) {
    // An entry without a lambda gives a name and a type but no field names, so there is nothing of
    // its own for authored data to fill.
    registry.Register<FirebaseManager>("FirebaseManager");
    registry.Register<AdsManager>("AdsManager");
    registry.Register<FacebookManager>("FacebookManager");
    // The lambda is generic because the builder's type is left to the registry. Field returns
    // something that can be chained, and a member that is not listed is not described to the
    // engine by this entry.
    registry.Register<HouseAdOverlay>("HouseAdOverlay", [](auto& f) {
        f.Field("panel", &HouseAdOverlay::panel)
            .Field("txt_Title", &HouseAdOverlay::txt_Title)
            .Field("txt_Countdown", &HouseAdOverlay::txt_Countdown)
            .Field("btn_Close", &HouseAdOverlay::btn_Close)
            .Field("img_Picture", &HouseAdOverlay::img_Picture);
    });
}

// These entries are the roots that the enemy, pet and player entries further down build on. A
// field added to BaseAnimation or BaseBotAnimation is listed here once and should not be repeated
// in the derived entries.
void RegisterCharacters(eng::ComponentRegistry& registry) {
    registry.Register<BaseAnimation>("BaseAnimation", [](auto& f) {
        f.Field("skinID", &BaseAnimation::skinID)
            .Field("col", &BaseAnimation::col)
            .Field("anim", &BaseAnimation::anim)
            .Field("IsPreview", &BaseAnimation::IsPreview);
    });
    // Base links this entry to BaseAnimation's four fields, and nine more follow, so a bot has
    // thirteen in all. The word template is required because f has a deduced type: without it the
    // compiler would read the angle bracket after Base as a less-than sign.
    registry.Register<BaseBotAnimation>("BaseBotAnimation", [](auto& f) {
        f.template Base<BaseAnimation>()
            .Field("stateMachine", &BaseBotAnimation::stateMachine)
            .Field("Agent", &BaseBotAnimation::Agent)
            .Field("tr_Eye", &BaseBotAnimation::tr_Eye)
            .Field("coneVisual", &BaseBotAnimation::coneVisual)
            .Field("disableFootstep", &BaseBotAnimation::disableFootstep)
            .Field("angleOfView", &BaseBotAnimation::angleOfView)
            .Field("walkSpeed", &BaseBotAnimation::walkSpeed)
            .Field("runSpeed", &BaseBotAnimation::runSpeed)
            .Field("fastRunSpeed", &BaseBotAnimation::fastRunSpeed);
    });
    registry.Register<BaseStateMachine>("BaseStateMachine");
}

void RegisterPlay(eng::ComponentRegistry& registry) {
    // The portrait and landscape offsets are separate fields with their own names, so a camera
    // object carries both pairs, and a change to one pair leaves the other as it was.
    registry.Register<CameraManager>("CameraManager", [](auto& f) {
        f.Field("gameplayCamera", &CameraManager::gameplayCamera)
            .Field("gameplayCameraPivotPos", &CameraManager::gameplayCameraPivotPos)
            .Field("gameplayCameraPivotRot", &CameraManager::gameplayCameraPivotRot)
            .Field("uiOverlayCameraObject", &CameraManager::uiOverlayCameraObject)
            .Field("targetFollowOffset", &CameraManager::targetFollowOffset)
            .Field("targetZoomInOffset", &CameraManager::targetZoomInOffset)
            .Field("targetFollowOffsetLandscape", &CameraManager::targetFollowOffsetLandscape)
            .Field("targetZoomInOffsetLandscape", &CameraManager::targetZoomInOffsetLandscape)
            .Field("camPosDampen", &CameraManager::camPosDampen)
            .Field("camRotDampen", &CameraManager::camRotDampen);
    });
    registry.Register<GameEventsSystem>("GameEventsSystem");
    // The field names repeat the member names by convention alone. The compiler checks that the
    // member on the right exists, but a misspelt string on the left would still build.
    registry.Register<GameManager>("GameManager", [](auto& f) {
        f.Field("pInput", &GameManager::pInput)
            .Field("cacheTimeScale", &GameManager::cacheTimeScale)
            .Field("layerEnemyLoSTrap", &GameManager::layerEnemyLoSTrap)
            .Field("layerEnemyLoSPlayer", &GameManager::layerEnemyLoSPlayer)
            .Field("layerDogLoSPlayer", &GameManager::layerDogLoSPlayer)
            .Field("layerPlayerLoSEnemy", &GameManager::layerPlayerLoSEnemy)
            .Field("layerEnemyViewCone", &GameManager::layerEnemyViewCone)
            .Field("toolLayer", &GameManager::toolLayer)
            .Field("objectiveLayer", &GameManager::objectiveLayer)
            .Field("playerLayer", &GameManager::playerLayer)
            .Field("enemyLayer", &GameManager::enemyLayer);
    });
    // This entry makes no Base call: the two fields that belong to BaseScene are listed by hand,
    // through BaseScene member pointers, ahead of GameScene's own. A new authored field in
    // BaseScene therefore has to be added here as well, unlike one in BaseAnimation, which its
    // derived entries reach through Base.
    registry.Register<GameScene>("GameScene", [](auto& f) {
        f.Field("CameraUI", &BaseScene::CameraUI)
            .Field("sceneName", &BaseScene::sceneName)
            .Field("canG_Controller", &GameScene::canG_Controller)
            .Field("rct_ToolUse", &GameScene::rct_ToolUse)
            .Field("rct_ToolPick", &GameScene::rct_ToolPick)
            .Field("buttonsUseTool", &GameScene::buttonsUseTool)
            .Field("buttonsPickTool", &GameScene::buttonsPickTool)
            .Field("img_HintMove", &GameScene::img_HintMove)
            .Field("btn_Setting", &GameScene::btn_Setting)
            .Field("btn_SkipAnim", &GameScene::btn_SkipAnim)
            .Field("tgl_scope", &GameScene::tgl_scope)
            .Field("tmp_prankCount", &GameScene::tmp_prankCount)
            .Field("tmp_level", &GameScene::tmp_level)
            .Field("rct_cooldown", &GameScene::rct_cooldown)
            .Field("img_cooldown", &GameScene::img_cooldown)
            .Field("btn_toggleUI", &GameScene::btn_toggleUI)
            .Field("btnBooster", &GameScene::btnBooster)
            .Field("can_UI", &GameScene::can_UI)
            .Field("canScaler_UI", &GameScene::canScaler_UI)
            .Field("can_UI_toggle", &GameScene::can_UI_toggle);
    });
}

// The catalogues and the managers of authored data.
void RegisterCatalogues(eng::ComponentRegistry& registry) {
    // A single field is enough to need the lambda, since the name-only form would register the
    // manager without a way to fill its Boosters from authored data.
    registry.Register<BoosterManager>("BoosterManager",
                                      [](auto& f) { f.Field("Boosters", &BoosterManager::Boosters); });
    // Fields are found by name, so a new asset reference needs both the member in the class and a
    // line in this chain. A member added without its line compiles, but this entry does not offer
    // it to authored data.
    registry.Register<GameAssetsManager>("GameAssetsManager", [](auto& f) {
        f.Field("Skins", &GameAssetsManager::Skins)
            .Field("ActiveSkinPlayer", &GameAssetsManager::ActiveSkinPlayer)
            .Field("ActiveSkinPlayerPet", &GameAssetsManager::ActiveSkinPlayerPet)
            .Field("highLightPrankTool", &GameAssetsManager::highLightPrankTool)
            .Field("highLightBush", &GameAssetsManager::highLightBush)
            .Field("highLightPrankObjective", &GameAssetsManager::highLightPrankObjective)
            .Field("highLightVideo", &GameAssetsManager::highLightVideo)
            .Field("anim_EnemyTriggerDefault", &GameAssetsManager::anim_EnemyTriggerDefault)
            .Field("anim_EnemyFixDefault", &GameAssetsManager::anim_EnemyFixDefault)
            .Field("anim_PlayerSetupHigh", &GameAssetsManager::anim_PlayerSetupHigh)
            .Field("anim_PlayerSetupLow", &GameAssetsManager::anim_PlayerSetupLow)
            .Field("anim_PlayerPickHigh", &GameAssetsManager::anim_PlayerPickHigh)
            .Field("anim_PlayerPickLow", &GameAssetsManager::anim_PlayerPickLow)
            .Field("footStep", &GameAssetsManager::footStep)
            .Field("footStepEnemy", &GameAssetsManager::footStepEnemy)
            .Field("EffectTangHinh", &GameAssetsManager::EffectTangHinh)
            .Field("EffectFastMove", &GameAssetsManager::EffectFastMove)
            .Field("EffectFastHand", &GameAssetsManager::EffectFastHand)
            .Field("EffectWin", &GameAssetsManager::EffectWin)
            .Field("PetControllers", &GameAssetsManager::PetControllers)
            .Field("ColorByRarity", &GameAssetsManager::ColorByRarity)
            .Field("mat_ghost", &GameAssetsManager::mat_ghost)
            .Field("LoadingScreenSprite", &GameAssetsManager::LoadingScreenSprite);
    });
    registry.Register<ItemManager>("ItemManager", [](auto& f) { f.Field("defaultItems", &ItemManager::defaultItems); });
}

// The managers of the player's saved data and settings.
void RegisterSaveData(eng::ComponentRegistry& registry) {
    // Managers registered by name alone here, such as this one and SettingManager, can still be
    // placed on authored objects, but they expose no fields there.
    registry.Register<LevelDataManager>("LevelDataManager");
    registry.Register<NoticeManager>("NoticeManager", [](auto& f) { f.Field("coolDown", &NoticeManager::coolDown); });
    registry.Register<PrefabDictionary>("PrefabDictionary", [](auto& f) {
        f.Field("PrefabList", &PrefabDictionary::PrefabList).Field("ItemPrefabList", &PrefabDictionary::ItemPrefabList);
    });
    registry.Register<SettingManager>("SettingManager");
    registry.Register<SpriteManager>("SpriteManager", [](auto& f) {
        f.Field("itemSprites", &SpriteManager::itemSprites)
            .Field("characterEmotionSprites", &SpriteManager::characterEmotionSprites)
            .Field("CardBgRarity", &SpriteManager::CardBgRarity)
            .Field("RandomSkin", &SpriteManager::RandomSkin)
            .Field("itemSpritePath", &SpriteManager::itemSpritePath);
    });
    // Two separate statements on the builder do the same work as one chain, because f is taken by
    // reference and both calls add to the same description.
    registry.Register<TimeSchedule>("TimeSchedule", [](auto& f) {
        f.Field("scheduleDatas", &TimeSchedule::scheduleDatas);
        f.Field("scheduleDatasClock", &TimeSchedule::scheduleDatasClock);
    });
    // The three manager references and the path are authored fields of UserData. The managers they
    // refer to have their own entries, two in this helper and ItemManager in the catalogues.
    registry.Register<UserData>("UserData", [](auto& f) {
        f.Field("itemManager", &UserData::itemManager)
            .Field("levelDataManager", &UserData::levelDataManager)
            .Field("settingManager", &UserData::settingManager)
            .Field("tempPathForAllData", &UserData::tempPathForAllData);
    });
    registry.Register<UserProfileManager>("UserProfileManager");
}

// AIConeDetection stands alone, while the other three types here name BaseBotAnimation as their
// base and so share its fields.
void RegisterEnemies(eng::ComponentRegistry& registry) {
    // The strings copy the member names letter for letter, m_fConeLenght included. Respelling the
    // string without changing the authored data would part the two.
    registry.Register<AIConeDetection>("AIConeDetection", [](auto& f) {
        f.Field("m_bIs2D", &AIConeDetection::m_bIs2D)
            .Field("m_fConeLenght", &AIConeDetection::m_fConeLenght)
            .Field("m_fAngleOfView", &AIConeDetection::m_fAngleOfView)
            .Field("m_vStartDistanceCone", &AIConeDetection::m_vStartDistanceCone)
            .Field("m_matVisibilityCone", &AIConeDetection::m_matVisibilityCone)
            .Field("m_bHasStartDistance", &AIConeDetection::m_bHasStartDistance)
            .Field("m_MaskLayerToIgnore", &AIConeDetection::m_MaskLayerToIgnore)
            .Field("m_bShowCone", &AIConeDetection::m_bShowCone)
            .Field("m_iConeVisibilityPrecision", &AIConeDetection::m_iConeVisibilityPrecision);
    });
    // The fields add up along the Base links: five listed here, nine from BaseBotAnimation and
    // four from BaseAnimation, eighteen in all.
    registry.Register<EnemyCamera>("EnemyCamera", [](auto& f) {
        f.template Base<BaseBotAnimation>()
            .Field("cam", &EnemyCamera::cam)
            .Field("petSkin", &EnemyCamera::petSkin)
            .Field("Tf", &EnemyCamera::Tf)
            .Field("rotateAngle", &EnemyCamera::rotateAngle)
            .Field("rotateSpeed", &EnemyCamera::rotateSpeed);
    });
    // A lambda with Base alone is not the same as no lambda: the type adds no fields, but it stays
    // linked to the thirteen of BaseBotAnimation and BaseAnimation. Dropping the lambda would drop
    // that link.
    registry.Register<EnemyController>("EnemyController", [](auto& f) { f.template Base<BaseBotAnimation>(); });
    registry.Register<EnemyPetController>("EnemyPetController", [](auto& f) { f.template Base<BaseBotAnimation>(); });
}

// The four pet controllers that name PlayerPetController, and PetSkinPrefab, which names
// PlayerSkinPrefab, stand before the entries of their bases. Base takes the C++ type, not the
// registered string, so a base is not looked up by its authored name.
void RegisterPlayer(eng::ComponentRegistry& registry) {
    registry.Register<CatController>("CatController", [](auto& f) { f.template Base<PlayerPetController>(); });
    registry.Register<FollowPlayerPetController>("FollowPlayerPetController",
                                                 [](auto& f) { f.template Base<PlayerPetController>(); });
    registry.Register<FootStepPathRenderer>("FootStepPathRenderer",
                                            [](auto& f) { f.Field("line", &FootStepPathRenderer::line); });
    // The registered string has the same single l as the class name, and authored objects have to
    // use that spelling to match it.
    registry.Register<MonkeyControler>("MonkeyControler", [](auto& f) { f.template Base<PlayerPetController>(); });
    registry.Register<ParrotController>("ParrotController", [](auto& f) { f.template Base<PlayerPetController>(); });
    // One field of its own joins the nine of PlayerSkinPrefab, so a pet skin has ten: the hands,
    // eyes and other shared parts are described in the base's entry and tasks is added here.
    registry.Register<PetSkinPrefab>("PetSkinPrefab", [](auto& f) {
        f.template Base<PlayerSkinPrefab>();
        f.Field("tasks", &PetSkinPrefab::tasks);
    });
    // The player builds on BaseAnimation directly, not on BaseBotAnimation, so it has seven
    // fields, three here and four from the base, and none of the bot fields such as walkSpeed or
    // coneVisual.
    registry.Register<PlayerController>("PlayerController", [](auto& f) {
        f.template Base<BaseAnimation>()
            .Field("playerMovementBehaviour", &PlayerController::playerMovementBehaviour)
            .Field("playerInventoryBehaviour", &PlayerController::playerInventoryBehaviour)
            .Field("movementSmoothingSpeed", &PlayerController::movementSmoothingSpeed);
    });
    registry.Register<PlayerMovementBehaviour>("PlayerMovementBehaviour", [](auto& f) {
        f.Field("playerRigidbody", &PlayerMovementBehaviour::playerRigidbody)
            .Field("movementSpeed", &PlayerMovementBehaviour::movementSpeed)
            .Field("turnSpeed", &PlayerMovementBehaviour::turnSpeed);
    });
    registry.Register<PlayerInventoryBehaviour>("PlayerInventoryBehaviour");
    registry.Register<PlayerInput>("PlayerInput",
                                   [](auto& f) { f.Field("joystickMovement", &PlayerInput::joystickMovement); });
    registry.Register<ParticleShadow>("ParticleShadow", [](auto& f) { f.Field("BakingMesh", &ParticleShadow::BakingMesh); });
    registry.Register<PlayerIndicator>("PlayerIndicator", [](auto& f) { f.Field("rct_line", &PlayerIndicator::rct_line); });
    registry.Register<GhostEffectUpdater>("GhostEffectUpdater",
                                          [](auto& f) { f.Field("cooldown", &GhostEffectUpdater::cooldown); });
    registry.Register<GhostEffect>("GhostEffect", [](auto& f) {
        f.Field("color", &GhostEffect::color)
            .Field("fresnelStrength", &GhostEffect::fresnelStrength)
            .Field("fresnelColorStrength", &GhostEffect::fresnelColorStrength)
            .Field("opacity", &GhostEffect::opacity)
            .Field("fadeOutTime", &GhostEffect::fadeOutTime)
            .Field("mainTextureStrength", &GhostEffect::mainTextureStrength);
    });
    // This is the middle link for the cat, monkey, parrot and follower pets. It adds no field, but
    // without its Base call the route from those four types to BaseBotAnimation would be missing
    // from the registry.
    registry.Register<PlayerPetController>("PlayerPetController", [](auto& f) { f.template Base<BaseBotAnimation>(); });
    registry.Register<PlayerSkinPrefab>("PlayerSkinPrefab", [](auto& f) {
        f.Field("LeftHand", &PlayerSkinPrefab::LeftHand)
            .Field("RightHand", &PlayerSkinPrefab::RightHand)
            .Field("Hips", &PlayerSkinPrefab::Hips)
            .Field("Eyes", &PlayerSkinPrefab::Eyes)
            .Field("HeadKnob", &PlayerSkinPrefab::HeadKnob)
            .Field("anim", &PlayerSkinPrefab::anim)
            .Field("angrySuperParticle", &PlayerSkinPrefab::angrySuperParticle)
            .Field("animationInfos", &PlayerSkinPrefab::animationInfos)
            .Field("BodyParts", &PlayerSkinPrefab::BodyParts);
    });
}

// The runner is registered although CoroutineRunner::Instance adds it from code, and it needs no
// fields because its cached reference is static.
void RegisterCore(eng::ComponentRegistry& registry) {
    registry.Register<CoroutineRunner>("CoroutineRunner");
    // Only the base button's fields are described. The onDown and onUp events are not listed, so
    // handlers for them are attached from code.
    registry.Register<CustomButton>("CustomButton", [](auto& f) { f.template Base<eng::Button>(); });
    registry.Register<DontDestroy>("DontDestroy");
    registry.Register<ObjectPoolManager>("ObjectPoolManager", [](auto& f) {
        f.Field("showUninitiatedPoolWarning", &ObjectPoolManager::showUninitiatedPoolWarning);
    });
    registry.Register<UIOptimize>("UIOptimize", [](auto& f) {
        f.Field("components", &UIOptimize::components).Field("canvas", &UIOptimize::canvas);
    });
}

// The body classes of the pet task types; a type without one runs the base body.
void RegisterPetTaskBodies() {
    // The factory makes a new body on every call, so two tasks of the same type do not share a
    // body object. For example, PetAttack is answered with a fresh PetAttackTaskCoroutine each
    // time. A new body class needs its header included above and a line here that pairs it with
    // its PetTaskType value.
    PetTaskCoroutine::Register(PetTaskType::PetAttack, [] { return std::make_shared<PetAttackTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::PetFollowOther,
                               [] { return std::make_shared<PetFollowOtherTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::PetGoto, [] { return std::make_shared<PetGotoTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::PetPickTool, [] { return std::make_shared<PetPickToolTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::DogSua, [] { return std::make_shared<DogSuaTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::DogCanPlayer, [] { return std::make_shared<DogCanPlayerTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::EnemyCameraDisable,
                               [] { return std::make_shared<EnemyCameraDisableTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::EnemyCameraIdle,
                               [] { return std::make_shared<EnemyCameraIdleTaskCoroutine>(); });
    PetTaskCoroutine::Register(PetTaskType::EnemyCameraRotate,
                               [] { return std::make_shared<EnemyCameraRotateTaskCoroutine>(); });
}

}  // namespace

// This is the one function here with external linkage; the helpers above sit in an unnamed
// namespace and cannot be called from elsewhere. A new helper therefore has no effect until it is
// called from this list.
void RegisterGameComponents(eng::ComponentRegistry& registry) {
    // The screen, level and level play types are registered by functions of their own headers, as
    // are the Opera King types below, so a new component of those areas belongs there and not in
    // this unit.
    RegisterScreenComponents(registry);
    RegisterLevelComponents(registry);
    RegisterLevelPlayComponents(registry);
    RegisterServices(registry);
    RegisterCharacters(registry);
    RegisterPlay(registry);
    RegisterCatalogues(registry);
    RegisterSaveData(registry);
    RegisterEnemies(registry);
    RegisterPlayer(registry);
    RegisterCore(registry);
    RegisterOperaKingComponents(registry);
    MaterialPropertyBlock::RegisterBaseline(registry);
    // This call and the next take no registry. They run again for each App the process starts,
    // passing the same pairs of type and factory, and of number and name, as before.
    RegisterPetTaskBodies();
    GameLayers::NameLayers();
}

}  // namespace game
