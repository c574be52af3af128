/*
 * Builds named events with text parameters and passes them through Send, which needs an open queue
 * and the player's switch on. LogEvent also waits for Initialise and repeats a name's first use in
 * a first run; SendAttribution skips both rules. Set-up order matters: Awake puts in empty remote
 * values, Configure replaces them, Start opens the queue and uploader, and Initialise then starts
 * the remote fetch. After that Update drives the uploads.
 */
#include "game/services/FirebaseManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/data/ItemManager.h"
#include "game/data/LevelDataManager.h"
#include "game/data/UserData.h"

namespace game {
namespace {

// Pads to at least two digits and never cuts: 7 becomes "07", 123 stays "123".
std::string TwoDigits(int value) { return fmt::format("{:02d}", value); }
// Rounds to the nearest whole number, halves away from zero: 12.5 becomes "13".
std::string Whole(double value) { return std::to_string(std::lround(value)); }

}  // namespace

FirebaseManager* FirebaseManager::Spawn(const ServicesConfig& config) {
    eng::GameObject& object = eng::World::Current().CreateGameObject("FirebaseManager");
    eng::DontDestroyOnLoad(object);
    FirebaseManager& manager = object.AddComponent<FirebaseManager>();
    manager.Configure(config, eng::PersistentFolder::Path());
    return &manager;
}

// Must run after Awake, which would put the empty remote values back, and before Start, which
// opens the queue in `folder`.
void FirebaseManager::Configure(const ServicesConfig& services, const std::filesystem::path& dataFolder) {
    config = services;
    folder = dataFolder;
    remoteValues = std::make_unique<FirebaseRemote>(config.remoteConfig, folder / "remote_values.json");
    configured = true;
}

void FirebaseManager::Awake() {
    Singleton::Awake();
    // Gives remote() an object to return before Configure; its getters answer with their defaults.
    remoteValues = std::make_unique<FirebaseRemote>(ServiceEndpoint{}, std::filesystem::path{});
    ItemManager::OnChangeItemAmount.AddListener(this, &FirebaseManager::OnChangeItemAmount);
}

// Stands for the client's start-up check: analytics is ready once its queue is open.
void FirebaseManager::Start() {
    if (!configured) Configure(config, eng::PersistentFolder::Path());
    // The queue stays local until it is known to be open. On failure `events` and `upload` stay
    // null and `initialized` false, so events are dropped and the remote fetch is not started.
    auto queue = std::make_unique<AnalyticsQueue>(folder / AnalyticsQueue::kFileName);
    if (!queue->IsOpen()) {
        eng::Log::Error("Could not resolve all Firebase dependencies: {}", queue->problem());
        return;
    }
    events = std::move(queue);
    if (!AnalyticsEnabled()) events->Clear();
    // The uploader is built on *events, so the queue must already be in its final place; declared
    // later in the class, the uploader is also destroyed first.
    upload = std::make_unique<AnalyticsUploader>(config.analytics, *events, eng::Platform::DeviceUniqueIdentifier());
    Initialise();
}

void FirebaseManager::Initialise() {
    eng::Log::Info("----------------Init FIREBASE------------------");
    // The client's own sign-in event goes straight to the queue, before the first-run rule applies.
    if (AnalyticsEnabled()) events->Append("login", {});
    initialized = true;
    remoteValues->FetchDataAsync();
}

void FirebaseManager::Update() {
    if (upload && AnalyticsEnabled()) upload->Tick(eng::Time::unscaledTimeAsDouble());
}

// Sets the flag that LogEvent checks for first-run copies. A run that ends without this call
// leaves the flag as it was, so a first run would be followed by another.
void FirebaseManager::OnApplicationQuit() {
    eng::Preferences& preferences = eng::Preferences::Shared();
    preferences.SetInt(kFirstSessionKey, 1);
    preferences.Save();
}

void FirebaseManager::OnDestroy() {
    ItemManager::OnChangeItemAmount.RemoveListener(this, &FirebaseManager::OnChangeItemAmount);
    Singleton::OnDestroy();
}

// A missing preference reads as 1, so analytics is on until the player switches it off.
bool FirebaseManager::AnalyticsEnabled() const { return eng::Preferences::Shared().GetInt(kAnalyticsEnabledKey, 1) != 0; }

bool FirebaseManager::SetAnalyticsEnabled(bool enabled) {
    eng::Preferences& preferences = eng::Preferences::Shared();
    preferences.SetInt(kAnalyticsEnabledKey, enabled ? 1 : 0);
    const bool saved = preferences.Save();
    // Switching on, or having no queue, counts as cleared; otherwise Clear decides, and it runs
    // even when the save failed.
    const bool cleared = enabled || !events || events->Clear();
    return saved && cleared;
}

void FirebaseManager::Send(const std::string& name, const Parameters& parameters) {
    if (events && AnalyticsEnabled()) events->Append(name, parameters);
}

// Names are compared without their parameters and noted before the first-run preference is read.
// In a first run, two calls with "show_inter" queue show_inter, s0_show_inter, show_inter.
void FirebaseManager::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!initialized) return;
    Send(name, parameters);
    for (const std::string& seen : firstSessionActions)
        if (seen == name) return;
    firstSessionActions.push_back(name);
    if (eng::Preferences::Shared().GetInt(kFirstSessionKey, 0) != 0 || name.empty()) return;
    eng::Log::Info("<color=magenta> first_session: {}</color>", name);
    Send("s0_" + name, parameters);
}

