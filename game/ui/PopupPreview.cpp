/*
 * Finds a popup's id by its name and opens it from a routine that first waits for the menu scene
 * to be current.
 */
#include "game/ui/PopupPreview.h"

#include "engine/routine/Routine.h"
#include "game/core/CoroutineRunner.h"
#include "game/ui/BaseScene.h"
#include "game/ui/MenuScene.h"
#include "game/ui/PopupManager.h"

namespace game {
namespace {

eng::Routine IEOpenOverMenu(PopupID id) {
    // Both conditions must hold: a MenuScene exists and it is the scene named as current.
    co_yield eng::WaitUntil([] { return MenuScene::Instance() && BaseScene::currentSceneName == SceneName::MenuScene; });
    // The menu hides every popup when it starts; open after that frame.
    co_yield nullptr;
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup(id);
}

}  // namespace

std::optional<PopupID> PopupPreview::Parse(const std::string& name) {
    // None is among the members but is skipped, so "None" gives no popup.
    for (const auto& m : EnumMembers(PopupID::None))
        if (m.name == name && m.value != PopupID::None) return m.value;
    return std::nullopt;
}

void PopupPreview::OpenOverMenu(PopupID id) { CoroutineRunner::Run(IEOpenOverMenu(id)); }

}  // namespace game
