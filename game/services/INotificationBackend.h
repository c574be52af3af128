#pragma once
#include "game/services/GameNotification.h"

namespace game {

// Where GameNotificationsManager sends a notification that is due: the desktop's notification
// service, or the log where there is none. Tests give the manager a recording one. Called on the
// main thread only.
class INotificationBackend {
public:
    virtual ~INotificationBackend() = default;
    // Shows `notification` now, or hands it to something that will shortly; never blocks a frame.
    virtual void Post(const GameNotification& notification) = 0;
    // Once a frame: reports what finished elsewhere (a backend that works on a thread of its own
    // writes its log lines here, on the main thread).
    virtual void Pump() {}
};

}  // namespace game
