#pragma once
#include "game/core/DeviceScreen.h"
#include "game/play/GameEventsSystem.h"
#include "game/ui/PopupManager.h"
#include "tests/support/TestWorld.h"

// A fresh world with the hub's class-wide state put back to the start of a run: the events and the
// last orientation outlive every world, so one test's listeners must not reach the next.
class HubFixture : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        ResetHub();
    }
    void TearDown() override {
        ResetHub();
        TestWorld::TearDown();
    }

private:
    static void ResetHub() {
        game::GameEventsSystem::RemoveAllListenersOfAllEvents();
        game::PopupManager::OnShowDone.RemoveAllListeners();
        game::PopupManager::OnCloseDoneEvent.RemoveAllListeners();
        game::GameEventsSystem::currentOrient = game::Orient::Portrait;
        game::DeviceScreen::Reset();
    }
};
