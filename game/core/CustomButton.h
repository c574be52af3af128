#pragma once
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace game {

// A button that also tells when it is pressed and released with the primary pointer (the tool
// cells of the game screen react to holding). Clicks work as on any button.
class CustomButton : public eng::Button {
public:
    eng::UiEvent onDown;
    eng::UiEvent onUp;

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
};

}  // namespace game
