// Timed calls by method name and resumable routines.
#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {
// Absorbs float rounding in accumulated time so a 0.5 s wait on 0.02 s frames ends on frame 25.
constexpr double kTimeSlack = 1e-6;

// Makes the world's clock the current one while a routine step runs. The old pointer is put back
// at scope end because a step may start another routine, which nests a second scope inside the
// first.
struct ClockScope {
    const RoutineClock* previous;
    explicit ClockScope(const RoutineClock& c) : previous(RoutineClock::current()) { RoutineClock::current() = &c; }
    ~ClockScope() { RoutineClock::current() = previous; }
};
}  // namespace

// ---------------------------------------------------------------- timed calls

void World::schedule(Component& c, std::string_view method, double delay, double period) {
    if (c.released_) return;
    const MethodTable::Call* call = methodsOf(c).find(method);
    if (!call) {
        logError("Trying to invoke method " + c.typeName() + "." + std::string(method) + " that cannot be called by name");
        return;
    }
    // A negative delay counts as zero. The period picks the mode: 0.5 repeats every half second, 0
    // runs once a frame, and a value below zero runs once.
    invocations_.push_back(
        {Handle<Component>(&c), std::string(method), call, time_.time + std::max(0.0, delay), period, nextInvokeSeq_++});
}

// Only marks entries dead. A timed call may cancel others while tickInvokes still holds indices
// into this list, so erasing here would shift them.
void World::cancelInvokes(const Component& c, std::string_view method, bool allMethods) {
    for (auto& inv : invocations_)
        if (!inv.dead && inv.target.get() == &c && (allMethods || inv.method == method)) inv.dead = true;
}

bool World::hasInvokes(const Component& c, std::string_view method, bool anyMethod) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.dead && inv.target.get() == &c && (anyMethod || inv.method == method);
    });
}

void World::tickInvokes() {
    const double now = time_.time + kTimeSlack;
    // Only calls that were pending when the tick began: one made by a timed call waits for the next frame.
    std::vector<std::size_t> due;
    for (std::size_t i = 0, n = invocations_.size(); i < n; ++i)
        if (!invocations_[i].dead && invocations_[i].due <= now) due.push_back(i);
    // Earlier due times run first, and calls due at the same moment keep the order in which they
    // were scheduled.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        auto& x = invocations_[a];
        auto& y = invocations_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (std::size_t index : due) {
        // Repeating calls catch up, so a rate shorter than a frame keeps its period.
        for (int catchUp = 0; catchUp < 10000; ++catchUp) {
            // Fetched again by index on each pass, since the previous call may have scheduled more
            // and moved the list's storage.
            Invocation& inv = invocations_[index];
            if (inv.dead || inv.due > now) break;
            Component* c = inv.target.get();
            if (!c || c->released_) {
                inv.dead = true;
                break;
            }
            if (inv.period > 0) {
                // Steps from the due time, not from now, so lateness does not build up. With
                // period 0.01, a call due at 1.00 and reached at 1.02 runs for 1.00, 1.01 and
                // 1.02, then waits at 1.03.
                inv.due += inv.period;
            } else if (inv.period == 0) {
                // Two slacks lie just past this tick's limit of one slack, so the call is not due
                // again until game time moves on. While time stands still it does not run.
                inv.due = time_.time + kTimeSlack * 2;  // every frame
            } else {
                // Marked before the call runs, so hasInvokes no longer counts a one-shot call from
                // inside its own body.
                inv.dead = true;
            }
            // Copied out because the callback may grow invocations_ and leave inv dangling.
            const MethodTable::Call* call = inv.call;
            std::string method = inv.method;
            guarded(*c, method, [&] { (*call)(*c); });
            if (invocations_[index].period == 0) break;
        }
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.dead; });
}

// ---------------------------------------------------------------- routines

