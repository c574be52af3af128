#include "game/ui/PopupManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {
int PopupManager::activePopupCount() const {
    return static_cast<int>(std::count_if(popups.begin(), popups.end(), [](const eng::Ref<Popup>& p) {
        return p && p->gameObject().activeInHierarchy();
    }));
}

}  // namespace game
