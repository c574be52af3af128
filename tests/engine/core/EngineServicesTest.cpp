/*
 * Checks that EngineServices makes a slot on first request, hands back the same one afterwards and
 * destroys its slots newest first, and that ServicesScope switches the current set and restores
 * it. Slots here write to a log from their destructors; a test destroys the services by closing an
 * inner block, then compares the log, which belongs to the fixture and so outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineServices.h"

namespace {

using eng::EngineServices;

std::vector<std::string>* destroyed = nullptr;

// A slot that records its end.
template <int N>
struct Recorder {
    ~Recorder() { destroyed->push_back("slot" + std::to_string(N)); }
};

// A slot whose destructor reaches for a slot nobody made yet.
struct Reacher {
    ~Reacher() {
        destroyed->push_back("reacher");
        (void)services->Get<Recorder<12>>();
    }
    EngineServices* services = nullptr;
};

class EngineServicesTest : public ::testing::Test {
protected:
    void SetUp() override { destroyed = &log; }
    void TearDown() override { destroyed = nullptr; }
    std::vector<std::string> log;
};

TEST_F(EngineServicesTest, SlotsAreMadeOnceAndEndNewestFirst) {
    {
        EngineServices services;
        services.Emplace<Recorder<1>>();
        Recorder<2>& second = services.Get<Recorder<2>>();
        EXPECT_EQ(&services.Get<Recorder<2>>(), &second);
        (void)services.Get<Recorder<3>>();
        EXPECT_EQ(services.SlotCount(), 3u);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"slot3", "slot2", "slot1"}));
}

TEST_F(EngineServicesTest, ASlotMadeDuringTearDownEndsToo) {
    {
        EngineServices services;
        services.Emplace<Recorder<1>>();
        // Being the newest slot, Reacher ends first; its Get then makes slot 12 while the services
        // are already tearing down, and that one must end before slot 1.
        services.Emplace<Reacher>().services = &services;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"reacher", "slot12", "slot1"}));
}

TEST_F(EngineServicesTest, ScopesNestAndPutThePreviousServicesBack) {
    // Without a scope Current() still gives a usable set.
    EngineServices& detached = EngineServices::Current();
    EXPECT_EQ(EngineServices::CurrentAppOrNull(), nullptr);
    EngineServices outer, inner;
    {
        eng::ServicesScope useOuter(outer);
        {
            eng::ServicesScope useInner(inner);
            EXPECT_EQ(&EngineServices::Current(), &inner);
        }
        EXPECT_EQ(&EngineServices::Current(), &outer);
    }
    EXPECT_EQ(&EngineServices::Current(), &detached);
    // Each set keeps its own slots.
    outer.Get<int>() = 4;
    EXPECT_EQ(inner.Get<int>(), 0);
    EXPECT_EQ(detached.Get<int>(), 0);
}

}  // namespace
