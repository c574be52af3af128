#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/characters/BaseAnimation.h"
#include "game/core/ObjectPoolManager.h"
#include "game/data/GameAssetsManager.h"
#include "game/player/PlayerSkinPrefab.h"
#include "game/ui/AudioManager.h"
#include "tests/support/TestWorld.h"

// Records every sound and music stop the characters ask for, with the game time of the request.
class RecordingAudio : public game::AudioManager {
public:
    struct Played {
        std::string name;
        bool femaleMix;
        float time;
    };
    float PlaySound(const std::string& soundName, bool femaleMix) override {
        played.push_back({soundName, femaleMix, eng::Time::time()});
        return 0.f;
    }
    void StopMusic() override { ++musicStops; }
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        for (const Played& p : played) n += p.name == name;
        return n;
    }
    std::vector<Played> played;
    int musicStops = 0;
};

// A world with an audio recorder and an object pool, and helpers that make characters wearing the
// authored skins. Frames are 1/64 s so that times add up exactly.
class CharacterFixture : public testing_support::TestWorld {
protected:
    static constexpr float kFrame = 1.f / 64.f;

    void SetUp() override {
        TestWorld::SetUp();
        audio = &world().CreateGameObject("Audio").AddComponent<RecordingAudio>();
        world().CreateGameObject("Pool").AddComponent<game::ObjectPoolManager>();
        Step(1, kFrame);
    }

    template <typename T = game::BaseAnimation>
    T& Character(game::ItemID skinId, const std::string& name = "Character") {
        T& c = world().CreateGameObject(name).AddComponent<T>();
        c.skinID = skinId;
        return c;
    }

    template <typename T = game::BaseAnimation>
    T& LoadedCharacter(game::ItemID skinId, const std::string& name = "Character") {
        T& c = Character<T>(skinId, name);
        c.LoadSkin();
        return c;
    }

    void Frames(int n) { Step(n, kFrame); }
    // Advances the animator by hand: the app's animation phase is wired by the app itself.
    static void Animate(game::BaseAnimation& c, float dt) {
        if (eng::Animator* a = c.Anim()) a->Evaluate(dt);
    }

    RecordingAudio* audio = nullptr;
};
