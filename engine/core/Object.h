#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Base of everything that lives in a scene. Each object owns a slot in a table of live objects;
// the slot's generation changes when the object dies, which is what lets a Ref<T> read as none
// afterwards instead of dangling.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] int GetInstanceID() const { return static_cast<int>(slot) + 1; }
    [[nodiscard]] uint32_t Slot() const { return slot; }
    [[nodiscard]] uint32_t Generation() const { return generation; }
    // True from the moment Destroy was asked for; the object itself dies at the end of the frame.
    [[nodiscard]] bool IsDestroyPending() const { return destroyPending; }

    [[nodiscard]] static bool IsAlive(uint32_t slot, uint32_t generation);

protected:
    Object();
    void MarkDestroyPending() { destroyPending = true; }

private:
    friend class World;
    uint32_t slot;
    uint32_t generation;
    bool destroyPending = false;
};

}  // namespace eng
