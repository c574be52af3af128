#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/level/Item.h"

namespace game {

class PlayerController;

// A hiding place (a wardrobe, a bush): while the player stands in its trigger volume his model is
// hidden, the watchers cannot see him and its marker turns green. It holds at most one player; the
// guard dog barking at him there puts it out of use for the rest of the level.
class CoverObject : public Item {
public:
    static constexpr glm::vec4 kHiddenColor{0.f, 1.f, 0.f, 1.f};

    void HidePlayer(PlayerController* p);
    void UnhidePlayer();
    // Throws the hidden player out and closes the place for good; nothing while nobody hides here.
    void DisableCoverObject();
    [[nodiscard]] PlayerController* HiddenPlayer() const { return player.Get(); }
    [[nodiscard]] eng::Material* MarkerMaterial() const { return mat_obj.get(); }

    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    [[nodiscard]] static PlayerController* PlayerOf(eng::Collider& other);
    void SetMarkerColor(const glm::vec4& color);
    void OnPlayerHasBeenCaught(EnemyController* enemy, PlayerController* caught);
    void OnGameOver(bool win);

    glm::vec4 col_obj{1.f};
    eng::MaterialPtr mat_obj;
    eng::Ref<PlayerController> player;
};

}  // namespace game
