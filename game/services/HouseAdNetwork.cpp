/*
 * Runs full-screen house ads from a catalogue and reports to the handlers in `on`. The constructor
 * reads the embedded catalogue, and Initialise may swap in a served one. A load queues its answer
 * in `pending`; Tick runs it and sets the ready flag that a show needs. Show fills `current`, Tick
 * counts it down, and Finish clears it, called by Tick for a watched video or by Close. Without
 * regular Ticks neither answers nor countdowns move on.
 */
#include "game/services/HouseAdNetwork.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace game {
namespace {

std::optional<HouseAdCreative> ParseCreative(const nlohmann::json& c) {
    // On a const object [] must not be used with a missing key, and get throws on a wrong type, so
    // both are checked first. Only the id is required.
    if (!c.is_object() || !c.contains("id") || !c["id"].is_string()) return std::nullopt;
    HouseAdCreative creative{.id = c["id"].get<std::string>()};
    if (c.contains("title") && c["title"].is_string()) creative.title = c["title"].get<std::string>();
    if (c.contains("picture") && c["picture"].is_string()) creative.picture = c["picture"].get<std::string>();
    // A countdown from 1 s to 60 s; anything else keeps the default.
    if (c.contains("seconds") && c["seconds"].is_number()) {
        const float seconds = c["seconds"].get<float>();
        if (seconds >= 1.f && seconds <= 60.f) creative.seconds = seconds;
    }
    return creative;
}

}  // namespace

std::optional<std::vector<HouseAdCreative>> HouseAdNetwork::ParseCatalogue(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("creatives") || !doc["creatives"].is_array()) return std::nullopt;
    std::vector<HouseAdCreative> list;
    // A bad entry is dropped alone.
    for (const nlohmann::json& c : doc["creatives"])
        if (auto creative = ParseCreative(c)) list.push_back(std::move(*creative));
    return list;
}

HouseAdNetwork::HouseAdNetwork(const ServicesConfig& config)
    : server(config.ads), failLoads(config.adsFail), noFill(config.adsNoFill) {
    // Dumping the document to text puts it through the same checks as a served catalogue. If it is
    // missing or unusable, `creatives` starts empty.
    if (const nlohmann::json* embedded = eng::Resources::LoadJson("ads/catalogue.json"))
        if (auto list = ParseCatalogue(embedded->dump())) creatives = std::move(*list);
}

std::string HouseAdNetwork::ResolvePicture(const std::string& catalogueUrl, const std::string& picture) {
    if (picture.starts_with("http://") || picture.starts_with("https://")) return picture;
    if (picture.empty() || picture.find_first_of("/\\:?#%") != std::string::npos || picture.starts_with("."))
        return {};
    // The query is cut first because it may hold slashes of its own. With "ads/list.json?v=2" and
    // "card.png", base is "ads/list.json", its last slash is at 3, and the result is
    // "ads/card.png".
    const std::size_t query = catalogueUrl.find_first_of("?#");
    const std::string base = catalogueUrl.substr(0, query);
    const std::size_t slash = base.rfind('/');
    return slash == std::string::npos ? std::string() : base.substr(0, slash + 1) + picture;
}

void HouseAdNetwork::Initialise(std::function<void()> finished) {
    if (!server.Configured()) {
        pending.push_back(std::move(finished));
        return;
    }
    // The server's catalogue replaces the embedded one when it reads; either way the network is up.
    eng::HttpRequest r{.url = server.url, .user = server.user, .password = server.password, .bearerToken = server.token,
                       .timeoutSeconds = 10.f, .maxBytes = std::size_t{256} << 10};
    eng::HttpClient::Request(std::move(r), [this, finished = std::move(finished),
                                            token = std::weak_ptr<bool>(alive)](const eng::HttpResponse& answer) {
        // `alive` dies with the network, so an expired token means `this` is gone and must not be
        // touched.
        if (token.expired()) return;
        std::optional<std::vector<HouseAdCreative>> list;
        if (answer.Ok()) list = ParseCatalogue(answer.BodyText());
        if (list)
            for (HouseAdCreative& creative : *list) creative.picture = ResolvePicture(server.url, creative.picture);
        if (list && !list->empty()) creatives = std::move(*list);
        else eng::Log::Warning("Ad catalogue not fetched; the built-in house ads stay");
        if (finished) finished();
    });
}

