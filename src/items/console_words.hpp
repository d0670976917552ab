#pragma once
// The developer console's words on the items, which the composition root
// registers in place of the console's stand-ins for them.
#include <string_view>

#include "frontend/console/console_commands.hpp"

namespace items {

// spawnitem or remitems; any other name is a programming error (std::logic_error).
frontend::ConsoleWord consoleWord(std::string_view name);

// Puts the lower-cased name of every item of the catalogue in the console's list
// of what "spawnitem" accepts, in catalogue order.
void listItems(engine::World& world);

}  // namespace items
