#include "engine/core/Object.h"

namespace eng {
namespace {

// Shared by every App in the process, on purpose: generations only ever grow, so a handle kept
// from an ended App never resolves to an object of a later one.
struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint8_t> alive;
    std::vector<uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Slots();
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(0);
        t.alive.push_back(0);
    }
    // The generation rises at both birth and death. A new slot's first object gets 1, its death
    // makes that 2, and the next object there gets 3, so a handle holding 1 no longer matches.
    generation = ++t.generations[slot];
    t.alive[slot] = 1;
}

Object::~Object() {
    SlotTable& t = Slots();
    t.alive[slot] = 0;
    ++t.generations[slot];
    t.freeSlots.push_back(slot);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Slots();
    // The bounds test comes first because it guards both index reads.
    return slot < t.generations.size() && t.alive[slot] && t.generations[slot] == generation;
}

}  // namespace eng
