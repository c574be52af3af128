#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/AnimationClipName.h"
#include "game/level/Item.h"
#include "game/level/ToolInfo.h"

namespace game {

class PlayerController;

// A pick-up of prank tools (a bookshelf, a bin): walking into its volume gives the player its tools
// once and plays the pick. Picked, it stops glowing and hides its model. While tools are not picked
// by walking (the start-up switch is off) a bundle does nothing at all: the player is handed every
// tool at level start. A bundle authored with no tools is reported at creation and never picked.
class PrankToolBundle : public Item {
public:
    void Setup() override;
    void Reset() override;
    void SetPicked(bool picked);
    [[nodiscard]] bool isPicked() const { return picked; }
    [[nodiscard]] bool IsPickCustom() const { return AnimPickStyle == AnimHighEnum::Custom; }
    void PlayToolAnim(const std::string& stateName);
    // The player's pick: his pick clip, the bundle's own, the wait, then the fade back.
    [[nodiscard]] virtual eng::Routine RoutineAnimPick(eng::Ref<PlayerController> player);

    void Awake() override;

    eng::Ref<eng::GameObject> model;
    eng::Ref<eng::Collider> triggerCollider;
    std::vector<ToolInfo> Tools;
    AnimHighEnum AnimPickStyle = AnimHighEnum::High;
    eng::ClipPtr ClipPickTool;
    eng::Ref<eng::MeshRenderer> ren;

private:
    bool picked = false;
};

}  // namespace game