RoutineId World::startRoutine(Component& c, std::string name, Routine routine) {
    // Zero means nothing was started; real ids count up from 1.
    if (!routine) return 0;
    if (c.released_ || !c.owner_->activeInHierarchy_) {
        logError("Routine couldn't be started because the game object '" + c.gameObject().name() + "' is inactive");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Handle<Component>(&c);
    entry->name = std::move(name);
    entry->root = routine.release();
    ++c.liveRoutines_;
    // The entry lives on the heap, so this reference holds even if the step below starts more
    // routines and routines_ reallocates.
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    RoutineId id = e.id;
    // The clock is refreshed and the first step tried before returning, so a routine that never
    // waits has already ended when the caller gets its id.
    clock_ = {time_.time, time_.unscaledTime, time_.frameCount};
    advance(e);
    return id;
}

bool World::ready(const Routine::promise_type& p) const {
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<W, Routine::TimeWait>) {
                double now = w.unscaled ? clock_.unscaledTime : clock_.time;
                // The frame test keeps a wait from ending in the frame it began, so even a
                // zero-second wait lasts until the next one.
                return clock_.frame > p.suspendedFrame && now + kTimeSlack >= w.wake;
            } else if constexpr (std::is_same_v<W, Routine::FrameWait>) {
                return clock_.frame > p.suspendedFrame;
            } else if constexpr (std::is_same_v<W, Routine::UntilWait>) {
                // An empty condition counts as met. The condition is not called in the frame where
                // the wait began.
                return clock_.frame > p.suspendedFrame && (!w.done || w.done());
            } else {
                return false;  // waiting on a nested routine
            }
        },
        p.wait);
}

void World::advance(RoutineEntry& e) {
    if (e.dead || e.running) return;
    // Only the innermost nested routine holds the wait that matters, so the walk follows the child
    // links down from the root.
    Routine::Coro h = e.root;
    while (h.promise().child) h = h.promise().child;
    Component* owner = e.owner.get();
    if (!owner) {
        finish(e);
        return;
    }
    bool isReady = false;
    // A wait condition is game code and may throw. The error is reported, isReady stays false, and
    // the condition is tried again on the next tick.
    guarded(*owner, "routine", [&] { isReady = ready(h.promise()); });
    if (!isReady) return;

    ClockScope scope(clock_);
    e.running = true;
    for (;;) {
        h.promise().wait = std::monostate{};
        h.resume();
        if (e.dead) break;  // stopped from inside its own step
        auto& p = h.promise();
        // An error in a nested routine ends the whole chain; it is reported here and not passed on
        // to the calling routine.
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                reportError(*owner, "routine " + e.name, ex.what());
            } catch (...) {
                reportError(*owner, "routine " + e.name, "unknown exception");
            }
            e.dead = true;
            break;
        }
        if (!h.done()) break;
        if (h == e.root) {
            e.dead = true;
            break;
        }
        // A nested routine ended: its caller goes on in the same frame.
        Routine::Coro parent = p.parent;
        // The link is cleared before the frame goes, or a later walk would follow it into freed
        // memory. The parent was copied first because p lives in that frame.
        parent.promise().child = {};
        h.destroy();
        h = parent;
    }
    // Must be cleared before finish, which leaves the coroutine alone while a step is running.
    e.running = false;
    if (e.dead) finish(e);
}

// Emptying root makes a second call harmless, so the owner's live count drops once per routine.
void World::finish(RoutineEntry& e) {
    e.dead = true;
    if (e.running || !e.root) return;  // the step in progress frees it when it returns
    e.root.destroy();
    e.root = {};
    if (Component* c = e.owner.get()) --c->liveRoutines_;
}

void World::stopRoutines(const Component& c, RoutineId id, std::string_view name, bool all) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.owner.get() != &c) continue;
        // An id of 0 or an empty name matches nothing, while a name stops each of the component's
        // routines that carries it.
        if (all || (id != 0 && e.id == id) || (!name.empty() && e.name == name)) finish(e);
    }
}

bool World::routineRunning(const Component& c, std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& e) {
        return !e->dead && e->owner.get() == &c && (name.empty() || e->name == name);
    });
}

void World::tickRoutines() {
    // The count is taken up front: a routine started during the tick has already had its first
    // step in startRoutine.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) advance(*routines_[i]);
    std::erase_if(routines_, [](const auto& e) { return e->dead && !e->root; });
}

}  // namespace engine
