/*
 * Loads popups as children of its own object, keeps them in a list for reuse, and opens and closes
 * them by id. Open starts a routine that takes the popup from the list or loads it, lets the
 * caller fill it, shows it, and a frame later raises OnShowDone. The order of the children
 * matters: an opened popup becomes the last child, and the back button looks for the active popup
 * from that end.
 */
#include "game/ui/PopupManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/SpawnPersistent.h"
#include "game/play/GameEventsSystem.h"

namespace game {

PopupManager* PopupManager::Spawn() { return SpawnPersistent<PopupManager>(kResourcePath); }

void PopupManager::Awake() {
    Singleton::Awake();
    if (eng::Canvas* found = gameObject().GetComponent<eng::Canvas>()) canvasRef = eng::Ref<eng::Canvas>(found);
    GameEventsSystem::OnDeviceOrientChange.AddListener(this, &PopupManager::OnDeviceOrientChange);
}

void PopupManager::Start() { eng::StartRoutine(*this, IECreateAdvancePopups()); }

void PopupManager::OnDestroy() {
    GameEventsSystem::OnDeviceOrientChange.RemoveListener(this, &PopupManager::OnDeviceOrientChange);
    Singleton::OnDestroy();
}

void PopupManager::LateUpdate() {
    // The back button is ignored until the popups created in advance are ready, because isInit is
    // set only at the end of that routine.
    if (isInit && eng::Input::BackPressed() && activePopupCount() > 0) CloseCurrentPopup();
}

eng::Routine PopupManager::IECreateAdvancePopups() {
    for (const PopupID id : preInstantsPopups) {
        // An Open that ran during an earlier wait may have loaded this popup already; it is not
        // loaded twice.
        if (GetPopup(id)) continue;
        eng::Ref<Popup> created;
        co_yield IELoad(id, created);
        if (created) popups.push_back(created);
    }
    isInit = true;
}

// On failure `out` stays empty, which both callers test. It refers to a local of the waiting
// routine, so the caller must wait for this routine to end.
eng::Routine PopupManager::IELoad(PopupID id, eng::Ref<Popup>& out) {
    const std::string resource = path + PopupName(id);
    const std::shared_ptr<eng::ResourceRequest> request = eng::Resources::LoadAsync(resource);
    while (!request->isDone()) co_yield nullptr;
    const eng::GameObject* prefab = request->asset();
    if (!prefab) {
        eng::Log::Error("{}: no such popup resource", resource);
        co_return;
    }
    if (!prefab->GetComponent<Popup>()) {
        eng::Log::Error("{}: the resource has no Popup component", resource);
        co_return;
    }
    eng::GameObject& copy = eng::Instantiate(*prefab, &transform());
    out = eng::Ref<Popup>(copy.GetComponent<Popup>());
}

void PopupManager::Open(PopupID id, Filler onOpened, float delay) {
    showingPopup = id;
    eng::StartRoutine(*this, IEOpen(id, std::move(onOpened), delay));
}

eng::Routine PopupManager::IEOpen(PopupID id, Filler onOpened, float delay) {
    eng::Ref<Popup> p(GetPopup(id));
    bool coveredByLoading = false;
    if (!p) {
        co_yield IELoad(id, p);
        if (!p) co_return;
        // The delay applies only to a popup that had to be loaded; one already in the list opens
        // without it. The loading popup covers the wait.
        if (delay > 0.f) {
            OpenPopup(PopupID::PopupLoading);
            co_yield eng::WaitForSeconds{delay};
            coveredByLoading = true;
        }
        popups.push_back(p);
    }
    // Checked again because the popup may have been destroyed during the delay.
    if (!p) co_return;
    // A popup that is already active is neither filled nor shown again. The loading cover has to
    // be closed here, since the onOpen listener below is not added on this path.
    if (p->gameObject().activeSelf()) {
        if (coveredByLoading) OnClosePopup(PopupID::PopupLoading);
        co_return;
    }
    // Filling comes before OnShow, which reads the fields: the win popup chooses its mode from
    // isMiniGame there.
    if (onOpened) onOpened(*p);
    if (coveredByLoading) p->onOpen.AddListener([this] { OnClosePopup(PopupID::PopupLoading); });
    p->transform().SetAsLastSibling();
    p->OnShow();
    co_yield nullptr;
    OnShowDone.Invoke(id, p.Get());
}

void PopupManager::CloseIfActive(PopupID id, const Filler& onClosing) {
    Popup* p = GetPopup(id);
    if (!p || !p->gameObject().activeSelf()) return;
    if (onClosing) onClosing(*p);
    p->Close();
}

void PopupManager::CloseCurrentPopup() {
    // Only the topmost active popup counts. If it is the win popup or is already closing, the
    // press ends there and does not reach a popup beneath it.
    const eng::Transform& self = transform();
    for (int i = self.childCount() - 1; i >= 0; --i) {
        eng::GameObject& child = self.GetChild(i).gameObject();
        Popup* p = child.GetComponent<Popup>();
        if (!p || !child.activeSelf()) continue;
        if (p->isPopupGameWin || p->isClosing()) return;
        p->Close();
        eng::StartRoutine(*this, p->IEClose());
        return;
    }
}

void PopupManager::DisableAllPopup() {
    // Switches the objects off directly, without Close, so no closing routine is started from
    // here.
    for (const eng::Ref<Popup>& p : popups)
        if (p && p->gameObject().activeSelf()) p->gameObject().SetActive(false);
}

void PopupManager::OnSetupCamera(eng::Camera* camera) {
    // A null camera clears the reference. Popups still active are hidden in either case, the
    // newest in the list first.
    cameraRef = camera ? eng::Ref<eng::Camera>(camera) : eng::Ref<eng::Camera>();
    if (eng::Canvas* c = canvasRef.Get()) c->sortingOrder = kCanvasSortingOrder;
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (*it && (*it)->gameObject().activeSelf()) (*it)->gameObject().SetActive(false);
}

Popup* PopupManager::GetPopup(PopupID id) const {
    for (const eng::Ref<Popup>& p : popups)
        if (p && p->popupID == id) return p.Get();
    return nullptr;
}

bool PopupManager::IsPopupActive(PopupID id) const {
    const Popup* p = GetPopup(id);
    return p && p->gameObject().activeInHierarchy();
}

int PopupManager::activePopupCount() const {
    return static_cast<int>(std::count_if(popups.begin(), popups.end(), [](const eng::Ref<Popup>& p) {
        return p && p->gameObject().activeInHierarchy();
    }));
}

void PopupManager::OnCloseDone(PopupID id) {
    // Listeners are told first; showingPopup is reset only afterwards, and only if no popup is
    // left.
    OnCloseDoneEvent.Invoke(id);
    PopupManager* manager = Instance();
    if (manager && !manager->hasPopup()) manager->showingPopup = PopupID::None;
}

void PopupManager::OnDeviceOrientChange(Orient orient) {
    eng::Canvas* c = canvasRef.Get();
    if (!c) return;
    // The height stays 720 and only the width changes; every orientation other than Landscape gets
    // 1280.
    c->referenceResolution = orient == Orient::Landscape ? glm::vec2(2400.f, 720.f) : glm::vec2(1280.f, 720.f);
}

}  // namespace game
