#pragma once
// The developer console's words on the creatures, which the composition root
// registers in place of the console's stand-ins for them.
#include <string_view>

#include "frontend/console/console_commands.hpp"

namespace creatures {

// One of 106speed, 106state, enable106, disable106, 173speed, 173state,
// enable173, disable173, infect, spawn, remnpc; any other name is a programming error
// (std::logic_error).
frontend::ConsoleWord consoleWord(std::string_view name);

// Puts the name of every catalogue figure that carries a name marker in the
// console's list of what "spawn" accepts, in catalogue order.
void listFigures(engine::World& world);

}  // namespace creatures
