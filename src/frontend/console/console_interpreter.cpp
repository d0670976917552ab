/*
 * Turns a typed line into a handler call, and what the console says into a bounded scrollback.
 * RunCommandLine echoes the line, splits it, lowers the first word and passes the rest to
 * ExecuteCommand, whose handler may print back through the same interpreter. Echoes, messages and
 * refusals go through AppendLogLine, which logs them, trims the scrollback and tells the
 * subscribers.
 */
#include "frontend/console/console_interpreter.hpp"

#include <algorithm>
#include <exception>

#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace frontend {

namespace {

// Fills the first "{0}" only; a "{0}" inside the typed value stays as text.
std::string withName(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

}  // namespace

ConsoleInterpreter::ConsoleInterpreter(engine::World& world, ConsoleCommands commands)
    : world_(world), commands_(std::move(commands)) {}

bool ConsoleInterpreter::RunCommandLine(std::string_view line) {
    AppendLogLine("$ " + std::string(line));
    const std::vector<std::string> tokens = Tokenize(line);
    // A line of blanks or bare quotes gives no tokens. It returns true, so the view clears it, but
    // it stays out of the history.
    if (tokens.empty()) {
        AppendLogLine(withName("Unable to process command '{0}'", line));
        return true;
    }
    const std::vector<std::string> arguments(tokens.begin() + 1, tokens.end());
    try {
        ExecuteCommand(engine::text::toLowerAscii(tokens.front()), arguments);
    } catch (const std::exception& e) {
        // Handlers check before they change anything, so a refusal leaves the game as it was.
        AppendLogLine(e.what());
        return false;
    }
    // Unknown names and null handlers print a message without throwing, so those lines are kept
    // here too.
    history_.emplace_back(line);
    return true;
}

std::vector<std::string> ConsoleInterpreter::Tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false;
    // Empty tokens are dropped, so runs of blanks collapse and "" gives no word. A quote doesn't
    // end a token: "a b"c becomes the one word a bc.
    auto endToken = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        current.clear();
    };
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\n' || (c == ' ' && !quoted)) {
            endToken();
        } else {
            current += c;
        }
    }
    endToken();
    return tokens;
}

void ConsoleInterpreter::ExecuteCommand(const std::string& name, const std::vector<std::string>& arguments) {
    const ConsoleCommand* command = commands_.find(name);
    if (!command) {
        AppendLogLine(withName("Unknown command '{0}', type 'help' for list.", name));
    } else if (!command->handler) {
        AppendLogLine(withName("Unable to process command '{0}', handler was null.", name));
    } else {
        command->handler(ConsoleCall{world_, *this, arguments});
    }
}

void ConsoleInterpreter::AppendLogLine(std::string line) {
    engine::logInfo(line);
    // Trimming before the push keeps the size at 30: the 31st line drops the first.
    if (scrollback_.size() >= kScrollbackLines) scrollback_.pop_front();
    scrollback_.push_back(std::move(line));
    logLines_.emplace(scrollback_.begin(), scrollback_.end());
    // A subscriber may unsubscribe while it is told; tell a copy of the list.
    const auto subscribers = logChanged_;
    for (const auto& [id, callback] : subscribers) callback(*logLines_);
}

ConsoleInterpreter::Subscription ConsoleInterpreter::SubscribeLogChanged(LogChanged callback) {
    logChanged_.emplace_back(nextSubscription_, std::move(callback));
    return nextSubscription_++;
}

// Ids start at 1, so 0 matches no subscriber.
void ConsoleInterpreter::UnsubscribeLogChanged(Subscription id) {
    std::erase_if(logChanged_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace frontend
