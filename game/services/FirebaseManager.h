#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/ItemID.h"
#include "game/data/ItemLocation.h"
#include "game/services/AdLocation.h"
#include "game/services/AnalyticsQueue.h"
#include "game/services/AnalyticsUploader.h"
#include "game/services/FirebaseRemote.h"
#include "game/services/ServicesConfig.h"

namespace game {

// Turns game happenings into named analytics events with text parameters, and owns the remote
// values. Events go into a durable queue in the data folder (AnalyticsQueue) and from there, in
// batches, to the collector named in services.json (AnalyticsUploader); with none configured the
// queue is all there is. Install-attribution events ("af_...") go into the same queue under their
// own names, whether or not analytics has started. In a player's first run (the preference
// "first_session" still 0) the first occurrence of each event name is sent once more as "s0_" +
// name; quitting the application ends the first run for good.
//
// The player's switch (SetAnalyticsEnabled, kept in the preference "analytics_enabled") turns it
// all off: the queue is cleared and later events are dropped. Until Start has opened the queue the
// manager is not initialised and drops its events, as events before start-up are not kept.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct WinrateParams {
        int level = 0;
        bool isWin = false;
        int firstWinCount = 0;
        int revive_total = 0;
        double duration = 0.0;
        std::string rage;
    };

    // The manager for the whole run on an object kept across scene loads, pointed at `config`'s
    // remote values and collector, its files in the persistent folder.
    static FirebaseManager* Spawn(const ServicesConfig& config);
    // Points the manager at `config`, with its queue and remote-value cache in `dataFolder`.
    // Called before its first frame.
    void Configure(const ServicesConfig& config, const std::filesystem::path& dataFolder);

    [[nodiscard]] bool firebaseInitialized() const { return initialized; }
    [[nodiscard]] FirebaseRemote& remote() { return *remoteValues; }
    [[nodiscard]] AnalyticsQueue* queue() { return events.get(); }
    [[nodiscard]] AnalyticsUploader* uploader() { return upload.get(); }

    [[nodiscard]] bool AnalyticsEnabled() const;
    // Off clears the queue and drops every later event, until it is switched on again.
    // False when the switch could not be saved or the queue not emptied.
    bool SetAnalyticsEnabled(bool enabled);

    void play_level(int lvl);
    void UserAttemptRequestInter();
    void ShowInter();
    void OnInterstitialLoadedEvent();
    void RequestLoadInter();
    void AdInterDisplayed();
    void CloseInter();
    void ShowVideo(AdLocation loc);
    void LoadVideoFail(int errorCode);
    void ShowVideoFail();
    void VideoRewardSuccess(AdLocation loc);
    void videoAds(const std::string& location);
    void winrate(const WinrateParams* params);
    void TrapLose(const std::string& trap);
    void tutorial_begin();
    void tutorial_complete();
    virtual void PlayerPickFirstTool(int playingLevel, double seconds);
    virtual void PlayerSetFirstTrap(int playingLevel, double seconds);
    // A sprung trap: the target's item name and the seconds it stood ready.
    virtual void TriggerTrap(int playingLevel, std::string_view item, double seconds);
    // The inventory's earn-and-spend notification: coins and gems become currency events.
    void OnChangeItemAmount(ItemID item, int amount, ItemLocation location);

    // The playing level index of the player's progress (0 before the saves are loaded).
    [[nodiscard]] static int PlayingLevel();
    // Sends the event, then its first-run copy when this is a first run.
    void LogEvent(const std::string& name, const Parameters& parameters = {});
    void SendAttribution(const std::string& name);

    // Event names seen in this run.
    std::vector<std::string> firstSessionActions;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static constexpr const char* kAnalyticsEnabledKey = "analytics_enabled";
    static constexpr const char* kFirstSessionKey = "first_session";

private:
    void Initialise();
    void Send(const std::string& name, const Parameters& parameters);

    ServicesConfig config;
    std::filesystem::path folder;
    std::unique_ptr<FirebaseRemote> remoteValues;
    std::unique_ptr<AnalyticsQueue> events;
    std::unique_ptr<AnalyticsUploader> upload;
    bool configured = false;
    bool initialized = false;
};

}  // namespace game
