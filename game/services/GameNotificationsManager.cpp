/*
 * Posts scheduled notifications through a backend when their delays run out. Init sets the
 * backend, the schedule and the start time; until then the engine callbacks do nothing. Each
 * Update measures the time since start-up and, while the player is away, since leaving, and
 * PostDue posts what has come due. The `posted` flags share their indexes with the schedule's
 * entries and stop an entry from being posted on every frame.
 */
#include "game/services/GameNotificationsManager.h"

#include <algorithm>
#include <utility>

#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/DesktopNotifications.h"
#include "game/services/LoggedNotifications.h"

namespace game {

GameNotificationsManager* GameNotificationsManager::Spawn() {
    eng::GameObject& object = eng::World::Current().CreateGameObject("GameNotificationsManager");
    eng::DontDestroyOnLoad(object);
    return &object.AddComponent<GameNotificationsManager>();
}

std::unique_ptr<INotificationBackend> GameNotificationsManager::PickBackend(bool headless) {
    std::string whyNot = "a windowless run";
    // Open is given `whyNot` so that the log line below can name the reason when there is no
    // desktop backend.
    if (!headless)
        if (auto desktop = DesktopNotifications::Open(whyNot)) return desktop;
    eng::Log::Info("Local notifications: written to the log ({})", whyNot);
    return std::make_unique<LoggedNotifications>();
}

std::optional<NotificationSchedule> GameNotificationsManager::LoadSchedule(const std::filesystem::path& assetsRoot) {
    std::string error;
    auto loaded = NotificationSchedule::Load(assetsRoot / kSchedulePath, kSchedulePath, error);
    if (!loaded) eng::Log::Error("Local notifications: none scheduled, {}", error);
    return loaded;
}

void GameNotificationsManager::Init() {
    const eng::App* app = eng::App::CurrentOrNull();
    // Without a running App the run counts as windowless and the notifications go to the log.
    Init(PickBackend(!app || app->options().headless), LoadSchedule(eng::Resources::AssetsRoot()));
}

void GameNotificationsManager::Init(std::unique_ptr<INotificationBackend> with,
                                    std::optional<NotificationSchedule> entries) {
    backend = std::move(with);
    schedule = std::move(entries);
    // Sized from Scheduled(), so the new schedule must be in place first; PostDue indexes both
    // lists together.
    posted.assign(Scheduled().size(), false);
    startedAt = eng::Time::unscaledTimeAsDouble();
    leftAt.reset();
}

const std::vector<GameNotification>& GameNotificationsManager::Scheduled() const {
    // A static empty list lets the method return a reference even without a schedule.
    static const std::vector<GameNotification> kNone;
    return schedule ? schedule->entries() : kNone;
}

void GameNotificationsManager::Update() {
    if (!backend) return;
    const double now = eng::Time::unscaledTimeAsDouble();
    PostDue(GameNotification::When::AfterStart, now - startedAt);
    if (leftAt) PostDue(GameNotification::When::OnLeave, now - *leftAt);
    backend->Pump();
}

// `since` is the seconds on the clock that belongs to `when`. With a start at 100 and a delay of
// 30, an entry is posted on the first Update at 130 or later; a delay of 0 is due at once.
void GameNotificationsManager::PostDue(GameNotification::When when, double since) {
    const std::vector<GameNotification>& entries = Scheduled();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (posted[i] || entries[i].when != when || since < entries[i].delay) continue;
        posted[i] = true;
        backend->Post(entries[i]);
    }
}

// Leaving starts the reminders' clocks; coming back stops them, so each may be posted again on the
// next leave.
void GameNotificationsManager::OnApplicationPause(bool paused) {
    if (!backend) return;
    if (paused) leftAt = eng::Time::unscaledTimeAsDouble();
    else leftAt.reset();
    const std::vector<GameNotification>& entries = Scheduled();
    // AfterStart flags are left alone, so those entries stay at one post per Init however often
    // the player leaves.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].when == GameNotification::When::OnLeave) posted[i] = false;
}

// Lists each OnLeave entry, including those already posted during an earlier pause.
void GameNotificationsManager::OnApplicationQuit() {
    if (!backend) return;
    for (const GameNotification& entry : Scheduled())
        if (entry.when == GameNotification::When::OnLeave)
            eng::Log::Info("Local notification {} would be scheduled in {} s; not posted, the game has quit: {}", entry.id,
                           entry.delay, entry.title);
}

}  // namespace game
