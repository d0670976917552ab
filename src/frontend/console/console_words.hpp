#pragma once
// The front end's console commands, each with its name and help text, for the
// composition root to register. A word whose subsystem has not landed yet is a
// stand-in, which answers as a game without that subsystem must: a command on
// one creature refuses ("ZEV-106 not found."), one on all of a kind does
// nothing, a spawn finds no such name.
#include <string_view>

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

// One of 106speed, 106state, enable106, disable106, 173speed, 173state,
// enable173, disable173, infect, spawnitem, spawn, remitems, remnpc; any other
// name is a programming error (std::logic_error).
ConsoleWord standIn(std::string_view name);

inline constexpr const char* kKillText =
    "Subject D-9341 found dead in Sector [REDACTED]. The subject appears to have attained no physical damage, and "
    "there is no visible indication as to what killed him. Body was sent for autopsy.";

}  // namespace frontend::console
