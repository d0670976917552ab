// The console's words whose subsystems have not landed: they check what they
// are given as the real command does, then answer as a game without that
// subsystem must. Each landing subsystem registers its own command in place of
// the stand-in at the composition root.
#include <array>
#include <stdexcept>
#include <string>

#include "engine/platform/text.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/console/console_words.hpp"

namespace frontend::console {

namespace {

enum class Answer {
    Missing,        // acts on one creature: there is none
    NumberMissing,  // the same, after reading its number
    None,           // acts on every one of a kind: there are none
    NumberNone,     // the same, after reading its number
    ItemName,       // spawns a listed item
    NpcName,        // spawns a listed figure
};

struct StandIn {
    const char* name;
    Answer answer;
    const char* what;  // the missing figure, for the refusal
    const char* helpText;
};

constexpr std::array kStandIns{
    StandIn{"106speed", Answer::NumberMissing, "ZEV-106", "Sets ZEV-106's movement speed. Default is 1."},
    StandIn{"106state", Answer::Missing, "ZEV-106", "Prints ZEV-106's position, idle Boolean, and state."},
    StandIn{"enable106", Answer::Missing, "ZEV-106", "Enables ZEV-106 if it's either been disabled or contained."},
    StandIn{"disable106", Answer::Missing, "ZEV-106", "Disables ZEV-106."},
    StandIn{"173speed", Answer::NumberNone, "ZEV-173", "Sets ZEV-173's movement speed. Default is 10."},
    StandIn{"173state", Answer::Missing, "ZEV-173", "Prints ZEV-173's position, idle Boolean, and state."},
    StandIn{"enable173", Answer::None, "ZEV-173", "Enables ZEV-173 if it's already been disabled."},
    StandIn{"disable173", Answer::None, "ZEV-173", "Disables ZEV-173."},
    StandIn{"infect", Answer::NumberMissing, "ZEV-008", "Sets the ZEV-008 based infection on the player to 'Infect'."},
    StandIn{"spawnitem", Answer::ItemName, "Items", "Spawns a new item at the player's coordinates."},
    StandIn{"spawn", Answer::NpcName, "NPCs", "Spawns a new NPC at the player's coordinates."},
    StandIn{"remitems", Answer::None, "Items", ""},
    StandIn{"remnpc", Answer::None, "NPCs", ""},
};

// A listed name can't be spawned before its subsystem is in the game; the lists stay empty until then.
void spawnListed(const ConsoleCall& call, const std::vector<std::string>& list, const char* notFound, const char* what) {
    const std::string name = engine::text::toLowerAscii(firstArgument(call, "a name"));
    if (!listed(list, name)) {
        call.console.AppendLogLine(notFound);
        return;
    }
    refuse(std::string(what) + " can't be spawned in this game yet.");
}

void answer(const StandIn& s, const ConsoleCall& call) {
    switch (s.answer) {
        case Answer::NumberMissing:
            numberArgument(call);
            [[fallthrough]];
        case Answer::Missing:
            refuse(std::string(s.what) + " not found.");
        case Answer::NumberNone:
            numberArgument(call);
            return;
        case Answer::None:
            return;
        case Answer::ItemName:
            spawnListed(call, consoleState(call).items_list, "Item not found. Use command 'itemlist'.", s.what);
            return;
        case Answer::NpcName:
            spawnListed(call, consoleState(call).npc_list, "NPC not found. Use command 'npclist'.", s.what);
            return;
    }
}

}  // namespace

ConsoleWord standIn(std::string_view name) {
    for (const StandIn& s : kStandIns)
        if (name == s.name) return {s.name, [&s](const ConsoleCall& call) { answer(s, call); }, s.helpText};
    throw std::logic_error("No stand-in for the console command '" + std::string(name) + "'");
}

}  // namespace frontend::console
