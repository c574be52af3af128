/*
 * Builds a small level around a real GameManager and surrounds it with recorders. The recorders
 * override calls the manager makes and store arguments or counts instead of acting, so a test can
 * read what was asked without running the real behaviour. A test may alter targets after SetUp,
 * then calls SetupLevel to hand the level over, or StartPlaying to go on into play as well. Game
 * time comes from Step, while play time is measured on eng::Clock, which tests move by hand.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/PrankObjective.h"
#include "game/play/CameraManager.h"
#include "game/play/GameManager.h"
#include "game/play/GameScene.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPetController.h"
#include "tests/game/play/HubFixture.h"

// Stand-ins that record what the game manager asks of the parts around it.
class RecordingEnemy : public game::EnemyController {
public:
    void SeekPlayer(float duration) override { seeks.push_back(duration); }
    void RunStateMachine() override { ++runs; }
    std::vector<float> seeks;
    int runs = 0;
};

class RecordingDog : public game::EnemyPetController {
public:
    void RunStateMachine() override { ++runs; }
    int runs = 0;
};

class RecordingPet : public game::PlayerPetController {
public:
    void Init() override { ++inits; }
    void RunStateMachine() override { ++runs; }
    int inits = 0;
    int runs = 0;
};

class RecordingSecurityCamera : public game::EnemyCamera {
public:
    void RunStateMachine() override { ++runs; }
    int runs = 0;
};

// Each call with the game time it came at.
class RecordingCamera : public game::CameraManager {
public:
    // A null target is recorded as "zoom none". The lists calls and times grow together, so the
    // same index in both describes one call.
    void ZoomInATarget(eng::Transform* tr) override {
        calls.push_back("zoom " + (tr ? tr->gameObject().name() : std::string("none")));
        times.push_back(eng::Time::time());
    }
    void SetZoom(bool zm, bool, bool) override {
        calls.push_back(zm ? "zoom in" : "zoom out");
        times.push_back(eng::Time::time());
    }
    std::vector<std::string> calls;
    std::vector<float> times;
};

class RecordingGameScene : public game::GameScene {
public:
    void ActiveUI(bool activated) override { shown.push_back(activated); }
    std::vector<bool> shown;
};

// A level with an enemy, a player and three prank targets; frames of a quarter second keep
// game-time waits exact. The manager starts in the first Step.
class GameManagerFixture : public HubFixture {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        HubFixture::SetUp();
        // A fixed starting moment makes play times exact and repeatable.
        eng::Clock::Set(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
        enemy = &world().CreateGameObject("enemy").AddComponent<RecordingEnemy>();
        player = &world().CreateGameObject("player").AddComponent<game::PlayerController>();
        for (const char* name : {"chair", "toilet", "cake"}) targets.emplace_back(AddTarget(name, false));
        gm = &world().CreateGameObject("game manager").AddComponent<game::GameManager>();
    }

    // The tool list decides the kind of target: with currency set, Tool_VideoReward is added and
    // the manager leaves the target out of prankCount.
    game::PrankObjective* AddTarget(const std::string& name, bool currency, int points = 20) {
        auto& target = world().CreateGameObject(name).AddComponent<game::PrankObjective>();
        if (currency) target.toolsRequired.emplace_back(game::ItemID::Tool_VideoReward, 1);
        target.toolsRequired.emplace_back(game::ItemID::KeoDinh, 1);
        target.PrankPoint = points;
        return &target;
    }

    void SetupLevel() {
        gm->Setup(targets, enemy, player, nullptr, nullptr, {});
    }
    // Starts the manager and ends the warm-up at once.
    void StartPlaying() {
        // Setup comes first so the targets are in place when the manager starts. The step leaves
        // it in the warm-up, from which OnSkipAnim goes to Playing.
        SetupLevel();
        Step(1, kFrame);
        gm->OnSkipAnim();
        ASSERT_EQ(gm->state(), game::GameManager::GameState::Playing);
    }
    // Rounds to whole frames: 0.75 / 0.25 + 0.5 is 3.5, cut to 3 frames. Durations should be
    // multiples of kFrame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    RecordingEnemy* enemy = nullptr;
    game::PlayerController* player = nullptr;
    std::vector<eng::Ref<game::PrankObjective>> targets;
    game::GameManager* gm = nullptr;
};
