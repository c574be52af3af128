/*
 * Finds a popup's name by searching the member table in order.
 */
#include "game/ui/PopupID.h"

namespace game {

std::string PopupName(PopupID id) {
    for (const auto& m : EnumMembers(id))
        if (m.value == id) return std::string(m.name);
    return {};
}

}  // namespace game
