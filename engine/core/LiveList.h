#pragma once
#include <vector>

#include "engine/core/EngineServices.h"

namespace eng {

// The live, enabled components of one kind (renderers, cameras, animators, canvases...), kept by
// the components themselves: they join in OnEnable and leave in OnDisable or their destructor, so
// the systems that drive them never walk the scene graph and never see a dead component. T has an
// `int liveListIndex = -1` member. Order is join order (camera ties, canvas ties depend on it).
// Each App has its own lists.
template <typename T>
class LiveList {
public:
    static void Add(T* item) {
        if (item->liveListIndex >= 0) return;
        item->liveListIndex = static_cast<int>(items().size());
        items().push_back(item);
    }
    static void Remove(T* item) {
        const int index = item->liveListIndex;
        if (index < 0) return;
        auto& list = items();
        // Keep join order: shift the tail down.
        list.erase(list.begin() + index);
        for (size_t i = static_cast<size_t>(index); i < list.size(); ++i) list[i]->liveListIndex = static_cast<int>(i);
        item->liveListIndex = -1;
    }
    [[nodiscard]] static const std::vector<T*>& All() { return items(); }

private:
    struct Items {
        std::vector<T*> list;
    };
    static std::vector<T*>& items() { return EngineServices::Current().Get<Items>().list; }
};

}  // namespace eng
