#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// Identifies a listener added with AddListener(call) (a lambda or other callable that has no
// target and method to compare), so that it can be removed again.
struct OvoListenerId {
    std::uint64_t value = 0;
    friend bool operator==(const OvoListenerId&, const OvoListenerId&) = default;
};

// The game's multicast event, with zero to three arguments (OvoEvent<>, OvoEvent<bool>,
// OvoEvent<EnemyController*, PlayerController*>...). Each hub event is a small named subclass.
//
// Listeners run synchronously, in the order they were added, on the raiser's stack. A listener is
// identified by its target object and member function (or by the free function), so adding the
// same one twice makes it run twice and RemoveListener takes away the most recently added copy.
//
// Raising works on the listener list as it was when Invoke started: listeners added or removed by
// a listener take effect from the next raise. An exception thrown by a listener propagates to the
// raiser and the listeners after it are not run for that raise. A listener whose target is a scene
// object or component that has been destroyed is skipped.
template <typename... Args>
    requires(sizeof...(Args) <= 3)
class OvoEvent {
public:
    using Call = std::function<void(Args...)>;

    OvoEvent(const OvoEvent&) = delete;
    OvoEvent& operator=(const OvoEvent&) = delete;

    template <typename C, typename Target>
        requires std::is_base_of_v<C, Target>
    void AddListener(Target* target, void (C::*method)(Args...)) {
        Append(MemberKey(target, method), [target, method](Args... args) { (target->*method)(args...); },
               Guard(target));
    }
    template <typename C, typename Target>
        requires std::is_base_of_v<C, Target>
    void AddListener(const Target* target, void (C::*method)(Args...) const) {
        Append(MemberKey(target, method), [target, method](Args... args) { (target->*method)(args...); },
               Guard(target));
    }
    void AddListener(void (*function)(Args...)) {
        Append(FunctionKey(function), [function](Args... args) { function(args...); }, {});
    }
    // A callable with no identity of its own (a capturing lambda, a std::function); keep the id to
    // remove it. A lambda that captures nothing is a free function and goes by that identity.
    template <typename F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_convertible_v<F, void (*)(Args...)>)
    OvoListenerId AddListener(F&& call) {
        const OvoListenerId id{++nextAnonymous()};
        Key key;
        key.anonymous = id.value;
        Append(key, Call(std::forward<F>(call)), {});
        return id;
    }

    template <typename C, typename Target>
        requires std::is_base_of_v<C, Target>
    void RemoveListener(Target* target, void (C::*method)(Args...)) {
        Remove(MemberKey(target, method));
    }
    template <typename C, typename Target>
        requires std::is_base_of_v<C, Target>
    void RemoveListener(const Target* target, void (C::*method)(Args...) const) {
        Remove(MemberKey(target, method));
    }
    void RemoveListener(void (*function)(Args...)) { Remove(FunctionKey(function)); }
    void RemoveListener(OvoListenerId id) {
        Key key;
        key.anonymous = id.value;
        Remove(key);
    }

    void RemoveAllListeners() { act.reset(); }

    void Invoke(Args... args) const {
        const auto snapshot = act;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) {
            if (l.guard.WasAssigned() && l.guard.IsNone()) continue;
            l.call(args...);
        }
    }

    [[nodiscard]] int ListenerCount() const { return act ? static_cast<int>(act->size()) : 0; }

protected:
    OvoEvent() = default;
    ~OvoEvent() = default;

    struct Key {
        const void* target = nullptr;
        const std::type_info* methodType = nullptr;
        unsigned char method[32] = {};
        std::uint64_t anonymous = 0;

        [[nodiscard]] bool operator==(const Key& o) const {
            const bool sameType = methodType == o.methodType || (methodType && o.methodType && *methodType == *o.methodType);
            return target == o.target && sameType && anonymous == o.anonymous &&
                   std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };

    struct Listener {
        Key key;
        Call call;
        eng::Ref<eng::Object> guard;
    };

    // The listeners in the order they were added; none when there are none. Replaced, never edited,
    // so that a raise in progress keeps walking the list it started with.
    std::shared_ptr<const std::vector<Listener>> act;

private:
    template <typename Target, typename M>
    [[nodiscard]] static Key MemberKey(const Target* target, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.target = static_cast<const void*>(target);
        key.methodType = &typeid(M);
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    [[nodiscard]] static Key FunctionKey(void (*function)(Args...)) {
        Key key;
        key.methodType = &typeid(function);
        std::memcpy(key.method, &function, sizeof(function));
        return key;
    }
    template <typename Target>
    [[nodiscard]] static eng::Ref<eng::Object> Guard(const Target* target) {
        if constexpr (std::is_base_of_v<eng::Object, Target>)
            return eng::Ref<eng::Object>(const_cast<eng::Object*>(static_cast<const eng::Object*>(target)));
        else
            return {};
    }
    [[nodiscard]] static std::uint64_t& nextAnonymous() {
        static std::uint64_t counter = 0;
        return counter;
    }

    void Append(const Key& key, Call call, eng::Ref<eng::Object> guard) {
        auto next = act ? std::make_shared<std::vector<Listener>>(*act) : std::make_shared<std::vector<Listener>>();
        next->push_back(Listener{key, std::move(call), guard});
        act = std::move(next);
    }
    void Remove(const Key& key) {
        if (!act) return;
        const auto it = std::find_if(act->rbegin(), act->rend(), [&](const Listener& l) { return l.key == key; });
        if (it == act->rend()) return;
        auto next = std::make_shared<std::vector<Listener>>(*act);
        next->erase(next->begin() + (std::distance(it, act->rend()) - 1));
        act = next->empty() ? nullptr : std::shared_ptr<const std::vector<Listener>>(std::move(next));
    }
};

}  // namespace game
