/*
 * Hands out copies of a prefab and takes them back for reuse, so a copy moves between two lists
 * instead of being created and destroyed each time. Spawn moves a waiting copy to the active list,
 * or instantiates a new one straight into it; Unspawn moves it back, disabled. MatchObjectCount
 * fills the waiting list ahead of demand.
 */
#include "game/core/Pool.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "game/core/ObjectPoolManager.h"

namespace game {

eng::GameObject* Pool::Spawn(const glm::vec3& pos, const glm::quat& rot) {
    // A copy destroyed behind the pool's back cannot be handed out again.
    std::erase_if(inactiveList, [](const eng::Ref<eng::GameObject>& r) { return r.IsNone(); });
    eng::GameObject* obj = nullptr;
    if (inactiveList.empty()) {
        const eng::GameObject* original = prefab.Get();
        if (!original) return nullptr;
        obj = &eng::Instantiate(*original, pos, rot);
    } else {
        // Unspawn appends, so the front is the copy released longest ago.
        obj = inactiveList.front().Get();
        obj->transform().SetParent(nullptr);
        obj->transform().SetPositionAndRotation(pos, rot);
        obj->SetActive(true);
        inactiveList.erase(inactiveList.begin());
    }
    activeList.emplace_back(obj);
    return obj;
}

bool Pool::Unspawn(eng::GameObject* obj) {
    if (!obj) return true;
    auto it = std::find_if(activeList.begin(), activeList.end(),
                           [obj](const eng::Ref<eng::GameObject>& r) { return r.Get() == obj; });
    if (it != activeList.end()) {
        obj->SetActive(false);
        obj->transform().SetParent(ObjectPoolManager::GetOPMTransform());
        activeList.erase(it);
        inactiveList.emplace_back(obj);
        return true;
    }
    // An object that is already waiting counts as released, so a second Unspawn gives true without
    // listing it twice; an object in neither list gives false and stays untouched.
    return Contains(inactiveList, obj);
}

void Pool::MatchObjectCount(int count) {
    // A count above the cap creates nothing, rather than filling up to the cap. Otherwise, with 3
    // waiting, 2 active and a count of 8, three disabled copies are added.
    if (count > cap) return;
    const eng::GameObject* original = prefab.Get();
    if (!original) return;
    for (int total = GetTotalObjectCount(); total < count; ++total) {
        eng::GameObject& copy = eng::Instantiate(*original);
        copy.SetActive(false);
        copy.transform().SetParent(ObjectPoolManager::GetOPMTransform());
        inactiveList.emplace_back(copy);
    }
}

int Pool::GetTotalObjectCount() const { return static_cast<int>(inactiveList.size() + activeList.size()); }

void Pool::Clear() {
    for (const auto* list : {&inactiveList, &activeList})
        for (const auto& r : *list)
            if (eng::GameObject* go = r.Get()) eng::Destroy(*go);
}

bool Pool::Contains(const std::vector<eng::Ref<eng::GameObject>>& list, const eng::GameObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const eng::Ref<eng::GameObject>& r) { return r.Get() == obj; });
}

}  // namespace game
