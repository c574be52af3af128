#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/PictureDownloader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

class HouseAdNetwork;

// The full-screen house ad on screen: the creative's title, its countdown and the close button,
// over everything else. It draws what the advertising manager's house-ad network is showing and
// hands the close button to it. The creative's picture is a sprite of the assets (the built-in
// cards) or an http(s) address (a served catalogue), fetched in the background by the picture
// downloader; a picture that cannot be had is logged and the ad shows without it. Authored in "Ads/HouseAdOverlay",
// which the advertising manager spawns beside itself for the whole run.
class HouseAdOverlay : public eng::Component {
public:
    void Start() override;
    void LateUpdate() override;

    // What the countdown says: "Reward in 3", "Close in 3" or "Close".
    [[nodiscard]] static std::string CountdownText(bool rewarded, float secondsLeft);
    // Whether a creative's picture is fetched over the network rather than loaded from the assets.
    [[nodiscard]] static bool IsWebAddress(const std::string& picture);

    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> txt_Title;
    eng::Ref<eng::Text> txt_Countdown;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Image> img_Picture;

private:
    [[nodiscard]] static HouseAdNetwork* Network();
    // Starts showing `picture` (hidden until it is there).
    void ShowPicture(const std::string& picture);
    void OnDownloaded(const std::string& picture, const eng::PictureDownloadResult& result);

    // The picture asked for last, so a frame does not ask again and a late download for an ad
    // that has gone is not shown.
    std::string pictureShown;
};

}  // namespace game
