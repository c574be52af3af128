#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/AnimationClipName.h"
#include "game/data/ItemID.h"

namespace game {

// The character model a skins screen shows standing on a pivot: a pooled copy of the catalogue's
// model, wearing its own clips, playing one pose. The shop and the unlock popup each own one and
// replace the model on every selection; the copy goes back to the pool, never destroyed.
class SkinModelView {
public:
    // Shows `skin` under `pivot` playing `clip`. A player or pet skin replaces the model shown; the
    // "no pet" id clears it; any other id, or a skin with no model, keeps what is shown.
    void Show(ItemID skin, eng::Transform* pivot, AnimationClipName clip);
    // Returns the model shown to the pool.
    void Clear();
    // The skins screens take their copies from the object pool; a scene without a pool manager gets
    // one, so the copies are still reused rather than made anew on every selection.
    static void EnsurePool();

    [[nodiscard]] eng::GameObject* Model() const { return model.Get(); }
    [[nodiscard]] ItemID Shown() const { return shown; }

private:
    static void WearOwnClips(eng::GameObject& copy, AnimationClipName clip);

    eng::Ref<eng::GameObject> model;
    ItemID shown = ItemID::None;
};

}  // namespace game
