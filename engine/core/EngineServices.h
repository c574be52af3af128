#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// The state of every engine library for one running App: one slot per state type (the time state,
// the physics worlds, the interface's pointer state...). Each library keeps its own state struct in
// its own folder and reaches it through the current services, so no library needs to know the App
// and the App owns everything without a list of resets. The App creates its services, makes them
// current, fills the slots in layer order and destroys them newest first; destroying the App is the
// only reset. A slot nobody created yet is made on first use (default-constructed).
//
// Code that runs with no App alive (unit tests of a single class, tools) uses a detached set of its
// own that lives for the process; no App ever sees it. Slots are only reached from the main thread.
class EngineServices {
public:
    EngineServices() = default;
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // The services of the current App, or the detached set when no App is current.
    [[nodiscard]] static EngineServices& Current() { return current ? *current : Detached(); }
    // The services of the current App; none when only the detached set is there.
    [[nodiscard]] static EngineServices* CurrentAppOrNull() { return current; }
    // Makes `services` current (nullptr: the detached set) and returns the one it replaces.
    static EngineServices* MakeCurrent(EngineServices* services);

    // The slot of type T, created on first use.
    template <typename T>
    [[nodiscard]] T& Get() {
        const size_t id = IdOf<T>();
        if (id < byId.size() && byId[id]) return static_cast<Slot<T>*>(byId[id])->value;
        return Emplace<T>();
    }
    // Creates the slot of type T now (the App uses it to build slots in layer order). A slot made
    // twice is a programmer error.
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        auto slot = std::make_unique<Slot<T>>(IdOf<T>(), std::forward<Args>(args)...);
        T& value = slot->value;
        Adopt(std::move(slot));
        return value;
    }
    [[nodiscard]] size_t SlotCount() const { return order.size(); }

private:
    struct SlotBase {
        explicit SlotBase(size_t slotId) : id(slotId) {}
        virtual ~SlotBase() = default;
        size_t id;
    };
    template <typename T>
    struct Slot final : SlotBase {
        template <typename... Args>
        explicit Slot(size_t slotId, Args&&... args) : SlotBase(slotId), value(std::forward<Args>(args)...) {}
        T value;
    };

    static EngineServices& Detached();
    static size_t NextId();
    template <typename T>
    static size_t IdOf() {
        static const size_t id = NextId();
        return id;
    }
    void Adopt(std::unique_ptr<SlotBase> slot);

    // The one process-wide pointer: which App's services the facades act on (none: detached).
    static inline EngineServices* current = nullptr;

    std::vector<SlotBase*> byId;
    std::vector<std::unique_ptr<SlotBase>> order;  // creation order; destroyed from the back
};

// Makes a set of services current for a scope and puts the previous one back at its end: an App
// uses it around its frames and its tear-down, so two apps alive at once each act on their own.
class ServicesScope {
public:
    explicit ServicesScope(EngineServices& services) : previous(EngineServices::MakeCurrent(&services)) {}
    ~ServicesScope() { EngineServices::MakeCurrent(previous); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    EngineServices* previous;
};

}  // namespace eng
