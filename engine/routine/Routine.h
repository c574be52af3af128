#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace eng {

// Scaled game-time wait, measured from the moment it is handed over. Copyable, so one cached
// object can be shared by every routine.
struct WaitForSeconds {
    float seconds = 0.f;
    explicit WaitForSeconds(float s) : seconds(s) {}
};

// Unscaled wait: runs while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0.f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};

// A wait polled once per frame; the routine stays suspended while KeepWaiting() is true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    [[nodiscard]] virtual bool KeepWaiting() = 0;
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

// A routine started on the scheduler; waiting on it resumes when it has finished.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    [[nodiscard]] bool IsNone() const { return generation == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Any plain value (a state number, an enumeration) handed over as a wait: treated as "next frame",
// but readable by whoever steps the routine by hand.
struct TaggedValue {
    int64_t value = 0;
};

class Routine;

// What a routine hands over at each step. std::monostate is "next frame" (co_yield nullptr).
using WaitValue = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, CustomYieldInstruction*,
                               std::shared_ptr<CustomYieldInstruction>, WaitUntil, WaitWhile,
                               Routine, RoutineHandle, TaggedValue>;

// A resumable routine: a C++ coroutine that co_yields wait values. It does nothing until stepped,
// either by hand (MoveNext/Current, like an enumerator) or by the scheduler (StartRoutine).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Runs to the next co_yield; false once the routine has finished. An exception thrown inside the
    // routine comes out of here.
    bool MoveNext();
    [[nodiscard]] const WaitValue& Current() const;
    // Moves the current value out (to hand a nested routine on to whoever drives this one).
    [[nodiscard]] WaitValue TakeCurrent();
    [[nodiscard]] bool Done() const { return !handle || handle.done(); }
    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle); }
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

private:
    Handle handle{};
};

struct Routine::promise_type {
    WaitValue current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
        current.emplace<std::monostate>();
        return {};
    }
    std::suspend_always yield_value(const WaitForSeconds& w) {
        current = w;
        return {};
    }
    std::suspend_always yield_value(const WaitForSecondsRealtime& w) {
        current = w;
        return {};
    }
    std::suspend_always yield_value(CustomYieldInstruction& w) {
        current = &w;
        return {};
    }
    std::suspend_always yield_value(std::shared_ptr<CustomYieldInstruction> w) {
        current = std::move(w);
        return {};
    }
    template <typename W, typename = std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, W>>>
    std::suspend_always yield_value(std::shared_ptr<W> w) {
        current = std::shared_ptr<CustomYieldInstruction>(std::move(w));
        return {};
    }
    std::suspend_always yield_value(WaitUntil w) {
        current = std::move(w);
        return {};
    }
    std::suspend_always yield_value(WaitWhile w) {
        current = std::move(w);
        return {};
    }
    std::suspend_always yield_value(Routine&& nested) {
        current.emplace<Routine>(std::move(nested));
        return {};
    }
    std::suspend_always yield_value(RoutineHandle h) {
        current = h;
        return {};
    }
    std::suspend_always yield_value(WaitValue&& v) {
        current = std::move(v);
        return {};
    }
    template <typename T, typename = std::enable_if_t<std::is_enum_v<T> || std::is_integral_v<T>>>
    std::suspend_always yield_value(T v) {
        current = TaggedValue{static_cast<int64_t>(v)};
        return {};
    }
};

inline bool Routine::MoveNext() {
    // The body may start routines that grow the scheduler's table and so move this object; only
    // the coroutine's frame stays where it is.
    const Handle frame = handle;
    if (!frame || frame.done()) return false;
    frame.resume();
    if (auto error = std::exchange(frame.promise().error, nullptr)) std::rethrow_exception(error);
    return !frame.done();
}

inline const WaitValue& Routine::Current() const {
    static const WaitValue none;
    return handle ? handle.promise().current : none;
}

inline WaitValue Routine::TakeCurrent() {
    if (!handle) return {};
    WaitValue v = std::move(handle.promise().current);
    handle.promise().current.emplace<std::monostate>();
    return v;
}

}  // namespace eng
