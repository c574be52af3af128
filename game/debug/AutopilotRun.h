#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/debug/AutopilotPlanner.h"
#include "game/debug/AutopilotPopupHand.h"

namespace game {

class Autopilot;
class GameManager;
class OperaKingAutopilot;

// Levels played by the built-in player from the command line. It waits, on an object kept across
// loads, until the game scene has built its level (the game manager knows the player), then puts an
// Autopilot beside itself. When the game is over it takes the autopilot's finger off the stick and
// writes the level's result line. After a win with levels still to play it goes on as a player
// would, through the win popup and whatever follows it (AutopilotPopupHand), to the next level;
// after a loss, or the last level, it tells its owner once whether every level was won.
class AutopilotRun : public eng::Component {
public:
    using OverHandler = std::function<void(bool allWon)>;

    // Starts waiting for the first of `levels` levels; `onOver` hears the outcome once. A run that
    // does not `steer` only watches and reports (the replay of an autopilot's recorded play, whose
    // recorded input does the steering and the tapping).
    static AutopilotRun& Attach(OverHandler onOver, int levels = 1, bool steer = true);

    // The autopilot at work, or none before a level is built and after its game is over.
    [[nodiscard]] Autopilot* Pilot() const { return pilot.Get(); }
    // Every level asked for was played and won.
    [[nodiscard]] bool AllWon() const { return played == levelsToPlay && allWon; }
    // The run stopped short (out of frames): the result line of the level left unfinished.
    void ReportUnfinished();
    // The result line of the level played last, once it has one.
    [[nodiscard]] const std::string& LastResult() const { return lastResult; }

    void Update() override;

    // The longest stretch without a line from the autopilot, game seconds.
    static constexpr float kQuietSeconds = 20.f;
    // How long the last won level waits for its win popup, game seconds.
    static constexpr float kWinPopupWait = 10.f;

    OverHandler onOver;
    int levelsToPlay = 1;
    bool steer = true;

private:
    void BeginLevel(GameManager& manager);
    void EndLevel(bool won);
    void LogChange();
    void WaitForWinPopup();
    void PlayArenaOnTheWay();
    void Finish();

    eng::Ref<Autopilot> pilot;
    eng::Ref<OperaKingAutopilot> arenaPilot;
    eng::Ref<GameManager> levelManager;
    AutopilotPopupHand hand;
    int levelNumber = 0;
    float levelStart = 0.f;
    bool levelReported = true;
    bool finished = false;
    bool closing = false;
    float closingSince = 0.f;
    bool allWon = true;
    int played = 0;
    AutopilotPlanner::Intent lastIntent = AutopilotPlanner::Intent::Idle;
    glm::vec3 lastGoal{0.f};
    float lastLine = 0.f;
    std::string lastResult;
};

}  // namespace game
