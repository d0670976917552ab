#include "engine/core/routine.hpp"

namespace engine {

const RoutineClock*& RoutineClock::current() {
    static thread_local const RoutineClock* clock = nullptr;
    return clock;
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Coro self) {
    // The nested routine's first step runs at once, as a started routine's does.
    child.promise().parent = self;
    child.resume();
    if (child.done()) return false;  // finished inside its first step: go straight on
    p.child = std::exchange(child, {});
    p.wait = ChildWait{};
    return true;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    if (!child) return;  // it ran to its end inside await_suspend
    auto error = child.promise().error;
    child.destroy();
    child = {};
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
