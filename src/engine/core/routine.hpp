#pragma once
// Resumable routines as C++20 coroutines. A routine is written as a member
// function returning Routine and started with Component::startRoutine; it may
// `co_await` a wait or another Routine (which runs to its end first). Take
// parameters by value: a routine outlives the call that starts it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

struct WaitForSeconds {
    float seconds;  // scaled game time: stands still at time scale 0
};
struct WaitForRealSeconds {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> done;  // checked once a frame
};

// What the routine runner reads while a routine is resumed.
struct RoutineClock {
    double time = 0;
    double unscaledTime = 0;
    std::uint64_t frame = 0;
    static const RoutineClock*& current();
};

class Routine {
public:
    struct TimeWait {
        double wake;
        bool unscaled;
    };
    struct FrameWait {};
    struct UntilWait {
        std::function<bool()> done;
    };
    struct ChildWait {};
    using Wait = std::variant<std::monostate, TimeWait, FrameWait, UntilWait, ChildWait>;

    struct promise_type;
    using Coro = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        std::uint64_t suspendedFrame = 0;
        Coro child;   // owned: a nested routine this one waits for
        Coro parent;  // not owned
        std::exception_ptr error;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Coro::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type& p;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Coro) {
                p.wait = std::move(wait);
                p.suspendedFrame = RoutineClock::current() ? RoutineClock::current()->frame : 0;
            }
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds w) { return {*this, TimeWait{now(false) + w.seconds, false}}; }
        WaitAwaiter await_transform(WaitForRealSeconds w) { return {*this, TimeWait{now(true) + w.seconds, true}}; }
        WaitAwaiter await_transform(NextFrame) { return {*this, FrameWait{}}; }
        WaitAwaiter await_transform(WaitUntil w) { return {*this, UntilWait{std::move(w.done)}}; }

        struct ChildAwaiter {
            promise_type& p;
            Coro child;
            bool await_ready() const noexcept { return !child; }
            bool await_suspend(Coro self);
            void await_resume();
        };
        ChildAwaiter await_transform(Routine&& r) { return {*this, r.release()}; }

    private:
        static double now(bool unscaled) {
            auto* c = RoutineClock::current();
            if (!c) return 0;
            return unscaled ? c->unscaledTime : c->time;
        }
    };

    Routine() = default;
    explicit Routine(Coro h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Coro release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Coro handle_;
};

}  // namespace engine
