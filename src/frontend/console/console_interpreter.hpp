#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/console/console_commands.hpp"

namespace engine {
class World;
}

namespace frontend {

// The model behind a console view: it splits a typed line into a command and
// its words, runs the command's handler, and keeps the console's output as a
// scrollback of the last 30 lines, which it hands to its subscribers after each
// change. One per view, living as long as the view; nothing of it is saved.
class ConsoleInterpreter {
public:
    static constexpr std::size_t kScrollbackLines = 30;

    using LogChanged = std::function<void(const std::vector<std::string>&)>;
    using Subscription = std::uint64_t;

    // Takes its own copy of the commands.
    ConsoleInterpreter(engine::World& world, ConsoleCommands commands);

    // Echoes the line, then runs it. False when its command refused (the line is
    // then left out of the history, and a view keeps it for correcting).
    bool RunCommandLine(std::string_view line);
    // Words split at blanks outside double quotes; the quotes themselves go.
    static std::vector<std::string> Tokenize(std::string_view line);
    // Runs a registered command, or says why it can't. A refusal propagates.
    void ExecuteCommand(const std::string& name, const std::vector<std::string>& arguments);
    // One line of output, also written to the log.
    void AppendLogLine(std::string line);

    Subscription SubscribeLogChanged(LogChanged callback);
    void UnsubscribeLogChanged(Subscription id);

    // The scrollback, oldest first, as of the last line; none before the first line.
    const std::optional<std::vector<std::string>>& logLines() const { return logLines_; }
    // Every line that ran, as typed, oldest first.
    const std::vector<std::string>& history() const { return history_; }
    const ConsoleCommands& commands() const { return commands_; }

private:
    engine::World& world_;
    std::vector<std::pair<Subscription, LogChanged>> logChanged_;
    std::deque<std::string> scrollback_;
    std::vector<std::string> history_;
    ConsoleCommands commands_;
    std::optional<std::vector<std::string>> logLines_;
    Subscription nextSubscription_ = 1;
};

}  // namespace frontend
