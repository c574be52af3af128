#include "game/services/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "game/services/AdsManager.h"
#include "game/services/HouseAdNetwork.h"

namespace game {

HouseAdNetwork* HouseAdOverlay::Network() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? dynamic_cast<HouseAdNetwork*>(ads->network()) : nullptr;
}

std::string HouseAdOverlay::CountdownText(bool rewarded, float secondsLeft) {
    const int whole = static_cast<int>(std::ceil(std::max(0.f, secondsLeft)));
    if (rewarded) return "Reward in " + std::to_string(whole);
    return whole > 0 ? "Close in " + std::to_string(whole) : "Close";
}

void HouseAdOverlay::Start() {
    if (eng::Button* close = btn_Close.Get())
        close->onClick.AddListener([] {
            if (HouseAdNetwork* network = Network()) network->Close();
        });
}

// Late in the frame, so the overlay shows the state the network's frame left.
void HouseAdOverlay::LateUpdate() {
    const HouseAdNetwork* network = Network();
    const auto* showing = network && network->showing() ? &*network->showing() : nullptr;
    if (eng::GameObject* root = panel.Get(); root && root->activeSelf() != (showing != nullptr))
        root->SetActive(showing != nullptr);
    if (!showing) return;
    if (eng::Text* title = txt_Title.Get()) title->text = showing->creative.title;
    if (eng::Text* countdown = txt_Countdown.Get())
        countdown->text = CountdownText(showing->rewarded, showing->secondsLeft);
    // A video may be given up at any time (without its reward); an interstitial once it has run.
    if (eng::Button* close = btn_Close.Get()) close->interactable = showing->rewarded || showing->secondsLeft <= 0.f;
}

}  // namespace game
