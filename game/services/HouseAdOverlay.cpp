/*
 * Mirrors the house-ad network's current ad onto the overlay's widgets, once a frame. LateUpdate
 * reads the network's state, toggles the panel, and calls ShowPicture when the creative's picture
 * differs from `pictureShown`. The overlay keeps no countdown of its own; the close button goes
 * straight to the network, and the next LateUpdate picks up the result.
 */
#include "game/services/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdNetwork.h"

namespace game {

HouseAdNetwork* HouseAdOverlay::Network() {
    AdsManager* ads = AdsManager::Instance();
    // The cast gives null when the manager runs some other ad network, and callers then act as if
    // no ad were showing.
    return ads ? dynamic_cast<HouseAdNetwork*>(ads->network()) : nullptr;
}

std::string HouseAdOverlay::CountdownText(bool rewarded, float secondsLeft) {
    // Rounding up keeps the text in step with the button: 2.1 shows 3 and 0.2 still shows 1, so
    // "Close" appears only once the time is 0.
    const int whole = static_cast<int>(std::ceil(std::max(0.f, secondsLeft)));
    if (rewarded) return "Reward in " + std::to_string(whole);
    return whole > 0 ? "Close in " + std::to_string(whole) : "Close";
}

bool HouseAdOverlay::IsWebAddress(const std::string& picture) {
    return picture.starts_with("http://") || picture.starts_with("https://");
}

void HouseAdOverlay::ShowPicture(const std::string& picture) {
    // Noted before anything can fail, so a picture that cannot be loaded is not tried again, and
    // logged again, every frame.
    pictureShown = picture;
    eng::Image* image = img_Picture.Get();
    if (!image) return;
    image->SetSprite(nullptr);
    image->gameObject().SetActive(false);
    if (picture.empty()) return;
    if (!IsWebAddress(picture)) {
        std::shared_ptr<const eng::Sprite> sprite = eng::Sprite::Load(picture);
        if (!sprite) return eng::Log::Error("House ad picture {} is not in the assets", picture);
        image->SetSprite(std::move(sprite));
        image->gameObject().SetActive(true);
        return;
    }
    // The lambda keeps its own copy of `picture`, because the parameter refers to the showing
    // creative, which may be gone when the download ends.
    eng::PictureDownloader::Request(picture, [token = eng::Ref<HouseAdOverlay>(this), picture](const eng::PictureDownloadResult& r) {
        if (HouseAdOverlay* self = token.Get()) self->OnDownloaded(picture, r);
    });
}

void HouseAdOverlay::OnDownloaded(const std::string& picture, const eng::PictureDownloadResult& result) {
    if (!result.ok) return eng::Log::Error("House ad picture {} not fetched: {}", picture, result.error);
    eng::Image* image = img_Picture.Get();
    // If ad A's download ends while ad B is up, the names differ and A's pixels are dropped.
    if (!image || picture != pictureShown) return;
    const eng::Picture& p = result.picture;
    image->SetSprite(eng::Sprite::FromPixels("house-ad", p.width, p.height, p.rgba));
    image->gameObject().SetActive(true);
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
    if (!showing) {
        // Once forgotten, the same picture is asked for again by the next ad, and a download that
        // ends between ads no longer matches.
        pictureShown.clear();
        return;
    }
    if (showing->creative.picture != pictureShown) ShowPicture(showing->creative.picture);
    if (eng::Text* title = txt_Title.Get()) title->text = showing->creative.title;
    if (eng::Text* countdown = txt_Countdown.Get())
        countdown->text = CountdownText(showing->rewarded, showing->secondsLeft);
    // A video may be given up at any time (without its reward); an interstitial once it has run.
    if (eng::Button* close = btn_Close.Get()) close->interactable = showing->rewarded || showing->secondsLeft <= 0.f;
}

}  // namespace game
