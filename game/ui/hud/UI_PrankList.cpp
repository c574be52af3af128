/*
 * Keeps the row of cells in step with the level's pranks by index: cell i stands for pranks[i].
 * SetData has to fill that list first; after it, a pick event looks up a prank by its first tool
 * and switches the cell to the target's icon, and a use event finds the cell by that target id and
 * ticks it. The listeners added in Awake are removed in OnDestroy, so the static events don't go
 * on calling a destroyed list.
 */
#include "game/ui/hud/UI_PrankList.h"

#include "engine/core/GameObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/GameEventsSystem.h"

namespace game {

void UI_PrankList::Awake() {
    Singleton::Awake();
    GameEventsSystem::OnPlayerPickToolSuccess.AddListener(this, &UI_PrankList::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.AddListener(this, &UI_PrankList::OnPlayerUseToolSuccess);
    for (const eng::Ref<UI_PrankToolInfoCell>& cell : toolCells)
        if (cell) cell->gameObject().SetActive(false);
}

void UI_PrankList::OnDestroy() {
    GameEventsSystem::OnPlayerPickToolSuccess.RemoveListener(this, &UI_PrankList::OnPlayerPickToolSuccess);
    GameEventsSystem::OnPlayerUseToolSuccess.RemoveListener(this, &UI_PrankList::OnPlayerUseToolSuccess);
    Singleton::OnDestroy();
}

ItemID UI_PrankList::IconOf(const PrankObjective& prank) {
    const std::vector<ToolInfo>& tools = prank.toolsRequired;
    if (tools.empty() || tools.front().itemID == ItemID::Hand) return prank.itemID;
    return tools.front().itemID;
}

void UI_PrankList::SetData(const std::vector<eng::Ref<PrankObjective>>& levelPranks) {
    pranks = levelPranks;
    for (size_t i = 0; i < toolCells.size(); ++i) {
        UI_PrankToolInfoCell* cell = toolCells[i].Get();
        if (!cell) continue;
        // With 3 pranks and 5 cells, cells 3 and 4 get null and are hidden; a null Ref within the
        // list hides its cell too.
        const PrankObjective* prank = i < pranks.size() ? pranks[i].Get() : nullptr;
        cell->gameObject().SetActive(prank != nullptr);
        if (prank) cell->SetData(IconOf(*prank));
    }
}

int UI_PrankList::FirstPrankNeeding(ItemID tool) const {
    for (size_t i = 0; i < pranks.size(); ++i) {
        const PrankObjective* prank = pranks[i].Get();
        if (prank && !prank->toolsRequired.empty() && prank->toolsRequired.front().itemID == tool)
            return static_cast<int>(i);
    }
    return -1;
}

void UI_PrankList::OnPlayerPickToolSuccess(PrankToolBundle* bundle) {
    if (!bundle) return;
    for (const ToolInfo& tool : bundle->Tools) {
        const int i = FirstPrankNeeding(tool.itemID);
        // The sign test comes before the cast, which would turn -1 into a huge index.
        if (i < 0 || static_cast<size_t>(i) >= toolCells.size() || !toolCells[i]) continue;
        toolCells[i]->SetData(pranks[i]->itemID);
        toolCells[i]->IsPicked(true);
    }
}

void UI_PrankList::OnPlayerUseToolSuccess(PrankObjective* objective) {
    if (!objective) return;
    for (const eng::Ref<UI_PrankToolInfoCell>& cell : toolCells) {
        // Hidden cells are skipped because SetData leaves their old id in place when it hides
        // them.
        if (!cell || !cell->gameObject().activeSelf() || cell->itemID != objective->itemID) continue;
        cell->IsPicked(true);
        cell->IsUsed(true);
        return;
    }
}

}  // namespace game