void FirebaseManager::SendAttribution(const std::string& name) { Send(name, {}); }

int FirebaseManager::PlayingLevel() {
    const UserData* data = UserData::Instance();
    const LevelDataManager* levels = data ? data->levelDataManager.Get() : nullptr;
    return levels ? levels->playingLevel() : 0;
}

// Levels up to 9 also get an event name of their own, and so their own first-run copy: 7 logs
// "play_level_07" and then "play_level" with level "07", while 12 logs just "play_level".
void FirebaseManager::play_level(int lvl) {
    if (lvl <= 9) LogEvent("play_level_" + TwoDigits(lvl));
    LogEvent("play_level", {{"level", TwoDigits(lvl)}});
}

void FirebaseManager::UserAttemptRequestInter() {
    SendAttribution("af_inters_ad_eligible");
    LogEvent("show_inter_attempt");
}

void FirebaseManager::ShowInter() {
    SendAttribution("af_inters_api_called");
    LogEvent("show_inter");
}

void FirebaseManager::OnInterstitialLoadedEvent() { LogEvent("load_inter_success"); }

void FirebaseManager::RequestLoadInter() { LogEvent("request_inter"); }

void FirebaseManager::AdInterDisplayed() {
    SendAttribution("af_inters_ad_displayed");
    LogEvent("show_inter_success");
}

void FirebaseManager::CloseInter() { LogEvent("close_inter"); }

void FirebaseManager::ShowVideo(AdLocation loc) {
    LogEvent("user_attempt_show_rv", {{"location", std::string(EnumUtil::Name(loc))}});
}

void FirebaseManager::LoadVideoFail(int /*errorCode*/) { LogEvent("load_rv_fail"); }

void FirebaseManager::ShowVideoFail() { LogEvent("sdk_attempt_show_rv"); }

void FirebaseManager::VideoRewardSuccess(AdLocation loc) {
    LogEvent("sdk_rv_success", {{"location", std::string(EnumUtil::Name(loc))}});
}

void FirebaseManager::videoAds(const std::string& location) {
    LogEvent("videoAds", {{"location", location}, {"level", std::to_string(PlayingLevel())}});
}

// A null result is ignored. A win in level 5 after 83.6 seconds carries level "05" and duration
// "84"; `rage` goes with losses alone.
void FirebaseManager::winrate(const WinrateParams* params) {
    if (!params) return;
    eng::Log::Info("[______ winrate ______]\n___ level: {}\n___ status: {}\n___ firstWinCount: {}\n___ revive_total: {}"
                   "\n___ duration: {}",
                   params->level, params->isWin ? "win" : "lose", params->firstWinCount, params->revive_total,
                   params->duration);
    if (params->isWin)
        LogEvent("win_level", {{"level", TwoDigits(params->level)},
                               {"firstWinCount", TwoDigits(params->firstWinCount)},
                               {"revive_total", TwoDigits(params->revive_total)},
                               {"duration", Whole(params->duration)}});
    else
        LogEvent("lose_level", {{"level", TwoDigits(params->level)}, {"rage", params->rage}});
}

void FirebaseManager::TrapLose(const std::string& trap) {
    if (!trap.empty()) LogEvent("trap_lose", {{"trap_id", trap}});
}

void FirebaseManager::tutorial_begin() { LogEvent("tutorial_begin"); }

void FirebaseManager::tutorial_complete() { LogEvent("tutorial_complete"); }

// The level is not padded here, unlike in play_level: 7 is sent as "7".
void FirebaseManager::PlayerPickFirstTool(int playingLevel, double seconds) {
    LogEvent("pick_first_tool", {{"level", std::to_string(playingLevel)}, {"time", Whole(seconds)}});
}

void FirebaseManager::PlayerSetFirstTrap(int playingLevel, double seconds) {
    LogEvent("set_first_trap", {{"level", std::to_string(playingLevel)}, {"time", Whole(seconds)}});
}

void FirebaseManager::TriggerTrap(int /*playingLevel*/, std::string_view item, double seconds) {
    LogEvent("trigger_trap", {{"trap_id", std::string(item)}, {"time", Whole(seconds)}});
}

// The sign picks the event name and stays in the value: -50 coins give "spend_virtual_currency"
// with value "-50". An amount of 0 also counts as spending.
void FirebaseManager::OnChangeItemAmount(ItemID item, int amount, ItemLocation location) {
    if (item != ItemID::Coin && item != ItemID::Gem) return;
    const std::string name = amount <= 0 ? "spend_virtual_currency" : "earn_virtual_currency";
    const std::string itemName(EnumUtil::Name(item)), where(EnumUtil::Name(location));
    eng::Log::Info("{} {} {} {}", name, itemName, amount, where);
    LogEvent(name, {{"virtual_currency_name", itemName},
                    {"value", std::to_string(amount)},
                    {"location", where},
                    {"level", std::to_string(PlayingLevel())}});
}


}  // namespace game
