#pragma once
#include <string>

#include "game/services/INotificationBackend.h"

namespace game {

// The backend of a machine with no notification service (a windowless run, no session bus, a
// failed start): each notification becomes one log line, so a tester still sees what the player
// would have been told.
class LoggedNotifications : public INotificationBackend {
public:
    // "Local notification <id>: <title> - <body>", the line Post writes.
    [[nodiscard]] static std::string Line(const GameNotification& notification);

    void Post(const GameNotification& notification) override;
};

}  // namespace game
