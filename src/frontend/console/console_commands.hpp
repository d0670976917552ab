#pragma once
// The commands a developer console offers: an open list, filled at the
// composition root in the order the console's help lists them, so that each
// subsystem brings its own words and the console names none of their types.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace frontend {

class ConsoleInterpreter;

// One typed command as its handler sees it: the game it acts on, the console it
// prints to, and the words after the command's name, in the case they were typed.
struct ConsoleCall {
    engine::World& world;
    ConsoleInterpreter& console;
    const std::vector<std::string>& args;
};

// What a handler throws to refuse a command, before it has changed anything;
// the console prints the reason.
class ConsoleRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ConsoleCommandHandler = std::function<void(const ConsoleCall&)>;

struct ConsoleCommand {
    std::string name;  // lower case; the word typed first
    ConsoleCommandHandler handler;
    std::string helpText;  // may be empty
};

class ConsoleCommands {
public:
    // A name that is already registered is a programming error (std::logic_error).
    void RegisterCommand(std::string name, ConsoleCommandHandler handler, std::string helpText);
    // None for a name that is not registered; names compare exactly.
    const ConsoleCommand* find(std::string_view name) const;
    // In registration order.
    const std::vector<ConsoleCommand>& all() const { return commands_; }

private:
    std::vector<ConsoleCommand> commands_;
};

}  // namespace frontend
