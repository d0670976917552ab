/*
 * Runs jobs off the test thread and checks when their results reach the frame loop. Jobs are given
 * through run, which takes the work and a callback; the callback fires from inside a world's
 * frame, so the tests drive delivery with runFrames or step. A gate or a promise fixes the order
 * between job and test thread, so that the outcomes do not hang on how fast a job happens to run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/background_work.hpp"
#include "engine/core/engine.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Job = BackgroundWork::Job;

// A job that holds until the test lets it go (or a generous real-time limit
// passes, so a broken build does not hang the suite).
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::function<int(const Job&)> heldWork(int result) {
        // The job captures its own copy of the shared future, so it holds no reference to the
        // gate.
        auto wait = opened;
        return [wait, result](const Job&) {
            wait.wait_for(10s);
            return result;
        };
    }
};

TEST(BackgroundWork, EachResultArrivesAtTheStartOfTheFrameAfterItsJobInGivingOrder) {
    World world;
    BackgroundWork& work = backgroundWork(world);
    ASSERT_EQ(work.delivery(), BackgroundWork::Delivery::NextFrame);
    std::vector<std::pair<int, std::uint64_t>> seen;  // result, frame
    auto note = [&](int& r) { seen.emplace_back(r, world.time().frameCount); };
    Gate gate;
    // The gate has to open from another thread, because the test thread is held in runFrames until
    // job 1 is done. The 50 ms give job 2 time to finish first, and yet the results must arrive as
    // 1, 2.
    std::thread opener([&] {
        std::this_thread::sleep_for(50ms);
        gate.open.set_value();
    });
    work.run<int>(gate.heldWork(1), [&](int& r) {
        note(r);
        // Given during a delivery: due a frame later.
        work.run<int>([](const Job&) { return 3; }, note);
    });
    work.run<int>([](const Job&) { return 2; }, note);
    EXPECT_TRUE(seen.empty());  // nothing arrives outside a frame
    world.runFrames(1);
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::uint64_t>>{{1, 1}, {2, 1}}));
    world.runFrames(1);
    EXPECT_EQ(seen.back(), (std::pair<int, std::uint64_t>{3, 2}));
    EXPECT_EQ(work.pending(), 0u);
    opener.join();
}

TEST(BackgroundWork, FramesGoOnWhileAJobRunsWhenTheyNeedNotWait) {
    World world;
    auto& work = world.addSystem<BackgroundWork>(BackgroundWork::Delivery::WhenReady);
    Gate gate;
    int delivered = 0;
    work.run<int>(gate.heldWork(7), [&](int& r) { delivered = r; });
    world.runFrames(5);
    EXPECT_EQ(world.time().frameCount, 5u);
    EXPECT_EQ(delivered, 0);
    // The job can finish from here on; no frame waits for it, so the loop steps until the result
    // shows up or ten seconds are over.
    gate.open.set_value();
    auto until = std::chrono::steady_clock::now() + 10s;
    while (!delivered && std::chrono::steady_clock::now() < until) world.step(World::kHeadlessStep);
    EXPECT_EQ(delivered, 7);
}

TEST(BackgroundWork, CancelledAndFailedJobsDeliverNothingAndTheRestGoOn) {
    World world;
    LogCapture log;
    QuietStderr quiet;
    auto& work = backgroundWork(world);
    std::vector<int> seen;
    auto note = [&](int& r) { seen.push_back(r); };
    std::promise<bool> sawCancel;
    std::promise<void> started;
    auto running = work.run<int>(
        [&](const Job& job) {
            started.set_value();
            auto until = std::chrono::steady_clock::now() + 10s;
            while (!job.cancelled() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
            sawCancel.set_value(job.cancelled());
            return 1;
        },
        note);
    work.run<int>([](const Job&) -> int { throw std::runtime_error("decoder broke"); }, note);
    work.run<int>([](const Job&) { return 3; }, note);
    // Cancelling before the job has begun would test another path, so the test waits until it is
    // surely running.
    started.get_future().wait();
    running->cancel();
    world.runFrames(1);
    EXPECT_TRUE(sawCancel.get_future().get());  // the work could stop early
    // Job 1 returned a value after its cancel and job 2 threw; neither reaches note, and job 3
    // still does.
    EXPECT_EQ(seen, std::vector<int>{3});
    EXPECT_TRUE(log.contains("Background work failed: decoder broke"));
}

TEST(BackgroundWork, AWorldEndingMidJobCancelsItAndWaitsForIt) {
    // These outlive the inner scope, as the job still writes to them while the world is being torn
    // down.
    std::atomic<bool> cancelled{false};
    std::promise<void> started;
    {
        World world;
        backgroundWork(world).run<int>(
            [&](const Job& job) {
                started.set_value();
                auto until = std::chrono::steady_clock::now() + 10s;
                while (!job.cancelled() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
                cancelled = job.cancelled();
                return 0;
            },
            [](int&) { FAIL() << "delivered after the world ended"; });
        started.get_future().wait();
    }
    EXPECT_TRUE(cancelled);
}

}  // namespace
