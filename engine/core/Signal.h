#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Engine-side multicast callback. Subscribing returns a Subscription that unsubscribes when it is
// destroyed, so an object that dies can never be called. Listeners added during a raise wait for
// the next raise; listeners removed during a raise are skipped.
template <typename... Args>
class Signal {
    struct Slot {
        std::function<void(Args...)> fn;
        bool removed = false;
    };

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept {
            Reset();
            slot = std::move(other.slot);
            return *this;
        }
        ~Subscription() { Reset(); }
        void Reset() {
            if (auto s = slot.lock()) s->removed = true;
            slot.reset();
        }

    private:
        friend class Signal;
        explicit Subscription(std::weak_ptr<Slot> s) : slot(std::move(s)) {}
        std::weak_ptr<Slot> slot;
    };

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn)});
        slots.push_back(slot);
        return Subscription(slot);
    }

    void Raise(Args... args) {
        const auto snapshot = slots;
        for (const auto& s : snapshot)
            if (!s->removed) s->fn(args...);
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& s) { return s->removed; }),
                    slots.end());
    }

    [[nodiscard]] size_t Count() const {
        return static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return !s->removed; }));
    }

private:
    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace eng
