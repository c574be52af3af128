#pragma once
#include "engine/core/Component.h"

namespace game {

// Put on an authored object that must survive scene loads (a persistent manager's host): when the
// object starts it moves to the scene that outlives loads.
class DontDestroy : public eng::Component {
public:
    void Start() override;
};

}  // namespace game
