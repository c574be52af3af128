#pragma once
#include <array>
#include <cstdint>

#include "game/core/EnumUtil.h"

namespace game {

// The game's scenes; a scene is loaded by its member's name (assets/scenes/<name>.json).
enum class SceneName : std::int32_t { SplashScene = 0, MenuScene = 1, GameScene = 2, OperaKingGameScene = 3 };

constexpr std::array<EnumMember<SceneName>, 4> EnumMembers(SceneName) {
    return {{{"SplashScene", SceneName::SplashScene},
             {"MenuScene", SceneName::MenuScene},
             {"GameScene", SceneName::GameScene},
             {"OperaKingGameScene", SceneName::OperaKingGameScene}}};
}

}  // namespace game
