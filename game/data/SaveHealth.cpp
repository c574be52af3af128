/*
 * Holds the session's trouble in one function-local static and turns reports into messages for the
 * player. An unreadable file goes into `kept`, which ReportSaveFailed consults through IsKept, so
 * a refused save over that file goes to the log instead of raising a second message. The sink
 * lives outside the session state, so StartSession clears the sets and flags but leaves the sink
 * in place.
 */
#include "game/data/SaveHealth.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace game {
namespace {

struct Session {
    // Paths are compared as text: the same file spelled differently counts as another one.
    std::set<std::string> kept;
    std::set<std::string> refusalLogged;
    bool saveFailed = false;
    bool toldUnreadable = false;
    bool toldSaveFailed = false;
};

Session& Current() {
    static Session session;
    return session;
}

std::shared_ptr<PlayerNoticeSink>& Sink() {
    static std::shared_ptr<PlayerNoticeSink> sink;
    return sink;
}

// Once per kind and session: a player who cannot save is not to be told on every coin.
void TellOnce(bool& told, const std::string& title, const std::string& message) {
    if (told) return;
    // Set before the message goes out, so a report made from inside ShowMessage cannot show it
    // again.
    told = true;
    if (Sink()) Sink()->ShowMessage(title, message);
    else eng::Log::Warning("Message for the player: {}: {}", title, message);
}

}  // namespace

void SaveHealth::SetNoticeSink(std::shared_ptr<PlayerNoticeSink> sink) { Sink() = std::move(sink); }

void SaveHealth::ReportUnreadable(const std::string& fullPath, const std::string& reason) {
    Session& session = Current();
    session.kept.insert(fullPath);
    TellOnce(session.toldUnreadable, "Saved progress",
             "Your saved progress could not be read (" + fullPath + ": " + reason +
                 "). It is left as it is, and nothing is saved over it until the game starts again.");
}

void SaveHealth::ReportSaveFailed(const std::string& fullPath, const std::string& reason) {
    Session& session = Current();
    // Set before the kept check, so a refused save counts for AnySaveFailed too.
    session.saveFailed = true;
    // The player knows already that this file is kept; the refusal is logged once per file.
    if (IsKept(fullPath)) {
        if (session.refusalLogged.insert(fullPath).second) eng::Log::Warning("Not saving {}: {}", fullPath, reason);
        return;
    }
    TellOnce(session.toldSaveFailed, "Progress not saved",
             "Your progress could not be saved (" + reason +
                 "). You can play on, but what you earn from now on may be lost when the game closes.");
}

bool SaveHealth::IsKept(const std::string& fullPath) { return Current().kept.contains(fullPath); }

bool SaveHealth::AnySaveFailed() { return Current().saveFailed; }

void SaveHealth::StartSession() { Current() = Session{}; }

}  // namespace game
