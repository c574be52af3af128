/*
 * Keeps the enemy's badge current in two ways. Task events change the face, the particles and the
 * task picture, while Update reads the anger score and moves the marker line every frame. Awake
 * caches the line's parent, without which the marker is not placed, and Init subscribes to the
 * task event and the button; OnDestroy drops the task subscription. The enemy is looked up through
 * GameManager at each use, so no pointer to him is kept between calls.
 */
#include "game/ui/UI_EnemyState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/SpriteManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTask.h"
#include "game/play/CameraManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/Popup.h"
#include "game/ui/hud/ItemCell.h"
#include "game/ui/hud/MarkerLine.h"

namespace game {
namespace {
EnemyController* Enemy() {
    const GameManager* game = GameManager::Instance();
    return game ? game->eController.Get() : nullptr;
}

// Gives null when there is no enemy or no sprite manager; the pose picks the picture within the
// enemy's current skin.
const eng::Sprite* Face(AnimationClipName pose) {
    const EnemyController* enemy = Enemy();
    const SpriteManager* sprites = SpriteManager::Instance();
    return enemy && sprites ? sprites->GetSprite(enemy->skinID, pose) : nullptr;
}
}  // namespace

void UI_EnemyState::Awake() {
    Singleton::Awake();
    // The task picture stays hidden until a task with a sprite arrives.
    if (eng::Image* task = imgTask.Get()) task->gameObject().SetActive(false);
    eng::RectTransform* line = rct_Line.Get();
    eng::Transform* parent = line ? line->transform().parent() : nullptr;
    // The marker is projected and clamped in this rectangle's space, so it is found once here
    // rather than on every frame.
    if (parent) rct_parent = eng::Ref<eng::RectTransform>(parent->gameObject().GetComponent<eng::RectTransform>());
}

void UI_EnemyState::OnDestroy() {
    GameEventsSystem::OnEnemyTaskChange.RemoveListener(this, &UI_EnemyState::OnEnemyTaskChange);
    Singleton::OnDestroy();
}

void UI_EnemyState::Init() {
    if (eng::Image* face = iconEnemy.Get()) face->SetSprite(ItemCell::Borrow(Face(AnimationClipName::Idle)));
    // Removing first keeps a single subscription when Init runs again; otherwise one task change
    // would be handled twice.
    GameEventsSystem::OnEnemyTaskChange.RemoveListener(this, &UI_EnemyState::OnEnemyTaskChange);
    GameEventsSystem::OnEnemyTaskChange.AddListener(this, &UI_EnemyState::OnEnemyTaskChange);
    CustomButton* button = customButton.Get();
    if (!button) return;
    // Cleared for the same reason, but this drops every listener on the button, including those
    // added elsewhere.
    button->onDown.RemoveAllListeners();
    button->onUp.RemoveAllListeners();
    button->onDown.AddListener([this] { OnZoomEnemy(true); });
    button->onUp.AddListener([this] { OnZoomEnemy(false); });
}

void UI_EnemyState::OnZoomEnemy(bool isZoom) {
    const GameManager* game = GameManager::Instance();
    // Outside play both press and release are ignored, before even the click sound.
    if (!game || game->state() != GameManager::GameState::Playing) return;
    Popup::PlaySound("BtnClick");
    CameraManager* camera = CameraManager::Instance();
    if (!camera) return;
    // A release ends here, so the hover event below goes out for presses only. It is raised even
    // when there is no enemy to follow.
    if (!isZoom) return camera->SetZoom(false, false, false);
    GameEventsSystem::OnHoverIcon.Invoke();
    if (EnemyController* enemy = Enemy()) camera->FollowTarget(&enemy->transform());
}

void UI_EnemyState::OnEnemyTaskChange(EnemyTask* task) {
    eng::Image* image = imgTask.Get();
    // A null task means he has none: the calm face returns and the task picture is hidden.
    if (!task) {
        SetAngryLook(false);
        if (image) image->gameObject().SetActive(false);
        return;
    }
    const SpriteManager* sprites = SpriteManager::Instance();
    const eng::Sprite* sprite = sprites ? sprites->GetSprite(task->itemID, 0) : nullptr;
    if (image) {
        image->SetSprite(ItemCell::Borrow(sprite));
        // The picture is shown only when a sprite was found, so an item without one hides the
        // previous task's picture too.
        image->gameObject().SetActive(sprite != nullptr);
    }
    // The hunt is recognised by the task's item id; any other task brings the calm face back.
    SetAngryLook(task->itemID == ItemID::SeekPlayer);
}

void UI_EnemyState::SetAngryLook(bool angry) {
    if (eng::ParticleSystem* particles = angryPaticle.Get()) angry ? particles->Play() : particles->Stop();
    // The face is fetched again on each change, so it follows the skin id the enemy has at that
    // moment.
    if (eng::Image* face = iconEnemy.Get())
        face->SetSprite(ItemCell::Borrow(Face(angry ? AnimationClipName::Angry : AnimationClipName::Idle)));
}

void UI_EnemyState::Update() {
    const GameManager* game = GameManager::Instance();
    // A score at half of startAngryScore fills 0.5 of the bar; anything past the threshold is held
    // at 1.
    if (eng::Image* bar = angryBar.Get(); bar && game)
        bar->fillAmount = std::min(1.f, static_cast<float>(game->angryScore()) / GameManager::startAngryScore);
    if (const EnemyController* enemy = Enemy()) PlaceMarker(*enemy);
}

void UI_EnemyState::PlaceMarker(const EnemyController& enemy) {
    const CameraManager* cameras = CameraManager::Instance();
    const eng::Camera* camera = cameras ? cameras->GetGameplayCamera() : nullptr;
    eng::RectTransform* line = rct_Line.Get();
    const eng::RectTransform* parent = rct_parent.Get();
    const eng::RectTransform* box = rct_Target.Get();
    // If any of these is missing, the line keeps its last position and length.
    if (!camera || !line || !parent || !box) return;
    const PlayerSkinPrefab* skin = enemy.Skin();
    // The skin's transform is preferred and the enemy's own is the fallback; a base at height 0
    // puts the head point at 2.
    const glm::vec3 head = (skin ? skin->transform().position() : enemy.transform().position()) +
                           glm::vec3(0.f, kHeadHeight, 0.f);
    const MarkerLine::Placement at = MarkerLine::Project(*camera, *parent, head);
    line->anchoredPosition = MarkerLine::ClampInside(at.anchored, *parent, *box);
    // The length is worked out from the raw projection, not the clamped position, so the clamp
    // above must not be written back into it.
    line->sizeDelta.y = MarkerLine::Length(at, *parent, maxLength, true);
}

}  // namespace game
