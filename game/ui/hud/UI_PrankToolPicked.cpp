/*
 * Mirrors the player's inventory into a row of cells. The pick and use events carry arguments that
 * are ignored; both lead to Refresh, which takes a new list from HeldTools and rewrites the whole
 * row. Cells and labels are matched by index, and spare cells are emptied and hidden. The
 * listeners added in Awake are removed in OnDestroy.
 */
#include "game/ui/hud/UI_PrankToolPicked.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/play/GameEventsSystem.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"

namespace game {

void UI_PrankToolPicked::Awake() {
    Singleton::Awake();
    GameEventsSystem::OnPlayerPickToolSuccess.AddListener(this, &UI_PrankToolPicked::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.AddListener(this, &UI_PrankToolPicked::OnPlayerUseToolSuccess);
    // Draws the row at once, so spare cells are already hidden before the first event.
    Refresh();
}

void UI_PrankToolPicked::OnDestroy() {
    GameEventsSystem::OnPlayerPickToolSuccess.RemoveListener(this, &UI_PrankToolPicked::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.RemoveListener(this, &UI_PrankToolPicked::OnPlayerUseToolSuccess);
    Singleton::OnDestroy();
}

void UI_PrankToolPicked::OnPlayerPickToolSuccess(PrankToolBundle* /*bundle*/) { Refresh(); }

void UI_PrankToolPicked::OnPlayerUseToolSuccess(PrankObjective* /*objective*/) { Refresh(); }

std::vector<ToolInfo> UI_PrankToolPicked::HeldTools() {
    GameManager* manager = GameManager::Instance();
    // Manager, player and inventory are tested in turn; a missing one gives an empty list, which
    // hides the row.
    PlayerController* player = manager ? manager->pController.Get() : nullptr;
    const PlayerInventoryBehaviour* inventory = player ? player->Inventory() : nullptr;
    std::vector<ToolInfo> held;
    if (!inventory) return held;
    for (const auto& [id, count] : inventory->ToolCountById)
        if (id != ItemID::Hand && count > 0) held.emplace_back(id, count);
    return held;
}

std::string UI_PrankToolPicked::CountText(int count) { return fmt::format("x{}", count); }

void UI_PrankToolPicked::ShowCount(size_t index, int count) {
    // There may be fewer labels than cells; an index past their end, or a null label, is skipped.
    eng::Text* label = index < txtCounts.size() ? txtCounts[index].Get() : nullptr;
    if (label) label->text = count > 0 ? CountText(count) : std::string();
}

void UI_PrankToolPicked::Refresh() {
    const std::vector<ToolInfo> held = HeldTools();
    for (size_t i = 0; i < cells.size(); ++i) {
        ItemCell* cell = cells[i].Get();
        if (!cell) continue;
        const bool shown = i < held.size();
        if (shown) cell->SetData(held[i].itemID);
        else cell->Reset();
        ShowCount(i, shown ? held[i].count : 0);
        cell->gameObject().SetActive(shown);
    }
}

}  // namespace game
