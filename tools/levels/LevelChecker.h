#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace game {
class LevelPrefab;
struct LevelInfo;
}  // namespace game

namespace tools {

// One broken invariant: the file it is in, the level it breaks (0 for the catalogue or the house as
// a whole), the JSON field and what is wrong.
struct LevelProblem {
    std::string file;
    int level = 0;
    std::string field;
    std::string message;
    [[nodiscard]] std::string Text() const;
};

// Checks the level catalogue and every house it names, in the current App (its Resources and nav
// world): ids that name no item, targets needing a tool no bundle offers, level objects the nav
// mesh does not join to the player's and the enemy's start, starts off the mesh (a character
// boxed in by colliders), camera boxes that are inside out or outside the house, and a catalogue
// out of order or empty, and routine items whose anchor the enemy's walk ends too far from to
// count as arrived (he would stand there for good), camera records that name no camera or a task
// its model lacks, sweeps that cannot turn, and dog schedules naming a clip the dog has no record
// of or walking a path of fewer than two points or off the mesh. Each house is copied into the scene to be checked (its items only know
// their ids once awake) and destroyed again.
class LevelChecker {
public:
    // How far an item's anchor may be from the walkable mesh and still count as reached, m.
    static constexpr float kReachTolerance = 0.75f;
    // How far a character's start may be from the walkable mesh: it stands on it, or it is boxed in.
    static constexpr float kStartTolerance = 0.1f;
    // How far the enemy's walk to a routine item may end from its anchor (rounding only).
    static constexpr float kAnchorOnMeshTolerance = 0.02f;
    // How far a dog path point may be from the walkable mesh (the dog's own tolerance).
    static constexpr float kDogPathTolerance = 0.5f;
    static constexpr const char* kCatalogueFile = "Resources/Managers/LevelManager.json";

    // False when the catalogue itself cannot be read (bad input); the problems found otherwise.
    bool Check(std::vector<LevelProblem>& problems);

private:
    void CheckHouse(game::LevelPrefab& house, const std::string& file, std::vector<LevelProblem>& problems);
    void CheckLevel(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckIds(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckTools(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckRoutineStops(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckReach(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckStarts(game::LevelPrefab& house, std::vector<LevelProblem>& problems);
    void CheckBounds(game::LevelPrefab& house, std::vector<LevelProblem>& problems);
    void CheckCameras(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckDog(game::LevelPrefab& house, size_t index, std::vector<LevelProblem>& problems);
    void CheckDogPath(const char* field, const std::vector<glm::vec3>& points, int level, bool onMesh);
    void Report(int level, const std::string& field, const std::string& message);
    [[nodiscard]] bool Reaches(const glm::vec3& from, const glm::vec3& to) const;

    std::string file;
    std::vector<LevelProblem>* out = nullptr;
};

}  // namespace tools
