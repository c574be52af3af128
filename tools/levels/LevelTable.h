#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {
class LevelManager;
}  // namespace game

namespace tools {

// One level record of the catalogue as the level table shows it.
struct LevelRow {
    int level = 0;
    std::string house;
    std::vector<std::string> targets;
    std::vector<std::string> tools;
    int cameras = 0;
    bool dog = false;
    bool miniGame = false;
};

// `prankster-levels list`: every level record of every house of the catalogue, in catalogue order,
// with the prank targets it uses, the tools those need, its cameras, dog and mini-game flag.
class LevelTable {
public:
    [[nodiscard]] static std::vector<LevelRow> Rows(const game::LevelManager& catalogue);
    // One line per level, columns separated by tabs, a header first.
    [[nodiscard]] static std::string Text(const std::vector<LevelRow>& rows);
    // An array of objects with the fields level, house, targets, tools, cameras, dog, miniGame.
    [[nodiscard]] static nlohmann::json Json(const std::vector<LevelRow>& rows);
};

}  // namespace tools
