#pragma once
#include "engine/core/GameObject.h"
#include "game/core/CustomButton.h"
#include "game/ui/hud/ItemCell.h"

namespace game {

// One icon of the prank list: a tool still to pick (half transparent), a prank target whose tools
// are in hand (opaque), or a trap that is set (ticked). Holding it points the camera at the thing it
// shows; letting go brings the camera back to the player.
class UI_PrankToolInfoCell : public ItemCell {
public:
    static constexpr float kPunchSeconds = 1.f;

    // Shows the id as picked and not used, and binds the hold to the camera.
    void SetData(ItemID id) override;
    void IsPicked(bool p);
    void IsUsed(bool u);
    // Only while playing: a press finds the bundle holding the id, or the level item with it, and
    // zooms on it; a release leaves the zoom.
    void OnZoomPrankTool(bool isZoom);

    eng::Ref<CustomButton> customButton;
    eng::Ref<eng::GameObject> objTick;

private:
    void Punch();
};

}  // namespace game
