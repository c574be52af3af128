#include <gtest/gtest.h>

#include "game/characters/PetTaskCoroutine.h"
#include "game/enemies/AIConeDetection.h"
#include "game/player/PetFollowOtherTaskCoroutine.h"
#include "game/player/PetGotoTaskCoroutine.h"
#include "tests/game/player/PetFixture.h"

namespace {

using game::AnimationClipName;
using game::PetTask;
using game::PetTaskType;
using game::Task;

class PetTaskBodyTest : public PetFixture {
protected:
    std::shared_ptr<PetTask> Record(PetTaskType type, AnimationClipName clip, std::vector<glm::vec3> path = {}) {
        auto t = std::make_shared<PetTask>(clip, type, Task::TaskLoop::Loop, Task::TaskPriority::Normal,
                                           game::Speed::Run, std::move(path));
        t->SetData(eng::Ref<game::BaseBotAnimation>(dog));
        return t;
    }
    void Run(const std::shared_ptr<PetTask>& t) {
        dog->stateMachine->Init({t});
        dog->RunStateMachine();
    }
};

TEST_F(PetTaskBodyTest, TheBodyIsChosenByTypeKeptAcrossStartsAndDroppedWhenTheMachineStops) {
    const auto follow = Record(PetTaskType::PetFollowOther, AnimationClipName::Run);
    const auto go = Record(PetTaskType::PetGoto, AnimationClipName::Idle);
    const auto unknown = Record(static_cast<PetTaskType>(99), AnimationClipName::Sua);
    EXPECT_NE(dynamic_cast<game::PetFollowOtherTaskCoroutine*>(&follow->Body()), nullptr);
    EXPECT_NE(dynamic_cast<game::PetGotoTaskCoroutine*>(&go->Body()), nullptr);
    EXPECT_EQ(typeid(unknown->Body()), typeid(game::PetTaskCoroutine)) << "a type without a body runs the base one";
    EXPECT_EQ(go->Body().task(), go.get());

    // A zero-length stay restarts every few frames with the same body.
    Run(go);
    Frames(1);
    const game::PetTaskCoroutine* first = &go->Body();
    StartLog log;
    Listen(*dog->stateMachine, log);
    Frames(12);
    EXPECT_GE(log.Count(go), 2);
    EXPECT_EQ(&go->Body(), first);
    dog->stateMachine->Stop();
    EXPECT_FALSE(go->HasBody()) << "stopping destroys the current task's body";

    // A copied record never shares its original's body.
    PetTask copy = *go;
    EXPECT_FALSE(copy.HasBody());
}

TEST_F(PetTaskBodyTest, TheConeShowsOnlyWhileTheTaskLetsTheCharacterWatch) {
    auto& eye = world().CreateGameObject("Eye", nullptr, &dog->transform());
    dog->tr_Eye = eng::Ref<eng::Transform>(&eye.transform());
    auto& cone = world().CreateGameObject("Cone", nullptr, &eye.transform());
    cone.AddComponent<game::AIConeDetection>();
    dog->Init();
    struct Case {
        const char* name;
        bool canDetect;
        bool preview;
        bool shown;
    };
    for (const Case& c : {Case{"watching", true, false, true}, Case{"not watching", false, false, false},
                          Case{"a preview never watches", true, true, false}}) {
        dog->IsPreview = c.preview;
        const auto t = Record(PetTaskType::PetGoto, AnimationClipName::Idle);
        t->canDetechOther = c.canDetect;
        t->duration = 5.f;
        Run(t);
        EXPECT_EQ(cone.activeSelf(), c.shown) << c.name;
        dog->stateMachine->Stop();
    }
}

TEST_F(PetTaskBodyTest, GotoWalksItsPathPointByPointOrStaysForItsDuration) {
    const std::vector<glm::vec3> path{{-6.f, 0.f, -8.f}, {-6.f, 0.f, -4.f}, {-2.f, 0.f, -4.f}};
    const auto walk = Record(PetTaskType::PetGoto, AnimationClipName::Run, path);
    walk->loop = Task::TaskLoop::Once;
    Run(walk);
    auto& body = dynamic_cast<game::PetGotoTaskCoroutine&>(walk->Body());
    std::vector<int> indices{body.PathIndex()};
    std::vector<glm::vec3> reachedAt;
    for (int i = 0; i < static_cast<int>(20.f / kFrame) && dog->stateMachine->curTask; ++i) {
        Frames(1);
        if (!walk->HasBody()) break;  // released as the one-shot walk leaves the machine
        if (body.PathIndex() != indices.back()) {
            indices.push_back(body.PathIndex());
            reachedAt.push_back(dog->GetPos());
        }
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(reachedAt.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) EXPECT_LT(Flat(reachedAt[i], path[i]), 0.35f) << "point " << i;
    EXPECT_EQ(dog->stateMachine->curTask, nullptr) << "the one-shot walk has ended";
    EXPECT_FALSE(walk->HasBody()) << "the last task's body is released when the queue runs out";

    // Without a path the character stays put for the record's duration.
    const auto stay = Record(PetTaskType::PetGoto, AnimationClipName::Sua);
    stay->duration = 1.5f;
    stay->loop = Task::TaskLoop::Once;
    const glm::vec3 here = dog->GetPos();
    Run(stay);
    const float start = eng::Time::time();
    while (dog->stateMachine->curTask && eng::Time::time() - start < 5.f) Frames(1);
    EXPECT_NEAR(eng::Time::time() - start, 1.5f, 3 * kFrame);
    EXPECT_LT(Flat(dog->GetPos(), here), 0.05f);
}

}  // namespace
