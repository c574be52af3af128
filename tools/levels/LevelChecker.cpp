/*
 * Walks the level catalogue house by house and collects broken data rules as LevelProblem entries
 * instead of stopping at the first. Check loads the catalogue, puts a copy of each house in the
 * scene and hands it to CheckHouse, which installs that house's nav mesh, checks the house as a
 * whole and then runs the per-level checks on each record. The checks share the members out and
 * file, which Report reads, so both must be set before a check runs. The nav mesh is global state,
 * so path queries answer for the house installed last.
 */
#include "tools/levels/LevelChecker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/EnumUtil.h"
#include "game/data/ItemIDNames.h"
#include "game/data/GameAssetsManager.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyPetController.h"
#include "game/player/PetSkinPrefab.h"
#include "game/level/CoverObject.h"
#include "game/level/PrankObjective.h"
#include "game/level/PrankToolBundle.h"
#include "game/play/LevelManager.h"
#include "game/play/LevelPrefab.h"
#include "game/player/PlayerController.h"

namespace tools {
namespace {

using game::Item;
using game::ItemID;
using game::LevelInfo;
using game::LevelPrefab;

// An id without an enum name is given as its number, so the message still tells which one is
// meant.
std::string NameOf(ItemID id) {
    const std::string_view name = game::EnumUtil::Name(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Length on the floor plane: height is dropped, so (3, 5, 4) gives 5.
float Flat(const glm::vec3& v) { return glm::length(glm::vec2(v.x, v.z)); }

std::string Where(const glm::vec3& p) { return fmt::format("({:.2f}, {:.2f})", p.x, p.z); }

// InfoField(2, "fromLevel") gives "LevelPrefab/levelInfos/2/fromLevel".
std::string InfoField(size_t index, const std::string& rest) {
    return fmt::format("LevelPrefab/levelInfos/{}/{}", index, rest);
}

// The asset paths the catalogue file names, in its order (empty when it names none).
std::vector<std::string> CatalogueAssets(const nlohmann::json& doc) {
    std::vector<std::string> out;
    // A missing key falls back to an empty object or array, so a file without components yields an
    // empty list.
    const auto& comps = doc.value("root", nlohmann::json::object()).value("components", nlohmann::json::array());
    // An entry without an asset still adds an empty string, so that Check can pair index i here
    // with levelPrefabs[i].
    for (const auto& c : comps)
        for (const auto& entry : c.value("fields", nlohmann::json::object()).value("levelPrefabs", nlohmann::json::array()))
            out.push_back(entry.is_object() ? entry.value("asset", "") : "");
    return out;
}

// Gives the targets this level names, in the house's order and not the record's. Null slots are
// skipped, and an id without a target adds nothing here; CheckIds reports that case.
std::vector<game::PrankObjective*> ActiveTargets(const LevelPrefab& house, const LevelInfo& info) {
    std::vector<game::PrankObjective*> out;
    for (const auto& t : house.allPrankObjectives)
        if (t && std::find(info.prankObjectives.begin(), info.prankObjectives.end(), t->itemID) != info.prankObjectives.end())
            out.push_back(t.Get());
    return out;
}

// Empty slots are dropped, so a path of three slots with one empty counts as two points in
// CheckDogPath.
std::vector<glm::vec3> Positions(const std::vector<eng::Ref<eng::Transform>>& path) {
    std::vector<glm::vec3> out;
    for (const auto& t : path)
        if (t) out.push_back(t->position());
    return out;
}

}  // namespace

// Level 3 gives "file: level 3: field: message"; level 0 leaves the level part out and gives
// "file: field: message".
std::string LevelProblem::Text() const {
    const std::string where = level > 0 ? fmt::format(" level {}:", level) : "";
    return fmt::format("{}:{} {}: {}", file, where, field, message);
}

void LevelChecker::Report(int level, const std::string& field, const std::string& message) {
    out->push_back({file, level, field, message});
}

bool LevelChecker::Check(std::vector<LevelProblem>& problems) {
    // Problems are appended to the caller's vector, which is not cleared. The pointer stays set
    // after the return, so each run has to set it anew.
    out = &problems;
    file = kCatalogueFile;
    const nlohmann::json* doc = eng::Resources::LoadJson(kCatalogueFile);
    // Both forms of the catalogue are needed: the loaded one gives the houses, the raw JSON gives
    // the asset name to report when a house does not load.
    game::LevelManager* catalogue = doc ? eng::Resources::Load<game::LevelManager>(game::LevelManager::kResourcePath) : nullptr;
    if (!catalogue) return false;
    const std::vector<std::string> assets = CatalogueAssets(*doc);
    if (catalogue->levelPrefabs.empty()) Report(0, "LevelManager/levelPrefabs", "the catalogue names no house");
    int lastFrom = 0;
    for (size_t i = 0; i < catalogue->levelPrefabs.size(); ++i) {
        // CheckHouse leaves file at the house's own path, so it is set back for the catalogue
        // problems below.
        file = kCatalogueFile;
        const std::string asset = i < assets.size() ? assets[i] : "?";
        LevelPrefab* house = catalogue->levelPrefabs[i].Get();
        if (!house) {
            Report(0, fmt::format("LevelManager/levelPrefabs/{}", i), "the house " + asset + " does not load");
            continue;
        }
        // Starts must rise strictly: with houses starting at 1, 6 and 6, the third is reported.
        // The first house has nothing before it and is exempt.
        if (i > 0 && house->fromLevel <= lastFrom)
            Report(0, fmt::format("LevelManager/levelPrefabs/{}", i),
                   fmt::format("{} starts at level {}, not after the house before it ({})", asset, house->fromLevel, lastFrom));
        lastFrom = house->fromLevel;
        LevelPrefab& copy = eng::Instantiate(*house);
        CheckHouse(copy, "Resources/" + asset + ".json", problems);
        // Switched off before it is destroyed, so the copy is already inactive whenever Destroy
        // takes effect.
        copy.gameObject().SetActive(false);
        eng::Destroy(copy.gameObject());
    }
    return true;
}

void LevelChecker::CheckHouse(LevelPrefab& house, const std::string& houseFile, std::vector<LevelProblem>& problems) {
    file = houseFile;
    if (house.levelInfos.empty()) Report(0, "LevelPrefab/levelInfos", "the house has no level record");
    // The size test guards front(), which must not be called on an empty list; that case is
    // reported just above.
    if (house.levelInfos.size() && house.levelInfos.front().fromLevel != house.fromLevel)
        Report(0, "LevelPrefab/levelInfos/0/fromLevel",
               fmt::format("the first record starts at {}, the house at {}", house.levelInfos.front().fromLevel, house.fromLevel));
    // Equal starts count as out of order too: records starting at 1, 4 and 4 report the third.
    for (size_t i = 1; i < house.levelInfos.size(); ++i)
        if (house.levelInfos[i].fromLevel <= house.levelInfos[i - 1].fromLevel)
            Report(house.levelInfos[i].fromLevel, InfoField(i, "fromLevel"), "records are not in ascending order");
    for (size_t i = 0; i < house.allItems.size(); ++i)
        if (!house.allItems[i]) Report(0, fmt::format("LevelPrefab/allItems/{}", i), "names no item");
    const auto nav = house.NavData();
    if (!nav) Report(0, "LevelPrefab/navMeshData", "the nav mesh '" + house.navMeshData + "' cannot be read");
    // Cleared even when this house has no mesh, so that no query is answered by another house's
    // floor. The new mesh must be in place before CheckStarts and the level checks, which sample
    // it and search paths on it.
    eng::NavMesh::RemoveAllNavMeshData();
    if (nav) (void)eng::NavMesh::AddNavMeshData(nav);
    CheckStarts(house, problems);
    CheckBounds(house, problems);
    for (size_t i = 0; i < house.levelInfos.size(); ++i) CheckLevel(house, i, problems);
    eng::NavMesh::RemoveAllNavMeshData();
}

void LevelChecker::CheckLevel(LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems) {
    CheckIds(house, index, problems);
    CheckTools(house, index, problems);
    CheckCameras(house, index, problems);
    CheckDog(house, index, problems);
    // Without a mesh no path could be found, and each item would be reported as out of reach on
    // top of the one real problem, which CheckHouse has already reported.
    if (house.NavData()) CheckReach(house, index, problems);
    if (house.NavData()) CheckRoutineStops(house, index, problems);
}

void LevelChecker::CheckIds(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    // Problems carry the first level the record applies to, not the record's index.
    const int level = info.fromLevel;
    if (info.prankObjectives.empty()) Report(level, InfoField(index, "prankObjectives"), "no prank target: the level cannot be won");
    const auto targets = ActiveTargets(house, info);
    // The search runs over the ids, not the targets found, so that the report can name the exact
    // slot. An id listed twice without a target is reported twice.
    for (size_t j = 0; j < info.prankObjectives.size(); ++j)
        if (std::none_of(targets.begin(), targets.end(), [&](auto* t) { return t->itemID == info.prankObjectives[j]; }))
            Report(level, InfoField(index, fmt::format("prankObjectives/{}", j)),
                   NameOf(info.prankObjectives[j]) + " names no prank target of the house");
    if (info.PrankScores.size() != info.prankObjectives.size())
        Report(level, InfoField(index, "PrankScores"),
               fmt::format("{} scores for {} prank targets", info.PrankScores.size(), info.prankObjectives.size()));
    // Each list is paired with its JSON field name, so one loop checks all three and the report
    // still points at the right field.
    const std::pair<const char*, const std::vector<ItemID>*> lists[] = {
        {"routineItems", &info.routineItems}, {"tutItems", &info.tutItems}, {"decorItems", &info.decorItems}};
    for (const auto& [name, ids] : lists)
        for (size_t j = 0; j < ids->size(); ++j)
            if (!house.GetItem((*ids)[j]))
                Report(level, InfoField(index, fmt::format("{}/{}", name, j)), NameOf((*ids)[j]) + " names no item of the house");
    if (info.routineItems.empty()) Report(level, InfoField(index, "routineItems"), "the enemy has no routine");
    if (info.tutMessages.size() != info.tutItems.size())
        Report(level, InfoField(index, "tutMessages"),
               fmt::format("{} messages for {} tutorial steps", info.tutMessages.size(), info.tutItems.size()));
}

// A camera without its record or without a way to turn is left off in play: the level then lacks
// the challenge it was made for.
void LevelChecker::CheckCameras(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    for (size_t j = 0; j < info.cameraStates.size(); ++j) {
        const game::CameraState& state = info.cameraStates[j];
        const game::EnemyCamera* camera = state.camera.Get();
        if (!camera) {
            Report(info.fromLevel, InfoField(index, fmt::format("cameraStates/{}/camera", j)), "names no security camera");
            continue;
        }
        const std::string field = InfoField(index, fmt::format("cameraStates/{}/states", j));
        if (state.states.empty()) Report(info.fromLevel, field, "camera " + camera->name() + " is given no task");
        // A camera without a model makes the test below true for each state, so its whole schedule
        // is reported.
        const game::PetSkinPrefab* model = camera->petSkin.Get();
        for (const game::PetTaskType type : state.states)
            if (!model || std::none_of(model->tasks.begin(), model->tasks.end(),
                                       [&](const auto& t) { return t && t->TaskType == type; }))
                Report(info.fromLevel, field,
                       fmt::format("camera {} has no task record of type {}", camera->name(), static_cast<int>(type)));
        // The conditions are written as negated ranges so that a NaN, which fails every ordered
        // comparison, is reported as well. An angle of 180 passes; 0 and 181 do not. The field is
        // the house's camera list, because the sweep belongs to the camera and not to the level
        // record.
        if (!(camera->rotateAngle > 0.f && camera->rotateAngle <= 180.f) || !(camera->rotateSpeed > 0.f))
            Report(info.fromLevel, "LevelPrefab/enemyCameras",
                   fmt::format("camera {} sweeps {} degrees at rate {}: it needs 0 to 180 degrees at a rate above 0",
                               camera->name(), camera->rotateAngle, camera->rotateSpeed));
    }
}

void LevelChecker::CheckDog(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    // A level without a schedule makes no use of the dog, so a house without one is fine here.
    if (info.dogStates.empty()) return;
    game::EnemyPetController* dog = house.dogController.Get();
    if (!dog) {
        Report(info.fromLevel, InfoField(index, "dogStates"), "the level has a dog's schedule but the house no dog");
        return;
    }
    // If the manager, the skin or its PetSkinPrefab is missing, model stays null and each
    // scheduled state is reported as having no record.
    const game::GameAssetsManager* assets = game::GameAssetsManager::Instance();
    const eng::GameObject* skin = assets ? assets->GetSkin(dog->skinID) : nullptr;
    const auto* model = skin ? skin->GetComponent<game::PetSkinPrefab>() : nullptr;
    // Gathered over the whole schedule, so that only the paths this level makes the dog use are
    // checked. A dog that only walks here may have an empty run path.
    bool walks = false, runs = false;
    for (size_t j = 0; j < info.dogStates.size(); ++j) {
        const auto record = model ? model->GetTask(info.dogStates[j]) : nullptr;
        if (!record) {
            Report(info.fromLevel, InfoField(index, fmt::format("dogStates/{}", j)),
                   fmt::format("the dog has no task record for the state '{}'", game::ClipStateName(info.dogStates[j])));
            continue;
        }
        walks |= record->TaskType == game::PetTaskType::PetGoto && record->speed == game::Speed::Walk;
        runs |= record->TaskType == game::PetTaskType::PetGoto && record->speed == game::Speed::Run;
    }
    // Without a mesh the paths are still checked for their number of points, but not for where the
    // points lie.
    const bool onMesh = house.NavData() != nullptr;
    if (walks) CheckDogPath("LevelPrefab/dogWalkPath", Positions(house.dogWalkPath), info.fromLevel, onMesh);
    if (runs) CheckDogPath("LevelPrefab/dogRunPath", Positions(house.dogRunPath), info.fromLevel, onMesh);
}

void LevelChecker::CheckDogPath(const char* field, const std::vector<glm::vec3>& points, int level, bool onMesh) {
    if (points.size() < 2)
        Report(level, field, fmt::format("the dog's path has {} point(s); it needs two or more", points.size()));
    // The mesh flag sits in the loop condition, so without a mesh no point is sampled.
    for (size_t i = 0; onMesh && i < points.size(); ++i)
        if (!eng::NavMesh::SamplePosition(points[i], kDogPathTolerance))
            Report(level, fmt::format("{}/{}", field, i), "the point " + Where(points[i]) + " is off the walkable floor");
}

// Tools a rewarded video hands out need no bundle.
void LevelChecker::CheckTools(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    // Both sides are summed per tool. The offer covers all bundles of the house, the need only
    // this level's targets. Two targets that each ask for one of the same tool need 2, so a single
    // bundle holding 1 is reported.
    std::map<ItemID, int> offered, needed;
    for (const auto& bundle : house.allPrankToolBundle)
        if (bundle)
            for (const game::ToolInfo& t : bundle->Tools) offered[t.itemID] += t.count;
    // A required count of 0 or less is taken as one tool, since the target lists the tool at all.
    for (const game::PrankObjective* target : ActiveTargets(house, info))
        for (const game::ToolInfo& t : target->toolsRequired)
            if (t.itemID != ItemID::Tool_VideoReward) needed[t.itemID] += std::max(t.count, 1);
    // Indexing offered with a tool that no bundle holds adds it with a count of 0, which is then
    // the number in the message.
    for (const auto& [tool, count] : needed)
        if (offered[tool] < count)
            Report(info.fromLevel, InfoField(index, "prankObjectives"),
                   fmt::format("the targets need {} x{}; the tool bundles offer {}", NameOf(tool), count, offered[tool]));
}

// A complete path is not enough: its first and last corners must also lie near the points asked
// for. With a tolerance of 0.75, a target 1 m from the path's last corner fails. Only floor
// distance counts, so an anchor's height does not matter.
bool LevelChecker::Reaches(const glm::vec3& from, const glm::vec3& to) const {
    eng::NavMeshPath path;
    if (!eng::NavMesh::CalculatePath(from, to, eng::NavMesh::AllAreas, path)) return false;
    if (path.status != eng::NavMeshPathStatus::PathComplete || path.corners.empty()) return false;
    return Flat(path.corners.front() - from) <= kReachTolerance && Flat(path.corners.back() - to) <= kReachTolerance;
}

// Gathers what this level needs within reach, which is its targets, the bundles holding their
// tools, its routine and tutorial items and the house's covers, then tests each from both
// characters' starts. Ids that resolve to nothing are skipped, as CheckIds and CheckTools deal
// with those.
void LevelChecker::CheckReach(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    std::vector<const Item*> items;
    for (const game::PrankObjective* t : ActiveTargets(house, info)) {
        items.push_back(t);
        for (const game::ToolInfo& tool : t->toolsRequired)
            if (const Item* bundle = house.GetBundleItem(tool.itemID)) items.push_back(bundle);
    }
    for (const auto* ids : {&info.routineItems, &info.tutItems})
        for (ItemID id : *ids)
            if (const Item* item = house.GetItem(id)) items.push_back(item);
    // Covers are picked by type from the whole house, not from the level's lists. The cast of an
    // empty slot gives null, so such slots drop out.
    for (const auto& item : house.allItems)
        if (dynamic_cast<const game::CoverObject*>(item.Get())) items.push_back(item.Get());
    // One item can come from several lists, for example as a target and a tutorial step. Sorting
    // by address brings the repeats together for unique to drop, so an item is reported at most
    // once per character. The reports therefore follow address order, not list order.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    // A missing character is null here and skipped in the loop, since CheckStarts has already
    // reported it.
    const std::pair<const char*, eng::Component*> starts[] = {{"player", house.playerController.Get()},
                                                              {"enemy", house.enemyController.Get()}};
    for (const Item* item : items)
        for (const auto& [who, character] : starts)
            if (character && !Reaches(character->transform().position(), item->GetPos()))
                Report(info.fromLevel, "LevelPrefab/allItems",
                       fmt::format("{} (anchor at {}) cannot be reached from the {}'s start", NameOf(item->itemID),
                                   Where(item->GetPos()), who));
}

// He halts within his stopping distance of where his walk ends, and has arrived only within that
// distance of the anchor itself: a walk ending short of the anchor (an anchor in a wall or a piece
// of furniture) can leave him standing there for good.
void LevelChecker::CheckRoutineStops(LevelPrefab& house, size_t index, std::vector<LevelProblem>&) {
    const LevelInfo& info = house.levelInfos[index];
    const game::EnemyController* enemy = house.enemyController.Get();
    const eng::NavMeshAgent* agent = enemy ? enemy->GetComponent<eng::NavMeshAgent>() : nullptr;
    // The agent supplies the stopping distance quoted in the message, so an enemy without one is
    // not checked.
    if (!agent) return;
    for (ItemID id : info.routineItems) {
        const Item* item = house.GetItem(id);
        if (!item) continue;
        eng::NavMeshPath path;
        // Each walk is measured from the enemy's start, not from the previous routine stop.
        const glm::vec3 from = enemy->transform().position(), to = item->GetPos();
        // An item with no path at all is left to CheckReach, so this check speaks only of walks
        // that end in the wrong place.
        if (!eng::NavMesh::CalculatePath(from, to, eng::NavMesh::AllAreas, path) || path.corners.empty()) continue;
        // This is far stricter than CheckReach: a walk ending 0.30 m from the anchor passes there,
        // within 0.75, but is reported here, above 0.02.
        const float shortBy = Flat(path.corners.back() - to);
        if (shortBy > kAnchorOnMeshTolerance)
            Report(info.fromLevel, InfoField(index, "routineItems"),
                   fmt::format("the enemy's walk to {} ends {:.2f} m short of its anchor at {}: he halts within {:.2f} m "
                               "of the walk's end and would never count as arrived; turn or move it so that its anchor "
                               "stands on the walkable floor",
                               NameOf(id), shortBy, Where(to), agent->stoppingDistance));
    }
}

void LevelChecker::CheckStarts(LevelPrefab& house, std::vector<LevelProblem>&) {
    const std::pair<const char*, eng::Component*> starts[] = {{"playerController", house.playerController.Get()},
                                                              {"enemyController", house.enemyController.Get()}};
    for (const auto& [field, character] : starts) {
        if (!character) {
            Report(0, std::string("LevelPrefab/") + field, "names no character");
            continue;
        }
        const glm::vec3 at = character->transform().position();
        // The search radius is wider than the tolerance, and the distance is then measured on the
        // floor plane. A start 0.3 m off the mesh is found but lies beyond 0.1, one 0.8 m off is
        // not found, and both are reported. Without a mesh only the presence of the character is
        // checked.
        const auto onMesh = house.NavData() ? eng::NavMesh::SamplePosition(at, 0.5f) : std::nullopt;
        if (house.NavData() && (!onMesh || Flat(onMesh->position - at) > kStartTolerance))
            Report(0, std::string("LevelPrefab/") + field,
                   "the start " + Where(at) + " is off the walkable floor: walls or furniture box the character in");
    }
}

void LevelChecker::CheckBounds(LevelPrefab& house, std::vector<LevelProblem>&) {
    const auto nav = house.NavData();
    // Each box is named after its lower corner's field, so a problem with either corner is
    // reported under that name.
    const struct {
        const char* name;
        glm::vec3 lo, hi;
    } boxes[] = {{"BoundBottomLeft", house.BoundBottomLeft, house.BoundUpperRight},
                 {"BoundBottomLeftLandscape", house.BoundBottomLeftLandscape, house.BoundUpperRightLandscape},
                 {"BoundBottomLeftPreview", house.BoundBottomLeftPreview, house.BoundUpperRightPreview}};
    for (const auto& b : boxes) {
        const std::string field = std::string("LevelPrefab/") + b.name;
        // Only x and z are compared, because the box limits movement over the floor. An inverted
        // box is not measured against the house as well.
        if (b.lo.x > b.hi.x || b.lo.z > b.hi.z) {
            Report(0, field, "the camera box is inside out (bottom left past upper right)");
            continue;
        }
        if (!nav) continue;
        // The bounds hold camera positions, so the follow offset is taken off to get the points
        // looked at. With an offset of -5 in z, for example, a camera at z 2 looks at z 7.
        const glm::vec3 lo = b.lo - LevelPrefab::kCameraFollowOffset, hi = b.hi - LevelPrefab::kCameraFollowOffset;
        const glm::vec3 houseLo = nav->boundsMin(), houseHi = nav->boundsMax();
        // Touching the edge of the mesh bounds is allowed; only a corner past it is reported.
        if (lo.x < houseLo.x || lo.z < houseLo.z || hi.x > houseHi.x || hi.z > houseHi.z)
            Report(0, field,
                   fmt::format("the camera may look at {} to {}, outside the house {} to {}", Where(lo), Where(hi),
                               Where(houseLo), Where(houseHi)));
    }
}

}  // namespace tools