void HouseAdNetwork::CreateBanner(const std::string& /*unit*/) {
    // Nothing is queued in these cases, since AdNetworkEvents has no event for a banner that
    // failed.
    if (failLoads || noFill || creatives.empty()) return;
    pending.push_back([this] {
        if (on.bannerLoaded) on.bannerLoaded();
    });
}

void HouseAdNetwork::LoadInterstitial(const std::string& /*unit*/) { Load(false); }
void HouseAdNetwork::LoadRewarded(const std::string& /*unit*/) { Load(true); }
bool HouseAdNetwork::IsInterstitialReady(const std::string& /*unit*/) const { return interReady && !current; }
bool HouseAdNetwork::IsRewardedReady(const std::string& /*unit*/) const { return videoReady && !current; }
void HouseAdNetwork::ShowInterstitial(const std::string& /*unit*/) { Show(false); }
void HouseAdNetwork::ShowRewarded(const std::string& /*unit*/) { Show(true); }

void HouseAdNetwork::Load(bool rewarded) {
    // The outcome is worked out when Tick runs this, so a catalogue that arrives in between
    // counts. With both failLoads and noFill set the code is -1, not 204. The flag is set before
    // the handler runs, so a handler that asks for readiness sees the new state.
    pending.push_back([this, rewarded] {
        const int code = failLoads ? kErrorFailed : (noFill || creatives.empty()) ? kErrorNoFill : 0;
        bool& ready = rewarded ? videoReady : interReady;
        ready = code == 0;
        const auto& loaded = rewarded ? on.videoLoaded : on.interLoaded;
        const auto& failed = rewarded ? on.videoLoadFailed : on.interLoadFailed;
        if (code == 0 && loaded) loaded();
        if (code != 0 && failed) failed(code);
    });
}

const HouseAdCreative* HouseAdNetwork::Pick() {
    if (creatives.empty()) return nullptr;
    // With three creatives, `next` values 0, 1, 2, 3 pick 0, 1, 2, 0. The pointer holds only until
    // `creatives` is replaced, so Show copies the creative.
    return &creatives[next++ % creatives.size()];
}

void HouseAdNetwork::Show(bool rewarded) {
    bool& ready = rewarded ? videoReady : interReady;
    const HouseAdCreative* creative = Pick();
    if (!ready || current || !creative) {
        const auto& failed = rewarded ? on.videoDisplayFailed : on.interDisplayFailed;
        pending.push_back([failed] {
            if (failed) failed(kErrorFailed);
        });
        return;
    }
    ready = false;
    current = Showing{rewarded, *creative, creative->seconds};
    const auto& displayed = rewarded ? on.videoDisplayed : on.interDisplayed;
    if (displayed) displayed();
}

void HouseAdNetwork::Tick(float unscaledDelta) {
    // Answers queued by these answers wait for the next frame.
    std::deque<std::function<void()>> now;
    now.swap(pending);
    for (auto& answer : now) answer();
    if (!current) return;
    current->secondsLeft -= unscaledDelta;
    // A video ends by itself here, with its reward; an interstitial is held at 0 until Close ends
    // it.
    if (current->secondsLeft <= 0.f && current->rewarded) Finish(true, true);
    else if (current->secondsLeft < 0.f) current->secondsLeft = 0.f;
}

bool HouseAdNetwork::Close() {
    if (!current) return false;
    if (!current->rewarded && current->secondsLeft > 0.f) return false;
    Finish(current->rewarded, false);
    return true;
}

void HouseAdNetwork::Finish(bool rewarded, bool watched) {
    // Cleared before the handlers run, so they no longer find an ad on screen. The reward is
    // reported before the hidden event.
    current.reset();
    if (rewarded && watched && on.videoRewarded) on.videoRewarded();
    const auto& hidden = rewarded ? on.videoHidden : on.interHidden;
    if (hidden) hidden();
}

}  // namespace game
