#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/services/INotificationBackend.h"
#include "game/services/NotificationSchedule.h"

namespace game {

// The game's local notifications, started by the splash and kept for the whole run. What it says
// and when comes from the authored schedule (kSchedulePath); where it goes is the backend: the
// desktop's notification service when the session has a bus (DesktopNotifications), else one log
// line per notification (LoggedNotifications). A windowless run never touches the bus.
//
// AfterStart entries are posted once each, when their delay of real time since Init has passed.
// OnLeave entries are the "come back" reminders: while the game is in the background their delay
// counts and they are posted when it runs out (coming back first cancels them); on quitting they
// are only logged as what would be scheduled, because a desktop process that has quit cannot post
// later and we leave nothing behind on the player's machine to do it for us.
class GameNotificationsManager : public Singleton<GameNotificationsManager> {
public:
    static constexpr const char* kSchedulePath = "notifications/schedule.json";

    // The manager for the whole run on an object kept across scene loads (not yet initialised).
    static GameNotificationsManager* Spawn();
    // The backend for this run: logged lines when `headless` or when the session names no bus.
    [[nodiscard]] static std::unique_ptr<INotificationBackend> PickBackend(bool headless);

    // The schedule under `assetsRoot`; none, with the reason in the log, when it is refused.
    [[nodiscard]] static std::optional<NotificationSchedule> LoadSchedule(const std::filesystem::path& assetsRoot);

    // Loads the authored schedule from the assets and picks the backend for this App's run.
    void Init();
    // Starts over with `backend` and `schedule`; no schedule (a refused file) posts nothing.
    void Init(std::unique_ptr<INotificationBackend> backend, std::optional<NotificationSchedule> schedule);

    [[nodiscard]] bool Initialised() const { return static_cast<bool>(backend); }
    // The entries in force; empty when the file was refused.
    [[nodiscard]] const std::vector<GameNotification>& Scheduled() const;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void PostDue(GameNotification::When when, double since);

    std::unique_ptr<INotificationBackend> backend;
    std::optional<NotificationSchedule> schedule;
    // Parallel to the schedule's entries: posted since its clock last started.
    std::vector<bool> posted;
    double startedAt = 0.0;
    std::optional<double> leftAt;
};

}  // namespace game
