/*
 * Gives the engine a name for each layer number, so that lookups by name return the GameLayers
 * constants.
 */
#include "game/core/GameLayers.h"

#include "engine/core/LayerNames.h"

namespace game {

void GameLayers::NameLayers() {
    // A constant added to GameLayers needs a matching call here, or its name stays unset.
    eng::LayerNames::Set(GameLayers::Default, "Default");
    eng::LayerNames::Set(GameLayers::UI, "UI");
    eng::LayerNames::Set(GameLayers::Tool, "Tool");
    eng::LayerNames::Set(GameLayers::Objective, "Objective");
    eng::LayerNames::Set(GameLayers::Player, "Player");
    eng::LayerNames::Set(GameLayers::Enemy, "Enemy");
    eng::LayerNames::Set(GameLayers::Wall, "Wall");
    eng::LayerNames::Set(GameLayers::Door, "Door");
    eng::LayerNames::Set(GameLayers::PlayerPet, "PlayerPet");
}

}  // namespace game
