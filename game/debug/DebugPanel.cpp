/*
 * Draws the testers' window with Dear ImGui, which rebuilds every widget each frame. Draw takes
 * one Snapshot and hands it to the four sections, which show its values and call an action in the
 * frame a widget is used. An action does not alter the snapshot already taken, so its effect shows
 * from the next frame on. The class itself keeps no state: what lasts between frames lives in the
 * toolkit or in the game.
 */
#include "game/debug/DebugPanel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "game/data/ItemIDNames.h"
#include "game/data/ItemType.h"
#include "game/ui/HiddenCornerTaps.h"

namespace game {
namespace {

// A combo of the item ids `accepts` takes; calls `wear` with the one picked.
template <typename Accepts, typename Wear>
void SkinCombo(const char* label, ItemID current, Accepts accepts, Wear wear) {
    const std::string shown(EnumUtil::Name(current));
    // EndCombo may be called only after BeginCombo returned true, so a closed list leaves here.
    if (!ImGui::BeginCombo(label, shown.c_str())) return;
    for (const ItemID id : EnumUtil::FromEnumToArray<ItemID>()) {
        if (!accepts(id)) continue;
        const std::string name(EnumUtil::Name(id));
        if (ImGui::Selectable(name.c_str(), id == current)) (void)wear(id);
    }
    ImGui::EndCombo();
}

}  // namespace

void DebugPanel::Draw() {
    // Beside the menu's hidden corner, not over it, so that five taps there close the panel again.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The corner is a share of the shorter side: on a 1920 by 1080 display it is taken from 1080.
    const float corner = HiddenCornerTaps::kCornerShare * std::min(screen.x, screen.y);
    // FirstUseEver applies these only while the toolkit has no stored placement, so a window the
    // tester moved stays put.
    ImGui::SetNextWindowPos(ImVec2(corner + kLeft, kTop), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug (F1)")) {
        const DebugActions::Snapshot s = DebugActions::Read();
        DrawLevels(s);
        DrawEconomy(s);
        DrawPlay(s);
        DrawSkins(s);
    }
    // Must follow Begin whatever it returned, even for a collapsed window, so it stands outside
    // the if.
    ImGui::End();
}

void DebugPanel::DrawLevels(const DebugActions::Snapshot& s) {
    if (!ImGui::CollapsingHeader("Levels", ImGuiTreeNodeFlags_DefaultOpen)) return;
    // Levels count from 0 inside and from 1 here; the -1 of missing player data shows as 0.
    ImGui::Text("Playing %d, highest %d (shown from 1)", s.playingLevel + 1, s.highestLevel + 1);
    // The level typed in lives in the toolkit's own storage, with the rest of the panel's state.
    int& target = *ImGui::GetStateStorage()->GetIntRef(ImGui::GetID("target level"), 1);
    ImGui::InputInt("Level", &target);
    // Back to counting from 0: a typed 5 asks for level 4, and a typed 0 becomes -1, which the
    // action refuses.
    if (ImGui::Button("Jump to level")) (void)DebugActions::JumpToLevel(target - 1);
    ImGui::SameLine();
    if (ImGui::Button("Unlock up to it")) (void)DebugActions::UnlockLevels(target - 1);
}

void DebugPanel::DrawEconomy(const DebugActions::Snapshot& s) {
    if (!ImGui::CollapsingHeader("Coins", ImGuiTreeNodeFlags_DefaultOpen)) return;
    ImGui::Text("Coins: %d", s.coins);
    for (const int amount : {100, 1000, 10000}) {
        const std::string label = "+" + std::to_string(amount);
        if (ImGui::Button(label.c_str())) (void)DebugActions::AddCoins(amount);
        ImGui::SameLine();
    }
    // Follows the last SameLine of the loop, so it ends the same row. With no coins the amount is
    // 0 and AddCoins does nothing.
    if (ImGui::Button("Take all")) (void)DebugActions::AddCoins(-s.coins);
}

void DebugPanel::DrawPlay(const DebugActions::Snapshot& s) {
    if (!ImGui::CollapsingHeader("Play", ImGuiTreeNodeFlags_DefaultOpen)) return;
    float scale = s.timeScale;
    // The slider edits a local copy and returns true only when the value changed, so an untouched
    // slider sets nothing.
    if (ImGui::SliderFloat("Game speed", &scale, 0.f, DebugActions::kMaxTimeScale, "%.2f"))
        (void)DebugActions::SetTimeScale(scale);
    bool marketing = s.marketing;
    if (ImGui::Checkbox("Marketing mode (no ads, no interface)", &marketing)) (void)DebugActions::SetMarketing(marketing);
    // Speed and marketing stand above this return because they need no level. levelRunning only
    // says that a manager exists, so the buttons below also show once a level is over, when their
    // actions return false.
    if (!s.levelRunning) {
        ImGui::TextDisabled("No level is being played");
        return;
    }
    ImGui::Text("State %s, pranks %d/%d, anger %d", s.gameState.c_str(), s.pranksDone, s.pranksTotal, s.angryScore);
    ImGui::Text("Enemy: %s", s.enemyState.empty() ? "none" : s.enemyState.c_str());
    ImGui::TextWrapped("Task: %s", s.enemyTask.empty() ? "none" : s.enemyTask.c_str());
    if (ImGui::Button("Win now")) (void)DebugActions::EndLevel(true);
    ImGui::SameLine();
    if (ImGui::Button("Lose now")) (void)DebugActions::EndLevel(false);
    ImGui::SameLine();
    if (ImGui::Button("Anger +10")) (void)DebugActions::AddAnger(10);
}

void DebugPanel::DrawSkins(const DebugActions::Snapshot& s) {
    if (!ImGui::CollapsingHeader("Skins and pets")) return;
    // Filters by the same test WearSkin applies, so the list offers nothing it would refuse.
    SkinCombo("Player skin", s.usingSkin, ItemType::IsPlayerSkin, DebugActions::WearSkin);
    SkinCombo("Pet", s.usingPet, [](ItemID id) { return id == ItemID::None || ItemType::IsPlayerPetSkin(id); },
              DebugActions::WearPet);
}

}  // namespace game
