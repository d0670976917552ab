#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines go to sinks only (tests, the console), never to stderr.
enum class LogLevel { Debug, Info, Warning, Error };

std::string_view logLevelName(LogLevel level);

// Plain lines at four levels. The default sink writes to stderr; tests and the
// developer console add sinks of their own.
void logLine(LogLevel level, std::string_view text);
inline void logDebug(std::string_view text) { logLine(LogLevel::Debug, text); }
inline void logInfo(std::string_view text) { logLine(LogLevel::Info, text); }
inline void logWarning(std::string_view text) { logLine(LogLevel::Warning, text); }
inline void logError(std::string_view text) { logLine(LogLevel::Error, text); }

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Registers a sink for as long as the returned object lives.
class LogSubscription {
public:
    explicit LogSubscription(LogSink sink);
    ~LogSubscription();
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

private:
    int id_;
};

// Silences stderr while it lives (tools that print their own output, noisy tests).
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    bool previous_;
};

struct LogRecord {
    LogLevel level;
    std::string text;
};

// Collects every line logged while it lives; the usual way for a test to read the log.
class LogCapture {
public:
    LogCapture();
    const std::vector<LogRecord>& records() const { return records_; }
    // Every line but the debug ones, which a test asks for by level.
    std::vector<std::string> lines() const;
    std::vector<std::string> lines(LogLevel level) const;
    bool contains(std::string_view fragment) const;
    void clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    LogSubscription subscription_;
};

}  // namespace engine
