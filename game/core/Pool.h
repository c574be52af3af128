#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The reusable copies of one template object, owned by ObjectPoolManager. Released copies wait,
// disabled, under the pool manager's transform until the next Spawn takes the oldest of them.
class Pool {
public:
    static constexpr int kDefaultCap = 1000;

    Pool() = default;
    explicit Pool(eng::GameObject& prefabObject) : prefab(prefabObject) {}

    // The oldest released copy, re-enabled at the given pose with no parent; a new copy when none
    // is waiting.
    [[nodiscard]] eng::GameObject* Spawn(const glm::vec3& pos, const glm::quat& rot);
    // True when the object belongs to this pool (now released) or is none.
    bool Unspawn(eng::GameObject* obj);
    // Fills the pool up to `count` copies in all, unless `count` is above the cap.
    void MatchObjectCount(int count);
    [[nodiscard]] int GetTotalObjectCount() const;
    // Destroys every live copy; the lists keep their (now dead) entries.
    void Clear();

    eng::Ref<eng::GameObject> prefab;
    std::vector<eng::Ref<eng::GameObject>> inactiveList;
    std::vector<eng::Ref<eng::GameObject>> activeList;
    int cap = kDefaultCap;

private:
    [[nodiscard]] static bool Contains(const std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject* obj);
};

}  // namespace game
