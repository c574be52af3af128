/*
 * Gives a recorded run and its replay the same surroundings and plays the recording back. PinClock
 * ties the game's clock to frame time, SaveDigest reduces a save folder to a short text that can
 * be compared, and EndState describes where the run ended up. Replay makes the recording the input
 * source and runs the App once per recorded frame.
 */
#include "game/debug/RecordedRun.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/app/GameWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/debug/RecordedPlay.h"
#include "game/enemies/EnemyController.h"
#include "game/play/GameManager.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

// 2025-01-01 00:00:00 UTC.
constexpr int64_t kWindowlessDay = 1735689600;

// FNV-1a: enough to tell one save folder from another, not a guard against forgery.
void Mix(uint64_t& hash, const std::string& bytes) {
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xffu) * 1099511628211ull;  // ends the field, so "ab"+"c" differs from "a"+"bc"
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no guaranteed order, and the digest depends on the order, so the
    // paths are sorted.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int64_t RecordedRun::ClockStart(bool headless) {
    if (headless) return kWindowlessDay;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void RecordedRun::PinClock(eng::App& app, int64_t unixSeconds) {
    const eng::Clock::TimePoint start{std::chrono::seconds(unixSeconds)};
    // Set at once as well, so that code running before the first frame already sees the pinned
    // time.
    eng::Clock::Set(start);
    // Measured from the start in whole frame time, so rounding never builds up frame by frame.
    app.AddPhaseHook(eng::FramePhase::Input, [start] {
        // Unscaled time keeps the clock independent of the game's time scale: after 2.5 s of
        // frames it reads the start plus 2.5 s.
        const auto run = std::chrono::duration<double>(eng::Time::unscaledTimeAsDouble());
        eng::Clock::Set(start + std::chrono::duration_cast<eng::Clock::TimePoint::duration>(run));
    });
}

std::string RecordedRun::SaveDigest(const std::filesystem::path& folder) {
    // With no files to mix in, this starting value is itself the digest, so an empty and a missing
    // folder agree.
    uint64_t hash = 14695981039346656037ull;
    for (const std::filesystem::path& file : FilesIn(folder)) {
        std::ifstream in(file, std::ios::binary);
        // The path is taken relative to the folder and with forward slashes, so a copy of the
        // folder elsewhere gives the same digest.
        Mix(hash, file.lexically_relative(folder).generic_string());
        Mix(hash, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return fmt::format("{:016x}", hash);
}

std::string RecordedRun::EndState() {
    const GameManager* manager = GameManager::Instance();
    const PlayerController* player = manager ? manager->pController.Get() : nullptr;
    const EnemyController* enemy = manager ? manager->eController.Get() : nullptr;
    if (!player || !enemy) return {};
    const glm::vec3 p = player->transform().position();
    const glm::vec3 e = enemy->transform().position();
    // Only x and z are given; height is left out.
    return fmt::format("player=({:.3f}, {:.3f}) enemy=({:.3f}, {:.3f})", p.x, p.z, e.x, e.z);
}

void RecordedRun::Replay(eng::App& app, eng::GameWindow* window, RecordedPlay& play) {
    eng::Input::SetSource(&play);
    // The loop counter and the play's own position advance separately. They stay in step as long
    // as a pass takes exactly one recorded frame.
    for (int i = 0; i < play.frameCount() && !app.QuitRequested(); ++i) {
        // Read before the frame runs, because taking the input moves the play on to the next
        // frame's length.
        const float delta = play.NextDelta();
        if (window) window->Frame(delta);
        else app.Tick(delta);
    }
    // The source is a plain pointer to the caller's object, so it is cleared before that object
    // can go away.
    eng::Input::SetSource(nullptr);
}

}  // namespace game
