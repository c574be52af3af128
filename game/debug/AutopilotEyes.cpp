/*
 * Turns the scene into a fresh AutopilotView on each call to Look. Each watcher is first described
 * from its present pose, then compared with what was remembered of it at the previous look to work
 * out its velocity, its turn rate and the range its head sweeps. That memory, `lastSeen`, is the
 * one state kept between calls. The rates are differences divided by `deltaTime`, so it has to be
 * the time since the previous Look.
 */
#include "game/debug/AutopilotEyes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/BaseBotAnimation.h"
#include "game/enemies/AIConeDetection.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/level/CoverObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/CameraManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInventoryBehaviour.h"

namespace game {
namespace {

// The result is not normalised: a facing of (0, -0.6, 0.8) becomes (0, 0, 0.8), so users that need
// a unit direction must divide by its length.
[[nodiscard]] glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.f, v.z}; }

// A watcher as its cone is drawn: from its eye, along its facing, as far and as wide as it sees.
[[nodiscard]] AutopilotView::Watcher Cone(const BaseBotAnimation& bot) {
    // A bot with no eye transform is taken to see from its own body.
    AutopilotView::Watcher w;
    const eng::Transform* eye = bot.tr_Eye.Get();
    const eng::Transform& body = eye ? *eye : bot.transform();
    w.position = body.position();
    w.forward = Flat(body.forward());
    w.range = bot.MaxViewRange();
    // The view stores the angle to either side of the facing: an `angleOfView` of 90 gives 45.
    w.halfAngleDegrees = bot.angleOfView * 0.5f;
    return w;
}

template <typename T>
void AddWatchers(std::vector<BaseBotAnimation*>& out) {
    for (T* t : eng::FindObjectsOfType<T>()) out.push_back(t);
}

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
[[nodiscard]] float YawOf(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

// Brings an angle into -180 to 180, so the difference of two yaws becomes the shorter turn: -340
// gives 20.
[[nodiscard]] float Wrapped(float degrees) { return std::remainder(degrees, 360.f); }

// The enemy's fan can be hidden for a recording while he still sees; a camera's or the dog's
// shows exactly while it watches.
[[nodiscard]] bool ShowsItsFan(const BaseBotAnimation& bot) {
    if (dynamic_cast<const EnemyController*>(&bot)) return true;
    // A bot with no cone visual at all counts as watching, the cautious reading for the planner.
    const AIConeDetection* cone = bot.coneVisual.Get();
    return !cone || cone->gameObject().activeInHierarchy();
}

// A head counts as sweeping once it has been seen turning through more than this.
constexpr float kSweepSeen = 5.f;

}  // namespace

void AutopilotEyes::Look(AutopilotView& view, float deltaTime) {
    // Starting from an empty view keeps the lists from growing frame by frame, and whatever is not
    // found in the scene falls back to its default.
    view = AutopilotView{};
    LookAtPlayer(view);
    LookAtWatchers(view, deltaTime);
    LookAtObjects(view);
    LookAtCamera(view);
}

void AutopilotEyes::LookAtPlayer(AutopilotView& view) {
    const PlayerController* player = eng::FindObjectOfType<PlayerController>();
    if (!player) return;
    view.player = player->GetPos();
    view.playerHidden = player->IsHiding();
    // Held by the dog the stick does nothing either, and a person sees him held.
    view.playerBusy = player->IsUsing() || player->IsPicking() || !player->CanMove;
    if (const PlayerInventoryBehaviour* inventory = player->GetComponent<PlayerInventoryBehaviour>())
        for (const auto& [id, count] : inventory->ToolCountById) view.held[id] = count;
}

void AutopilotEyes::LookAtWatchers(AutopilotView& view, float deltaTime) {
    std::vector<BaseBotAnimation*> bots;
    AddWatchers<EnemyController>(bots);
    AddWatchers<EnemyCamera>(bots);
    AddWatchers<EnemyPetController>(bots);
    // The new memories go into a separate list because `last` points into `lastSeen` during the
    // loop. Swapping the list in afterwards also forgets bots that are gone; one that comes back
    // starts with a new sweep range.
    std::vector<Memory> seen;
    for (BaseBotAnimation* bot : bots) {
        AutopilotView::Watcher w = Cone(*bot);
        w.watching = ShowsItsFan(*bot);
        w.mounted = dynamic_cast<const EnemyCamera*>(bot) != nullptr;
        const auto last = std::find_if(lastSeen.begin(), lastSeen.end(), [&](const Memory& m) { return m.bot.Get() == bot; });
        Memory now{eng::Ref<BaseBotAnimation>(bot)};
        Remember(w, last == lastSeen.end() ? nullptr : &*last, deltaTime, now);
        seen.push_back(now);
        view.watchers.push_back(w);
    }
    lastSeen = std::move(seen);
}

void AutopilotEyes::Remember(AutopilotView::Watcher& w, const Memory* last, float deltaTime, Memory& now) {
    now.position = w.position;
    // On a first look the sweep is zero degrees wide and the rates keep their defaults, since
    // there is nothing to compare with.
    now.yaw = now.low = now.high = YawOf(w.forward);
    if (!last) return;
    const float turned = Wrapped(now.yaw - last->yaw);
    // The yaw runs on past 180 instead of jumping, so low and high stay true ends. From 170 to a
    // measured -170 the turn is 20, the stored yaw becomes 190, and the sweep spans 170 to 190 and
    // not 340 degrees.
    now.yaw = last->yaw + turned;
    now.low = std::min(last->low, now.yaw);
    now.high = std::max(last->high, now.yaw);
    // A frame in which no time passes would divide by zero.
    if (deltaTime > 0.f) {
        w.velocity = Flat(w.position - last->position) / deltaTime;
        w.turnRate = turned / deltaTime;
    }
    if (!w.mounted) return;
    w.sweeps = now.high - now.low > kSweepSeen;
    // Only the low end is wrapped, and the high end is set from it to keep the width: 190 to 270
    // becomes -170 to -90, while 170 to 250 stays and passes 180.
    w.sweepLow = Wrapped(now.low);
    w.sweepHigh = w.sweepLow + (now.high - now.low);
}

void AutopilotEyes::LookAtObjects(AutopilotView& view) {
    // Finished targets and picked bundles are listed as well, with a flag; choosing among them is
    // left to the planner.
    for (const PrankObjective* t : eng::FindObjectsOfType<PrankObjective>())
        view.targets.push_back({t->GetPos(), t->State() == PrankObjectiveState::Wait, t->toolsRequired});
    for (const PrankToolBundle* b : eng::FindObjectsOfType<PrankToolBundle>())
        view.bundles.push_back({b->GetPos(), b->isPicked(), b->Tools});
    for (const CoverObject* c : eng::FindObjectsOfType<CoverObject>()) view.covers.push_back(c->GetPos());
}

// The movement reads the camera pivot's flattened axes; the screen shows the same turn.
void AutopilotEyes::LookAtCamera(AutopilotView& view) {
    // Without a camera manager or pivot the view keeps its default axes.
    const CameraManager* camera = CameraManager::Instance();
    const eng::Transform* pivot = camera ? camera->gameplayCameraPivotPos.Get() : nullptr;
    if (!pivot) return;
    view.cameraForward = Flat(pivot->forward());
    view.cameraRight = Flat(pivot->right());
}

}  // namespace game
