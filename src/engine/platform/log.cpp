/*
 * Sends a logged line to stderr and to the sinks registered at that moment. One shared record
 * behind a mutex holds the sink list and the stderr switch; logLine reads both, while the scoped
 * objects change them on construction and undo that on destruction. LogCapture is itself a sink
 * that stores lines for later queries.
 */
#include "engine/platform/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> entries;
    int nextId = 1;
    bool stderrOn = true;
};

Sinks& sinks() {
    static Sinks instance;
    return instance;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void logLine(LogLevel level, std::string_view text) {
    auto& s = sinks();
    std::vector<LogSink> targets;
    bool toStderr;
    {
        std::lock_guard lock(s.mutex);
        // Copied so the sinks run after the lock is released: the mutex is not recursive, and a
        // sink that logs or subscribes would lock it again.
        for (auto& [id, sink] : s.entries) targets.push_back(sink);
        toStderr = s.stderrOn;
    }
    if (toStderr && level != LogLevel::Debug) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(logLevelName(level).size()), logLevelName(level).data(),
                     static_cast<int>(text.size()), text.data());
    }
    for (auto& sink : targets) sink(level, text);
}

LogSubscription::LogSubscription(LogSink sink) {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    id_ = s.nextId++;
    s.entries.emplace_back(id_, std::move(sink));
}

LogSubscription::~LogSubscription() {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    // std::function values cannot be compared, so the id finds the entry.
    std::erase_if(s.entries, [this](const auto& e) { return e.first == id_; });
}

QuietStderr::QuietStderr() {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    previous_ = s.stderrOn;
    s.stderrOn = false;
}

QuietStderr::~QuietStderr() {
    auto& s = sinks();
    std::lock_guard lock(s.mutex);
    // Puts back the earlier value rather than true, so an inner object that ends leaves an outer
    // one's silence in force.
    s.stderrOn = previous_;
}

// The sink holds this; records_ is declared before subscription_, so the sink is removed before
// the records are destroyed.
LogCapture::LogCapture()
    : subscription_([this](LogLevel level, std::string_view text) { records_.push_back({level, std::string(text)}); }) {}

std::vector<std::string> LogCapture::lines() const {
    std::vector<std::string> out;
    for (auto& r : records_)
        if (r.level != LogLevel::Debug) out.push_back(r.text);
    return out;
}

std::vector<std::string> LogCapture::lines(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& r : records_)
        if (r.level == level) out.push_back(r.text);
    return out;
}

// Debug lines count here too, unlike in lines() without a level.
bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
