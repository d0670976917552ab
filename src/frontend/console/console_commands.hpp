#pragma once
// The commands a developer console offers: an open list, filled at the
// composition root in the order the console's help lists them, so that each
// subsystem brings its own words and the console names none of their types.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/named_registry.hpp"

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
    ConsoleCommandHandler handler;
    std::string helpText;  // may be empty
};

// By name, the word typed first (lower case), in the order the console's help
// lists them. A name registered twice is a wiring fault: the first one stays.
using ConsoleCommands = engine::NamedRegistry<ConsoleCommand>;
// One command as its owner hands it to the composition root.
using ConsoleWord = ConsoleCommands::Entry;

}  // namespace frontend
