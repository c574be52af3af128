#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// The camera that draws a skins popup's model over the interface. Such a camera draws over every
// popup, so it only runs while its popup is the top one: a message or the unlock popup opened
// above the shop hides the shop's model instead of being drawn over by it.
class TurntableCamera : public eng::Component {
public:
    // Whether the popup holding this camera is the last active popup of its stack.
    [[nodiscard]] bool PopupOnTop() const;

    void Awake() override;
    void LateUpdate() override;

    eng::Ref<eng::Camera> cam;
};

}  // namespace game
