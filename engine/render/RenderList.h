#pragma once
#include <vector>

namespace eng {

// The live, enabled components of one drawing kind (renderers, cameras, lights...), kept by the
// components themselves: they join in OnEnable and leave in OnDisable or their destructor, so the
// renderer never walks the scene graph and never sees a dead component. Order is join order, which
// breaks ties of the cameras' drawing order.
template <typename T>
class RenderList {
public:
    static void Add(T* item) {
        if (item->renderListIndex >= 0) return;
        item->renderListIndex = static_cast<int>(items().size());
        items().push_back(item);
    }
    static void Remove(T* item) {
        const int index = item->renderListIndex;
        if (index < 0) return;
        auto& list = items();
        // Keep join order (camera ties depend on it): shift the tail down.
        list.erase(list.begin() + index);
        for (size_t i = static_cast<size_t>(index); i < list.size(); ++i) list[i]->renderListIndex = static_cast<int>(i);
        item->renderListIndex = -1;
    }
    [[nodiscard]] static const std::vector<T*>& All() { return items(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace eng
