/*
 * Looks up shared effect templates by scanning the list for the kind of id given, in a catalogue
 * that Instance loads and keeps.
 */
#include "game/data/PrefabDictionary.h"

#include "engine/assets/Resources.h"

namespace game {
namespace {
template <typename List, typename Id>
eng::GameObject* FindObject(const List& list, Id id) {
    // The first entry with the id wins if it appears twice.
    for (const auto& entry : list)
        if (entry.id == id) return entry.obj.Get();
    return nullptr;
}
}  // namespace

PrefabDictionary* PrefabDictionary::Instance() {
    // Once the kept reference yields nothing, the next call loads the catalogue again.
    if (PrefabDictionary* alive = instance.Get()) return alive;
    PrefabDictionary* loaded = eng::Resources::Load<PrefabDictionary>(kResourcePath);
    instance = eng::Ref<PrefabDictionary>(loaded);
    return loaded;
}

eng::GameObject* PrefabDictionary::Get(PrefabId id) {
    const PrefabDictionary* catalogue = Instance();
    return catalogue ? FindObject(catalogue->PrefabList, id) : nullptr;
}

eng::GameObject* PrefabDictionary::Get(ItemID id) {
    const PrefabDictionary* catalogue = Instance();
    return catalogue ? FindObject(catalogue->ItemPrefabList, id) : nullptr;
}

}  // namespace game
