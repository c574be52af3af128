#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game scene's controls and interface. So far only the interface switch of the warm-up.
class GameScene : public eng::Component {
public:
    // The cached scene, else an active GameScene found in the world (then cached), else none.
    [[nodiscard]] static GameScene* Instance();

    // Shows or hides the level's interface. Not yet written: a no-op until the scene's interface exists.
    virtual void ActiveUI(bool activated);

private:
    static inline eng::Ref<GameScene> instance{};
};

}  // namespace game
