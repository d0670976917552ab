/*
 * Drives a simulated world frame by frame to check when delayed calls and coroutine routines run,
 * and what ends them. Small components note the world time or a label whenever they run, and the
 * tests compare those records after stepping the world by a number of frames or seconds. Nothing
 * sleeps: time moves only through the world, at 0.02 s a frame. Delayed calls find their target by
 * a registered name, while routines are coroutine objects handed to startRoutine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

struct Ticker : Component {
    std::vector<double> ticks;
    std::vector<double> pings;
    void Tick() { ticks.push_back(world().time().time); }
    void Ping() {
        pings.push_back(world().time().time);
        invoke("Ping", 0);  // made inside a timed call: never the same frame
    }
    // Timed calls take a method by its string, so it must be added here before invoke can find it.
    void describeMethods(MethodTable& m) const override {
        m.add("Tick", &Ticker::Tick);
        m.add("Ping", &Ticker::Ping);
    }
};

struct Waiter : Component {
    std::vector<std::string> steps;
    Routine waitThen(float seconds, std::string label) {
        steps.push_back(label + ".begin");
        co_await WaitForSeconds{seconds};
        // Adding 0.5 before the cast rounds to whole hundredths, so a summed time of 0.4999 still
        // gives 50 rather than 49.
        steps.push_back(label + ".end@" + std::to_string(static_cast<int>(world().time().time * 100 + 0.5)));
    }
    Routine nested() {
        steps.push_back("outer.begin");
        co_await waitThen(0.1f, "inner");
        steps.push_back("outer.end");
    }
    Routine frames() {
        for (int i = 0; i < 3; ++i) {
            steps.push_back("frame" + std::to_string(world().time().frameCount));
            co_await NextFrame{};
        }
    }
};

TEST(TimedCalls, RepeatingKeepsItsPeriodAndStopsOnCancel) {
    World world;
    auto& t = world.createObject("t").addComponent<Ticker>();
    // The first call comes after 1.0 s and the next ones 0.5 s apart, so 2.0 s holds three, with
    // the one due exactly at the end included.
    t.invokeRepeating("Tick", 1.0f, 0.5f);
    EXPECT_TRUE(t.isInvoking("Tick"));
    EXPECT_FALSE(t.isInvoking("Ping"));
    world.runFor(2.0);
    ASSERT_EQ(t.ticks.size(), 3u);
    EXPECT_NEAR(t.ticks[0], 1.0, 1e-6);
    EXPECT_NEAR(t.ticks[1], 1.5, 1e-6);
    EXPECT_NEAR(t.ticks[2], 2.0, 1e-6);
    t.cancelInvoke("Tick");
    EXPECT_FALSE(t.isInvoking());
    world.runFor(2.0);
    EXPECT_EQ(t.ticks.size(), 3u);
}

TEST(TimedCalls, RateShorterThanAFrameCatchesUp) {
    World world;
    auto& t = world.createObject("t").addComponent<Ticker>();
    t.invokeRepeating("Tick", 0.0f, 0.005f);
    world.runFrames(10);  // 0.2 s
    // 0.2 s holds 40 periods of 0.005 s, plus the call at time zero: 41, or about four a frame.
    // The tolerance of one absorbs rounding at the last frame.
    EXPECT_NEAR(static_cast<double>(t.ticks.size()), 41.0, 1.0);
}

TEST(TimedCalls, CallMadeInsideATimedCallWaitsForTheNextFrame) {
    World world;
    auto& t = world.createObject("t").addComponent<Ticker>();
    t.invoke("Ping", 0);
    world.runFrames(3);
    EXPECT_EQ(t.pings.size(), 3u);
}

TEST(TimedCalls, SurviveDisableAndDeactivateButNotDestroy) {
    World world;
    auto& o = world.createObject("t");
    auto& t = o.addComponent<Ticker>();
    t.invokeRepeating("Tick", 0.1f, 0.1f);
    t.setEnabled(false);
    world.runFor(0.3);
    o.setActive(false);
    world.runFor(0.3);
    // Three calls while disabled and three more while the object is inactive.
    EXPECT_EQ(t.ticks.size(), 6u);
    Handle<Ticker> h(&t);
    world.destroy(t);
    world.step(0.02f);
    // The step lets the destroy take effect. From here the handle is asked, not the reference t.
    EXPECT_FALSE(h);
    world.runFor(1.0);  // nothing fires on a dead component
}

TEST(TimedCalls, TimeScaleZeroFreezesCallsAndWaitsButNotUpdates) {
    struct Frames : Component {
        int updates = 0;
        void update() override { ++updates; }
    };
    World world;
    auto& o = world.createObject("t");
    auto& t = o.addComponent<Ticker>();
    auto& w = o.addComponent<Waiter>();
    auto& f = o.addComponent<Frames>();
    t.invoke("Tick", 0.5f);
    w.startRoutine(w.waitThen(0.5f, "w"));
    world.runFor(0.2);
    world.setTimeScale(0);
    world.runFor(5.0);
    EXPECT_TRUE(t.ticks.empty());
    EXPECT_EQ(w.steps.size(), 1u);
    // runFor counts unscaled time here: 0.2 s gives 10 frames and the frozen 5 s another 250.
    EXPECT_EQ(f.updates, 260);
    world.setTimeScale(1);
    world.runFor(0.3);
    EXPECT_EQ(t.ticks.size(), 1u);
    // 0.2 s before the freeze and 0.3 s after it make up the 0.5 s wait, so the frozen stretch
    // added nothing to world time.
    EXPECT_EQ(w.steps.back(), "w.end@50");
}

TEST(TimedCalls, UnknownMethodIsLoggedNotCalled) {
    World world;
    auto& t = world.createObject("t").addComponent<Ticker>();
    LogCapture log;
    QuietStderr quiet;
    t.invoke("Nope", 0);
    EXPECT_TRUE(log.contains("Nope"));
    EXPECT_FALSE(t.isInvoking());
}

TEST(Routines, FirstStepRunsInsideStartAndWaitsCountScaledTime) {
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>();
    w.startRoutine(w.waitThen(0.5f, "a"));
    w.startRoutine(w.waitThen(0.2f, "b"));  // two at once
    EXPECT_EQ(w.steps, (std::vector<std::string>{"a.begin", "b.begin"}));
    world.runFor(1.0);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"a.begin", "b.begin", "b.end@20", "a.end@50"}));
}

TEST(Routines, NestedRoutineRunsToItsEndFirst) {
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>();
    w.startRoutine(w.nested());
    world.runFor(0.5);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end@10", "outer.end"}));
}

TEST(Routines, NextFrameResumesOncePerFrame) {
    World world;
    auto& w = world.createObject("w").addComponent<Waiter>();
    world.step(0.02f);
    w.startRoutine(w.frames());
    world.runFrames(5);
    // The step above makes the count 1 before the start. The first label is written inside
    // startRoutine, the other two by the next two frames.
    EXPECT_EQ(w.steps, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST(Routines, StopByNameAndByDeactivationButNotByDisable) {
    World world;
    auto& o = world.createObject("w");
    auto& w = o.addComponent<Waiter>();
    w.startRoutine("long", w.waitThen(1.0f, "long"));
    w.startRoutine("short", w.waitThen(0.1f, "short"));
    EXPECT_TRUE(w.isRoutineRunning("long"));
    w.stopRoutine("long");
    EXPECT_FALSE(w.isRoutineRunning("long"));
    w.setEnabled(false);
    world.runFor(0.2);
    EXPECT_EQ(w.steps.back(), "short.end@10");
    w.startRoutine(w.waitThen(0.1f, "gone"));
    o.setActive(false);
    world.runFor(0.5);
    // A disabled component may still start a routine, but deactivating its object ends it before
    // the 0.1 s wait is over, so no end label follows.
    EXPECT_EQ(w.steps.back(), "gone.begin");
    LogCapture log;
    QuietStderr quiet;
    // Zero is the id of a refused start.
    EXPECT_EQ(w.startRoutine(w.waitThen(0.1f, "refused")), 0u);
    EXPECT_TRUE(log.contains("inactive"));
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
    struct Faulty : Component {
        int after = 0;
        Routine bad() {
            co_await NextFrame{};
            throw std::runtime_error("routine broke");
        }
        Routine good() {
            co_await NextFrame{};
            co_await NextFrame{};
            ++after;
        }
    };
    World world;
    auto& f = world.createObject("f").addComponent<Faulty>();
    f.startRoutine("bad", f.bad());
    f.startRoutine(f.good());
    LogCapture log;
    {
        QuietStderr quiet;
        world.runFrames(3);
    }
    // The routine that throws shares its component and frame with this one, which needs two
    // resumes to get here.
    EXPECT_EQ(f.after, 1);
    EXPECT_TRUE(log.contains("routine broke"));
    EXPECT_FALSE(f.isRoutineRunning("bad"));
}

TEST(Routines, RoutineThatStopsItselfIsFreedSafely) {
    struct SelfStop : Component {
        int steps = 0;
        Routine run() {
            for (;;) {
                ++steps;
                // The stop comes from inside the running coroutine, so its frame must stay alive
                // until the co_await below suspends it. Steps are 1 at the start, 2 and 3 in the
                // next two frames, then no more.
                if (steps == 3) stopAllRoutines();
                co_await NextFrame{};
            }
        }
    };
    World world;
    auto& s = world.createObject("s").addComponent<SelfStop>();
    s.startRoutine(s.run());
    world.runFrames(10);
    EXPECT_EQ(s.steps, 3);
}

}  // namespace
