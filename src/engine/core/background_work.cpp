/*
 * Runs jobs one at a time on a single worker thread and hands their results back in the order
 * given. An entry is queued by give(), run and marked done by workLoop(), then taken off the front
 * and delivered by onInput(). The mutex guards the queue, the done flags and the stop flag; it is
 * released while work or a delivery runs, so either can take time or give further jobs.
 */
#include "engine/core/background_work.hpp"

#include <exception>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {

BackgroundWork::BackgroundWork(Delivery delivery) : delivery_(delivery) {}

BackgroundWork::~BackgroundWork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Lets work that checks cancelled() end early; the join below still waits for the job that
        // is running.
        for (auto& e : entries_) e->job->cancel();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

BackgroundWork::JobPtr BackgroundWork::give(std::function<void(const Job&)> work, std::function<void()> deliver) {
    auto entry = std::make_shared<Entry>();
    entry->job = std::make_shared<Job>();
    entry->work = std::move(work);
    entry->deliver = std::move(deliver);
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
        // The thread starts with the first job, and can't look at the queue until this lock is
        // released.
        if (!worker_.joinable()) worker_ = std::thread([this] { workLoop(); });
    }
    changed_.notify_all();
    return entry->job;
}

void BackgroundWork::workLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Entry> next;
        // Finished entries stay queued until delivered, so the search has to skip them.
        for (auto& e : entries_)
            if (!e->done) {
                next = e;
                break;
            }
        if (stopping_) return;
        if (!next) {
            changed_.wait(lock);
            continue;
        }
        lock.unlock();
        std::string error;
        if (!next->job->cancelled()) {
            try {
                next->work(*next->job);
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown exception";
            }
        }
        lock.lock();
        // Set for cancelled and failed jobs too; otherwise a NextFrame delivery would wait on them
        // forever.
        next->done = true;
        next->error = std::move(error);
        changed_.notify_all();
    }
}

void BackgroundWork::onInput(World&) {
    std::unique_lock lock(mutex_);
    // Only jobs given before this frame; those a delivery gives wait for the next one.
    for (std::size_t due = entries_.size(); due > 0; --due) {
        std::shared_ptr<Entry> front = entries_.front();
        if (!front->done) {
            // Stops at the first unfinished job rather than looking past it, which keeps the
            // order.
            if (delivery_ == Delivery::WhenReady) return;
            changed_.wait(lock, [&] { return front->done; });
        }
        entries_.pop_front();
        lock.unlock();
        if (!front->job->cancelled()) {
            if (!front->error.empty()) {
                logError("Background work failed: " + front->error);
            } else {
                try {
                    front->deliver();
                } catch (const std::exception& e) {
                    logError(std::string("Delivering background work failed: ") + e.what());
                }
            }
        }
        lock.lock();
    }
}

std::size_t BackgroundWork::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

BackgroundWork& backgroundWork(World& world) {
    if (auto* work = world.system<BackgroundWork>()) return *work;
    return world.addSystem<BackgroundWork>();
}

}  // namespace engine
