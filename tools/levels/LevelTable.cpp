/*
 * Flattens the level catalogue into rows and renders those rows as tab-separated text or as JSON.
 * Rows walks the houses and their level records, turns item ids into names and gathers the tools
 * from the targets of the same house. Text and Json read nothing but the finished rows, so both
 * outputs show the same data in the same order.
 */
#include "tools/levels/LevelTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/level/PrankObjective.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"

namespace tools {
namespace {

std::string NameOf(game::ItemID id) { return std::string(game::EnumUtil::Name(id)); }

// The linear search keeps first-seen order: adding A, B, A leaves A, B.
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// The tools a target needs, read from the house's targets (the level record lists only ids).
void AddTools(const game::LevelPrefab& house, game::ItemID target, std::vector<std::string>& tools) {
    // The loop goes on after a match, because an id may fit several targets through either field
    // and their tools are merged. An id that fits none adds no tool.
    for (const auto& t : house.allPrankObjectives)
        if (t && (t->itemID == target || t->authoredID.value == target))
            for (const game::ToolInfo& tool : t->toolsRequired) AddOnce(tools, NameOf(tool.itemID));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
    // An empty list becomes "-" so that its column is still visible between the tabs.
    return out.empty() ? "-" : out;
}

}  // namespace

std::vector<LevelRow> LevelTable::Rows(const game::LevelManager& catalogue) {
    std::vector<LevelRow> rows;
    for (const auto& ref : catalogue.levelPrefabs) {
        const game::LevelPrefab* house = ref.Get();
        if (!house) continue;
        for (const game::LevelInfo& info : house->levelInfos) {
            // The values follow the field order of LevelRow; the two empty braces are targets and
            // tools, filled below. A dog counts only when the house has a controller and this
            // level gives it states.
            LevelRow row{info.fromLevel, house->gameObject().name(), {}, {}, static_cast<int>(info.cameraStates.size()),
                         house->dogController && !info.dogStates.empty(), info.isMiniGame};
            for (game::ItemID id : info.prankObjectives) {
                row.targets.push_back(NameOf(id));
                AddTools(*house, id, row.tools);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string LevelTable::Text(const std::vector<LevelRow>& rows) {
    std::string out = "level\thouse\ttargets\ttools\tcameras\tdog\tminiGame\n";
    for (const LevelRow& r : rows)
        out += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", r.level, r.house, Joined(r.targets), Joined(r.tools), r.cameras,
                           r.dog ? "yes" : "no", r.miniGame ? "yes" : "no");
    return out;
}

nlohmann::json LevelTable::Json(const std::vector<LevelRow>& rows) {
    nlohmann::json out = nlohmann::json::array();
    for (const LevelRow& r : rows)
        out.push_back({{"level", r.level}, {"house", r.house}, {"targets", r.targets}, {"tools", r.tools},
                       {"cameras", r.cameras}, {"dog", r.dog}, {"miniGame", r.miniGame}});
    return out;
}

}  // namespace tools
