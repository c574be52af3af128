/*
 * Passes notifications from the game's thread to a worker thread that shows them, and passes log
 * lines back. Post fills `queue` and wakes the worker; Run takes entries one at a time, calls
 * Show, and leaves what is to be logged in `outcomes` through Report; Pump empties that list on
 * the caller's thread. One mutex guards both lists and the stopping flag.
 */
#include "game/services/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "game/services/LoggedNotifications.h"

namespace game {

bool DesktopNotifications::SessionBusNamed(std::string& whyNot) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        whyNot = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
        return false;
    }
    // A socket path can be checked without talking to anyone; other kinds of address are tried.
    constexpr std::string_view kPath = "unix:path=";
    const std::string_view text(address);
    if (text.starts_with(kPath)) {
        // In "unix:path=/run/bus,guid=1" this cuts out "/run/bus". Without a comma, find returns
        // npos, the length becomes huge, and substr stops at the end of the text.
        const std::string path(text.substr(kPath.size(), text.find(',') - kPath.size()));
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) {
            whyNot = "the session bus " + path + " does not exist";
            return false;
        }
    }
    return true;
}

std::unique_ptr<DesktopNotifications> DesktopNotifications::Open(std::string& whyNot) {
    if (!SessionBusNamed(whyNot)) return nullptr;
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<DesktopNotifications>(new DesktopNotifications());
}

DesktopNotifications::DesktopNotifications() : worker([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
    {
        const std::lock_guard lock(mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // falling asleep. The lock is released before join, as the worker needs it to wake up.
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void DesktopNotifications::Post(const GameNotification& notification) {
    {
        const std::lock_guard lock(mutex);
        queue.push_back(notification);
    }
    wake.notify_one();
}

void DesktopNotifications::Pump() {
    std::vector<Outcome> done;
    {
        const std::lock_guard lock(mutex);
        // Swapping keeps the lock short: the log is written after it is released, so the worker is
        // not held up in Report.
        done.swap(outcomes);
    }
    for (const Outcome& outcome : done) eng::Log::Write(outcome.level, outcome.text);
}

// Takes the mutex itself, so Run must not hold it when it calls this.
void DesktopNotifications::Report(eng::LogLevel level, std::string text) {
    const std::lock_guard lock(mutex);
    outcomes.push_back({level, std::move(text)});
}

std::string DesktopNotifications::StartService() {
    if (!notify_init(kApplicationName)) return "libnotify did not start";
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr)) return "no notification service answers on the bus";
    g_free(name);
    return {};
}

std::string DesktopNotifications::Show(const GameNotification& notification) {
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    // The reason is copied before the error that owns the message is freed.
    std::string reason = ok ? "" : (error && error->message ? error->message : "the notification service refused it");
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    return reason;
}

void DesktopNotifications::Run() {
    std::string down = StartService();
    if (down.empty()) Report(eng::LogLevel::Info, "Local notifications: shown on the desktop");
    else Report(eng::LogLevel::Warning, "Local notifications: " + down + "; they are written to the log instead");
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Stopping wins over waiting entries, which is how the queue is dropped on exit.
        if (stopping) break;
        const GameNotification next = std::move(queue.front());
        queue.pop_front();
        // Show may block on the bus; with the lock still held, Post would block the game's thread
        // as well.
        lock.unlock();
        // Once `down` has a reason it stays set. If the third post fails, the third is logged with
        // that reason, and the fourth is logged without trying Show.
        if (down.empty()) down = Show(next);
        if (!down.empty()) Report(eng::LogLevel::Info, LoggedNotifications::Line(next) + " (not shown: " + down + ")");
    }
    if (notify_is_initted()) notify_uninit();
}

}  // namespace game
