#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/INotificationBackend.h"

namespace game {

// Real notifications on the desktop's notification service, through libnotify on the session bus.
// Every libnotify call runs on one thread of its own, because each is a round trip on the bus that
// may wait on a slow or absent service: the game's frames never do. That thread first asks the
// service who it is; when nobody answers, or a later post fails, the backend is down for the rest
// of the run and each notification becomes the log line LoggedNotifications writes, with the
// reason. Log lines are handed back and written on the main thread by Pump.
// Destroying the backend drops what is still queued and waits for a post in flight.
class DesktopNotifications : public INotificationBackend {
public:
    // Whether this session names a bus to talk to: DBUS_SESSION_BUS_ADDRESS set and, when it is a
    // socket path, that path present. Cheap and never blocks; false with `whyNot` set otherwise.
    [[nodiscard]] static bool SessionBusNamed(std::string& whyNot);
    // The backend when SessionBusNamed; none with `whyNot` otherwise.
    [[nodiscard]] static std::unique_ptr<DesktopNotifications> Open(std::string& whyNot);

    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Post(const GameNotification& notification) override;
    void Pump() override;

    static constexpr const char* kApplicationName = "Prankster";

private:
    struct Outcome {
        eng::LogLevel level;
        std::string text;
    };

    DesktopNotifications();
    // The worker's whole life: start libnotify, ask for the service, then show what is queued.
    void Run();
    // Empty when the service took it, else the reason.
    [[nodiscard]] static std::string Show(const GameNotification& notification);
    [[nodiscard]] static std::string StartService();
    void Report(eng::LogLevel level, std::string text);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<GameNotification> queue;
    std::vector<Outcome> outcomes;
    bool stopping = false;
    std::thread worker;  // last: it starts once everything above exists
};

}  // namespace game
