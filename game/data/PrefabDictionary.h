#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ItemID.h"
#include "game/data/PrefabId.h"

namespace game {

// Shared effect templates by name and by item, authored in
// assets/Resources/Managers/PrefabDictionary.json and loaded on first use. Lookups give none when
// there is no entry or the catalogue cannot be loaded.
class PrefabDictionary : public eng::Component {
public:
    static constexpr const char* kResourcePath = "Managers/PrefabDictionary";

    struct PrefabEntry {
        PrefabId id = PrefabId::Fireworks;
        eng::Ref<eng::GameObject> obj;

        template <typename B>
        static void Describe(B& f) {
            f.Field("id", &PrefabEntry::id).Field("obj", &PrefabEntry::obj);
        }
    };
    struct ItemPrefabEntry {
        ItemID id = ItemID::None;
        eng::Ref<eng::GameObject> obj;

        template <typename B>
        static void Describe(B& f) {
            f.Field("id", &ItemPrefabEntry::id).Field("obj", &ItemPrefabEntry::obj);
        }
    };

    // Loads the catalogue the first time; none (with the loader's error) when it cannot be read.
    [[nodiscard]] static PrefabDictionary* Instance();

    [[nodiscard]] static eng::GameObject* Get(PrefabId id);
    [[nodiscard]] static eng::GameObject* Get(ItemID id);

    std::vector<PrefabEntry> PrefabList;
    std::vector<ItemPrefabEntry> ItemPrefabList;

private:
    static inline eng::Ref<PrefabDictionary> instance{};
};

}  // namespace game
