#pragma once
#include "game/player/PlayerSkinPrefab.h"

namespace game {

// The model of a pet or of the guard dog: a player skin that also carries the character's own
// authored task records. The records come with the pet tasks; so far the model only adds its type.
class PetSkinPrefab : public PlayerSkinPrefab {};

}  // namespace game
