/*
 * Keeps the console's commands in the order of their registration and finds them by exact name.
 */
#include "frontend/console/console_commands.hpp"

namespace frontend {

void ConsoleCommands::RegisterCommand(std::string name, ConsoleCommandHandler handler, std::string helpText) {
    // Must come before the push, which moves the name away.
    if (find(name)) throw std::logic_error("The console command '" + name + "' is registered twice");
    commands_.push_back({std::move(name), std::move(handler), std::move(helpText)});
}

const ConsoleCommand* ConsoleCommands::find(std::string_view name) const {
    for (const ConsoleCommand& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace frontend
