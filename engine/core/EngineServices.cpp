#include "engine/core/EngineServices.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
EngineServices::~EngineServices() {
    // Newest first; a slot's destructor may still reach an older one (or, rarely, make a new one,
    // which is then destroyed next).
    while (!order.empty()) {
        std::unique_ptr<SlotBase> slot = std::move(order.back());
        order.pop_back();
        byId[slot->id] = nullptr;
        slot.reset();
    }
    if (current == this) current = nullptr;
}

// Never destroyed: code without an App may still run while statics are torn down at exit.
EngineServices& EngineServices::Detached() {
    static EngineServices* detached = new EngineServices;
    return *detached;
}

EngineServices* EngineServices::MakeCurrent(EngineServices* services) {
    EngineServices* previous = current;
    current = services;
    return previous;
}

size_t EngineServices::NextId() {
    static size_t next = 0;
    return next++;
}

void EngineServices::Adopt(std::unique_ptr<SlotBase> slot) {
    const size_t id = slot->id;
    if (id >= byId.size()) byId.resize(id + 1, nullptr);
    if (byId[id]) {
        Log::Error("An engine state slot was created twice");
        std::abort();
    }
    byId[id] = slot.get();
    order.push_back(std::move(slot));
}

}  // namespace eng
