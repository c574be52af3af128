#pragma once
#include "game/play/OvoEvent.h"

namespace game {

// A change of the player's saved state that carries no arguments (the playing level moved, a new
// level was reached); the screens showing it listen and read the new value themselves.
class DataChangeEvent : public OvoEvent<> {};

}  // namespace game
