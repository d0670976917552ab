#pragma once
// The front end's console commands, each with its name and help text, for the
// composition root to register beside the creatures' and items' own words.

#include "frontend/console/console_commands.hpp"

namespace frontend::console {

ConsoleWord teleport();
ConsoleWord godmode();
ConsoleWord infinitestamina();
ConsoleWord stopsound();
ConsoleWord heal();
ConsoleWord kill();
ConsoleWord injure();
ConsoleWord itemlist();
ConsoleWord npclist();
ConsoleWord unlockachievements();
ConsoleWord help();
ConsoleWord remdoors();
ConsoleWord remth();
ConsoleWord remrooms();

inline constexpr const char* kKillText =
    "Subject D-9341 found dead in Sector [REDACTED]. The subject appears to have attained no physical damage, and "
    "there is no visible indication as to what killed him. Body was sent for autopsy.";

}  // namespace frontend::console
