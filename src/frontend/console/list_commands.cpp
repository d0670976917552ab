// The console's listings: the names it accepts, its own words, and the
// achievements it unlocks.
#include "engine/core/providers.hpp"
#include "engine/platform/log.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "frontend/console/console_words.hpp"

namespace frontend::console {

namespace {

// Each name is a scrollback line of its own, so with 30 names or more the heading has already
// scrolled out of the 30 lines when the list ends.
void print(const ConsoleCall& call, const char* heading, const std::vector<std::string>& names) {
    call.console.AppendLogLine(heading);
    for (const std::string& name : names) call.console.AppendLogLine(name);
}

void runUnlock(const ConsoleCall& call) {
    // Without a registry there is nothing to unlock.
    auto* achievements = engine::findProvider<AchievementsService>(call.world);
    if (!achievements) return;
    // Empty ids are skipped, so GetAchievement is called only with a name. The command itself
    // prints nothing to the console.
    for (const std::string& id : achievements->getAchIDs())
        if (!id.empty()) achievements->GetAchievement(id);
}

// Lists the words of the very console that runs it, in registry order; only names are printed, not
// help texts. The closing message goes to the log alone, not to the scrollback.
void runHelp(const ConsoleCall& call) {
    for (const ConsoleCommands::Entry& command : call.console.commands()) call.console.AppendLogLine(command.name);
    engine::logInfo("Help displayed");
}

}  // namespace

// The list is looked up when the command runs, not when the word is built.
ConsoleWord itemlist() {
    return {"itemlist", [](const ConsoleCall& call) { print(call, "Available items:", consoleState(call).items_list); },
            "Prints available items."};
}

ConsoleWord npclist() {
    return {"npclist", [](const ConsoleCall& call) { print(call, "Available NPCs:", consoleState(call).npc_list); },
            "Prints available NPCs."};
}

ConsoleWord unlockachievements() { return {"unlockachievements", runUnlock, "Unlocks all achievements."}; }

ConsoleWord help() { return {"help", runHelp, "Print this help."}; }

}  // namespace frontend::console
