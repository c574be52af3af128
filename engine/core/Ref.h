#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A handle to a scene object or component that reads as none once the object has been destroyed.
// Hold one of these, never a raw pointer, across frames and across routine waits.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    [[nodiscard]] T* Get() const {
        return (ptr && Object::IsAlive(slot, generation)) ? ptr : nullptr;
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsNone() const { return Get() == nullptr; }

    // Whether this handle ever pointed at something (alive or not): what "assigned" means in
    // authored data, as opposed to "alive".
    [[nodiscard]] bool WasAssigned() const { return ptr != nullptr; }

    void Reset(T* object = nullptr) {
        ptr = object;
        if (object) {
            const Object* base = object;
            slot = base->Slot();
            generation = base->Generation();
        } else {
            slot = 0;
            generation = 0;
        }
    }

    // Two handles are equal when they name the same live object, or are both none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    // Raw pointer as stored, for identity bookkeeping of possibly-dead objects only.
    [[nodiscard]] T* Unchecked() const { return ptr; }

private:
    T* ptr = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Liveness test for a raw pointer obtained this frame.
template <typename T>
[[nodiscard]] inline bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace eng
