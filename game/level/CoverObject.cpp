/*
 * Hides the player while he is inside the cover's trigger and recolours the marker to show it.
 * HidePlayer stores him in `player`, and leaving, capture, game over and disabling all release him
 * through UnhidePlayer, which empties it again. The handlers that fire without a collider use that
 * reference to tell whether anyone is hidden here.
 */
#include "game/level/CoverObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GameAssetsManager.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
void CoverObject::Awake() {
    Item::Awake();
    const GameAssetsManager* assets = GameAssetsManager::Instance();
    eng::GameObject* marker = assets ? SpawnHighLight(assets->highLightBush.Get()) : nullptr;
    eng::MeshRenderer* r = marker ? marker->GetComponentInChildren<eng::MeshRenderer>(true) : nullptr;
    if (r) {
        // The starting colour is kept for the way out. Without a marker renderer mat_obj stays
        // empty and SetMarkerColor does nothing.
        mat_obj = r->materials().front();
        col_obj = mat_obj->color();
    }
    GameEventsSystem::OnGameOver.AddListener(this, &CoverObject::OnGameOver);
    GameEventsSystem::OnPlayerHasBeenCaught.AddListener(this, &CoverObject::OnPlayerHasBeenCaught);
}

void CoverObject::HidePlayer(PlayerController* p) {
    if (!p) return;
    player = eng::Ref<PlayerController>(p);
    p->SetHideCover(true, this);
}

void CoverObject::UnhidePlayer() {
    PlayerController* p = player.Get();
    // Emptied before the player is told, so a call that came back here from SetHideCover would
    // find nobody to release.
    player = {};
    if (p) p->SetHideCover(false, nullptr);
}

void CoverObject::DisableCoverObject() {
    PlayerController* p = player.Get();
    // With nobody hidden here the call changes nothing: the marker and the colliders stay as they
    // are.
    if (!p) return;
    if (eng::GameObject* marker = highLight.Get()) marker->SetActive(false);
    for (eng::Collider* c : gameObject().GetComponents<eng::Collider>()) c->SetEnabled(false);
    p->transform().SetPosition(GetPos());
    UnhidePlayer();
}

PlayerController* CoverObject::PlayerOf(eng::Collider& other) {
    const GameManager* gm = GameManager::Instance();
    // The layer test comes first, so objects on other layers are turned away before the component
    // lookup. playerLayer is read as a mask, not as a layer number.
    if (!gm || !eng::LayerMask(static_cast<uint32_t>(gm->playerLayer)).Contains(other.gameObject().layer())) return nullptr;
    return other.gameObject().GetComponent<PlayerController>();
}

void CoverObject::OnTriggerEnter(eng::Collider& other) {
    PlayerController* p = PlayerOf(other);
    if (!p) return;
    HidePlayer(p);
    SetMarkerColor(kHiddenColor);
}

void CoverObject::OnTriggerExit(eng::Collider& other) {
    if (!PlayerOf(other)) return;
    UnhidePlayer();
    SetMarkerColor(col_obj);
}

void CoverObject::SetMarkerColor(const glm::vec4& color) {
    if (mat_obj) mat_obj->SetColor(color);
}

void CoverObject::OnPlayerHasBeenCaught(EnemyController* /*enemy*/, PlayerController* /*caught*/) {
    // Only the hiding ends here; the player is not moved, unlike at game over, where he is first
    // put at the cover's position.
    if (player) UnhidePlayer();
}

void CoverObject::OnGameOver(bool /*win*/) {
    PlayerController* p = player.Get();
    if (!p) return;
    p->transform().SetPosition(GetPos());
    UnhidePlayer();
}

}  // namespace game
