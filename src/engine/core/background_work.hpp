#pragma once
// Work that would hold up a frame (decoding a mod's bundles, parsing a large
// download) runs on a worker thread; its result comes back on the main thread
// at the start of a frame, before anything else of the frame runs, in the order
// the work was given. The work itself must touch nothing of the scene: it takes
// its inputs by value and hands its result over.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/system.hpp"

namespace engine {

class BackgroundWork : public System {
public:
    enum class Delivery {
        // Each job is waited for at the start of the frame after the one that
        // gave it, so a headless run sees every result on the same frame each
        // time it runs.
        NextFrame,
        // A finished job is delivered at the next frame start and frames never
        // wait: the desktop face, where a frame must not stall.
        WhenReady,
    };

    // One piece of work; cancelling it skips its delivery and tells the work
    // (through cancelled()) that it may stop early.
    class Job {
    public:
        void cancel() { cancelled_ = true; }
        bool cancelled() const { return cancelled_; }

    private:
        std::atomic<bool> cancelled_{false};
    };
    using JobPtr = std::shared_ptr<Job>;

    explicit BackgroundWork(Delivery delivery = Delivery::NextFrame);
    ~BackgroundWork() override;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // `work` runs on the worker thread; `deliver` then gets its result on the
    // main thread, unless the job was cancelled first.
    template <class Result>
    JobPtr run(std::function<Result(const Job&)> work, std::function<void(Result&)> deliver) {
        auto result = std::make_shared<std::optional<Result>>();
        return give([result, work = std::move(work)](const Job& job) { result->emplace(work(job)); },
                    [result, deliver = std::move(deliver)] { deliver(**result); });
    }

    void onInput(World&) override;
    // Jobs given and not yet delivered or dropped.
    std::size_t pending() const;
    Delivery delivery() const { return delivery_; }

private:
    struct Entry {
        JobPtr job;
        std::function<void(const Job&)> work;
        std::function<void()> deliver;
        bool done = false;
        std::string error;  // what the work threw
    };
    JobPtr give(std::function<void(const Job&)> work, std::function<void()> deliver);
    void workLoop();

    const Delivery delivery_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Entry>> entries_;  // in the order given
    bool stopping_ = false;
    std::thread worker_;
};

// The world's background work; added with NextFrame delivery on first use
// unless the face added its own.
BackgroundWork& backgroundWork(World& world);

}  // namespace engine
