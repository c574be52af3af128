/*
 * Drives one ad network through a table of event handlers and puts the game's own rules in front
 * of it. A show request passes the marketing, setting and timing checks, stores the caller's
 * actions and starts the ad; the network's later events then run those actions, load the next ad
 * and set the next allowed time. Failed loads leave a retry time that Update polls. The network
 * must have its events before it is initialised, and the ad units are loaded only once it reports
 * that it is up.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SpawnPersistent.h"
#include "game/data/UserData.h"
#include "game/play/MarketingMode.h"
#include "game/services/FirebaseManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/HouseAdOverlay.h"

namespace game {
namespace {

// Runs `report` on the analytics manager when there is one.
template <typename F>
void Report(F&& report) {
    if (FirebaseManager* analytics = FirebaseManager::Instance()) report(*analytics);
}

void Run(const AdsManager::Action& action) {
    if (action) action();
}

}  // namespace

AdsManager* AdsManager::Spawn(const ServicesConfig& config) {
    eng::GameObject& object = eng::World::Current().CreateGameObject("AdsManager");
    eng::DontDestroyOnLoad(object);
    AdsManager& manager = object.AddComponent<AdsManager>();
    manager.UseNetwork(std::make_unique<HouseAdNetwork>(config));
    if (!SpawnPersistent<HouseAdOverlay>("Ads/HouseAdOverlay")) eng::Log::Error("Ads/HouseAdOverlay is missing");
    return &manager;
}

AdsManager::TimePoint AdsManager::After(double seconds) {
    // The seconds may be fractional, so they are converted explicitly to the clock's whole ticks.
    return eng::Clock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::duration<double>(seconds));
}

// Attempt 1 waits 2 seconds, attempt 3 waits 8, and from attempt 6 on the wait stays at 64.
double AdsManager::BackOff(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

bool AdsManager::CanAds() {
    const UserData* data = UserData::Instance();
    // Before any user data exists, ads count as allowed.
    return data ? data->canAds() : true;
}

void AdsManager::Awake() {
    Singleton::Awake();
    // A provisional wait, replaced when the network comes up and again when the remote values
    // arrive.
    nextTimeShowInter = After(30.0);
    // A reward asked for in one scene must not pay into the next one.
    sceneChange = eng::SceneManager::sceneLoaded().Subscribe([this](eng::Scene&) { ClearRewardCallbacks(); });
}

void AdsManager::ClearRewardCallbacks() {
    OnRewardSuccess = {};
    OnRewardFail = {};
    rewardedLoc = AdLocation::Generic;
}

void AdsManager::UseNetwork(std::unique_ptr<IAdNetwork> network) {
    ads = std::move(network);
    // Set before Initialise, so an event raised during start-up already finds its handler.
    ads->SetEvents({
        .bannerLoaded = [this] { ShowBanner(); },
        .interLoaded = [this] { Report([](FirebaseManager& a) { a.OnInterstitialLoadedEvent(); }); retryAttemptInter = 0; },
        .interLoadFailed = [this](int code) { OnInterLoadFailed(code); },
        .interDisplayFailed = [this](int code) { OnInterDisplayFailed(code); },
        .interDisplayed = [] { Report([](FirebaseManager& a) { a.AdInterDisplayed(); }); },
        .interHidden = [this] { OnInterHidden(); },
        .videoLoaded = [this] { retryAttemptVideo = 0; },
        .videoLoadFailed = [this](int code) { OnVideoLoadFailed(code); },
        .videoDisplayFailed = [this](int code) { OnVideoDisplayFailed(code); },
        .videoDisplayed = [] {},
        .videoClicked = [] {},
        .videoHidden = [this] { LoadRewardedAd(); nextTimeShowInter = After(interCooldown); },
        .videoRewarded = [this] { OnVideoRewarded(); },
    });
    // The network may answer late, so the callback holds a reference it checks instead of a bare
    // this.
    ads->Initialise([token = eng::Ref<AdsManager>(this)] {
        if (AdsManager* self = token.Get()) self->Init();
    });
}

void AdsManager::Init() {
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsManager::InitializeBannerAds() { ads->CreateBanner(adsBannerId); }

void AdsManager::InitializeInterstitialAds() {
    LoadInterstitial();
    // Without analytics there are no remote values to ask, and the first interstitial waits 15
    // seconds.
    nextTimeShowInter = After(FirebaseManager::Instance() ? FirebaseManager::Instance()->remote().GetTimeFirstInter() : 15.0);
}

void AdsManager::InitializeRewardedAds() { LoadRewardedAd(); }

void AdsManager::Update() {
    if (!remoteApplied)
        if (FirebaseManager* analytics = FirebaseManager::Instance(); analytics && analytics->remote().FetchDone)
            ApplyRemoteValues();
    const TimePoint now = eng::Clock::Now();
    if (retryInterAt && now >= *retryInterAt) {
        // Cleared before loading: if the load fails at once, its handler sets a new retry time
        // that a later reset would wipe out.
        retryInterAt.reset();
        LoadInterstitial();
    }
    if (retryVideoAt && now >= *retryVideoAt) {
        retryVideoAt.reset();
        LoadRewardedAd();
    }
    // Unscaled time keeps the network running while the game is slowed or paused.
    if (ads) ads->Tick(eng::Time::unscaledDeltaTime());
}

void AdsManager::ApplyRemoteValues() {
    const FirebaseRemote& remote = FirebaseManager::Instance()->remote();
    // Update tests this flag, so the values are applied once and later changes to the public
    // fields are not overwritten each frame.
    remoteApplied = true;
    interCooldown = remote.GetTimeShowInter();
    interFromLevel = remote.GetInterFromLevel();
    // The first wait starts over from the moment the values arrive, not from launch.
    nextTimeShowInter = After(remote.GetTimeFirstInter());
    isShowBanner = remote.isShowBanner();
    // The rectangle spans the full screen width; reserving it does not show the banner.
    if (isShowBanner) bannerLayout = {0.f, 0.f, static_cast<float>(eng::Screen::width()), remote.GetBannerHeight()};
    else HideBanner();
}

void AdsManager::ShowBanner() {
    // The network's banner event can come before the remote values or after them, so the switch is
    // tested here as well.
    if (!CanAds() || MarketingMode::MarketingOn() || !isShowBanner || !ads) return;
    ads->ShowBanner();
    isBannerShowing = true;
}

void AdsManager::HideBanner() {
    if (ads) ads->HideBanner();
    isBannerShowing = false;
    bannerLayout = {};
}

bool AdsManager::TryToShowInterstitial(Action callbackSuccess, Action callbackFail) {
    if (MarketingMode::MarketingOn()) {
        Run(callbackSuccess);
        return true;
    }
    // Drops the actions of the previous request, so a late event cannot run them on behalf of this
    // one.
    callbackInterSuccess = {};
    callbackInterFail = {};
    if (eng::Clock::Now() >= nextTimeShowInter && CanAds() && FirebaseManager::PlayingLevel() >= interFromLevel) {
        Report([](FirebaseManager& a) { a.UserAttemptRequestInter(); });
        if (!ads || !ads->IsInterstitialReady(adsIntId)) return false;
        // Stored before the ad is started, because its outcome comes back through the events.
        callbackInterSuccess = std::move(callbackSuccess);
        callbackInterFail = std::move(callbackFail);
        ads->ShowInterstitial(adsIntId);
        Report([](FirebaseManager& a) { a.ShowInter(); });
        return true;
    }
    // No ad is due, so the caller's flow continues at once. The false result means that nothing
    // was shown, not that the request failed.
    Run(callbackSuccess);
    return false;
}

void AdsManager::LoadInterstitial() {
    Report([](FirebaseManager& a) { a.RequestLoadInter(); });
    if (ads) ads->LoadInterstitial(adsIntId);
}

void AdsManager::LoadRewardedAd() {
    if (ads) ads->LoadRewarded(adsRVId);
}

void AdsManager::OnInterLoadFailed(int code) {
    eng::Log::Error("OnInterstitialFailedEvent adUnitId = {}; errorCode = {}", adsIntId, code);
    lastError = AdsError{adsIntId, code};
    // Counted before the delay is computed, so the first failure waits 2 seconds; a successful
    // load sets the count back to 0.
    ++retryAttemptInter;
    retryInterAt = After(BackOff(retryAttemptInter));
    Run(callbackInterFail);
}

void AdsManager::OnInterDisplayFailed(int code) {
    eng::Log::Error("InterstitialFailedToDisplayEvent adUnitId = {}; errorCode = {}", adsIntId, code);
    lastError = AdsError{adsIntId, code};
    LoadInterstitial();
    Run(callbackInterFail);
}

void AdsManager::OnInterHidden() {
    Report([](FirebaseManager& a) { a.CloseInter(); });
    LoadInterstitial();
    // The cool-down runs from the moment the ad closes, so time spent watching it does not count.
    nextTimeShowInter = After(interCooldown);
    Run(callbackInterSuccess);
}

void AdsManager::ShowVideoReward(AdLocation loc, Action successAction, Action failAction) {
    if (MarketingMode::MarketingOn() || !CanAds()) {
        // A player for whom ads are off gets the reward without a video.
        Run(successAction);
        return;
    }
    OnRewardSuccess = std::move(successAction);
    OnRewardFail = std::move(failAction);
    // Kept until the reward event, which carries no placement of its own.
    rewardedLoc = loc;
    if (ads && ads->IsRewardedReady(adsRVId)) {
        ads->ShowRewarded(adsRVId);
        Report([loc](FirebaseManager& a) { a.ShowVideo(loc); });
        return;
    }
    Run(OnRewardFail);
}

void AdsManager::OnVideoLoadFailed(int code) {
    Report([code](FirebaseManager& a) { a.LoadVideoFail(code); });
    eng::Log::Error("OnRewardedAdFailedEvent adUnitId = {}; errorCode = {}", adsRVId, code);
    lastError = AdsError{adsRVId, code};
    ++retryAttemptVideo;
    retryVideoAt = After(BackOff(retryAttemptVideo));
}

void AdsManager::OnVideoDisplayFailed(int code) {
    Report([](FirebaseManager& a) { a.ShowVideoFail(); });
    eng::Log::Error("OnRewardedAdFailedToDisplayEvent adUnitId = {}; errorCode = {}", adsRVId, code);
    LoadRewardedAd();
    // Emptied before it runs, so an action that asks for another video can store a new one without
    // losing it.
    Action fail = std::exchange(OnRewardFail, {});
    Run(fail);
}

void AdsManager::OnVideoRewarded() {
    // Copied because the field is reset below, before the action runs.
    const AdLocation loc = rewardedLoc;
    Report([loc](FirebaseManager& a) { a.VideoRewardSuccess(loc); });
    eng::Log::Info("reward success");
    // Taken out first, so a reward can pay only once even if the action asks for another video.
    Action success = std::exchange(OnRewardSuccess, {});
    // Reset before the action, which may request another video and set its own placement.
    rewardedLoc = AdLocation::Generic;
    Run(success);
    nextTimeShowInter = After(interCooldown);
}

}  // namespace game
