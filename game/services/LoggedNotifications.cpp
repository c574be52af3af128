/*
 * Writes a notification to the log as one line of text, built by Line so the wording can be
 * checked without logging.
 */
#include "game/services/LoggedNotifications.h"

#include "engine/core/Log.h"

namespace game {

std::string LoggedNotifications::Line(const GameNotification& notification) {
    return "Local notification " + notification.id + ": " + notification.title + " - " + notification.body;
}

void LoggedNotifications::Post(const GameNotification& notification) { eng::Log::Info(Line(notification)); }

}  // namespace game
