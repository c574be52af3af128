#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Switches a screen's drawing and refreshing on and off in one call when it is covered or shown:
// enables or disables its canvas and tells each listed component to stop or resume updating.
// Every entry of `components` must implement I_UIOptimize; entries that do not are skipped.
class UIOptimize : public eng::Component {
public:
    void SetActive(bool isActive);

    std::vector<eng::Ref<eng::Component>> components;
    // The screen's drawing canvas; any component whose enabled flag controls the drawing.
    eng::Ref<eng::Component> canvas;
};

}  // namespace game
