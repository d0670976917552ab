/*
 * Carries out the console's creature commands and supplies the list of names that spawning
 * accepts. The table pairs each command with a handler, and consoleWord hands out one entry at a
 * time for registration. Handlers find their creatures in the world at each call and keep no state
 * here, so a command works on whatever is present at that moment. The spawn and removal commands
 * both depend on the console's npc_list, which listFigures must have filled first.
 */
#include "creatures/console_words.hpp"

#include <stdexcept>
#include <string>

#include "content/lookup/resources_manager.hpp"
#include "creatures/npc.hpp"
#include "creatures/zev008.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev106_room.hpp"
#include "creatures/zev173_ai.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/platform/text.hpp"
#include "frontend/console/console_args.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"
#include "squad/api/squad_services.hpp"

namespace creatures {

namespace {

using frontend::ConsoleCall;
namespace console = frontend::console;

// Callers use the reference untested, which holds because refuse does not come back.
ZEV106AI& oldCreature(const ConsoleCall& call) {
    if (auto* found = call.world.findObjectOfType<ZEV106AI>()) return *found;
    console::refuse("ZEV-106 not found.");
}

void printState(const ConsoleCall& call, const char* who, engine::Vec3 at, bool captured) {
    using engine::text::formatFloat;
    call.console.AppendLogLine(std::string(who) + " Status:\nCoordinates: " + formatFloat(at.x) + ", " + formatFloat(at.y) +
                               ", " + formatFloat(at.z) + "\nContained: " + (captured ? "True" : "False"));
}

void run106Speed(const ConsoleCall& call) {
    // The number is read before the creature is looked up or changed, so a refused argument leaves
    // everything as it was.
    const float speed = console::numberArgument(call);
    oldCreature(call).speed = speed;
}

void run106State(const ConsoleCall& call) {
    ZEV106AI& old = oldCreature(call);
    printState(call, "ZEV-106", old.transform().position(), old.captured);
}

void runEnable106(const ConsoleCall& call) {
    // Lifts only the captured flag; the position and the walk that disable106 reset are not
    // restored.
    oldCreature(call).captured = false;
    call.console.AppendLogLine("ZEV-106 Enabled.");
}

void runDisable106(const ConsoleCall& call) {
    ZEV106AI& old = oldCreature(call);
    old.captured = true;
    // The walk is ended along with the capture, because gotoplayer is a separate flag that setting
    // captured here does not clear.
    old.gotoplayer = false;
    if (old.aud) old.aud->stop();
    old.transform().setPosition({0, 0, 0});
    call.console.AppendLogLine("ZEV-106 Disabled.");
}

void run173Speed(const ConsoleCall& call) {
    const float speed = console::numberArgument(call);
    for (ZEV173AI* statue : call.world.findObjectsOfType<ZEV173AI>(true)) {
        statue->speed = speed;
        // The agent keeps a speed of its own, so both values are set to stay in step.
        if (auto* agent = statue->gameObject().getComponent<engine::NavMeshAgent>()) agent->setSpeed(speed);
    }
}

void run173State(const ConsoleCall& call) {
    // Reports a single statue even when several are present, whereas the speed and switch commands
    // go through all that are found.
    auto* statue = call.world.findObjectOfType<ZEV173AI>();
    if (!statue) console::refuse("ZEV-173 not found.");
    printState(call, "ZEV-173", statue->transform().position(), statue->captured);
}

void switchStatues(const ConsoleCall& call, bool on) {
    // The search has to reach switched-off statues too, or enable173 could not bring them back.
    // One line is logged per statue, and none when there is no statue.
    for (ZEV173AI* statue : call.world.findObjectsOfType<ZEV173AI>(true)) {
        statue->gameObject().setActive(on);
        call.console.AppendLogLine(on ? "ZEV-173 Enabled." : "ZEV-173 Disabled.");
    }
}

void runInfect(const ConsoleCall& call) {
    const float infection = console::numberArgument(call);
    // Zero is accepted and ends the infection, while -1 is refused before the room is looked up.
    if (infection < 0) console::refuse("The infection can't be below 0.");
    auto* room = call.world.findObjectOfType<ZEV008>();
    if (!room) console::refuse("ZEV-008 not found.");
    room->infection = infection;
}

void runSpawn(const ConsoleCall& call) {
    // The names in npc_list are stored in lower case, so the typed name is lowered before it is
    // compared.
    const std::string name = engine::text::toLowerAscii(console::firstArgument(call, "a name"));
    if (!console::listed(console::consoleState(call).npc_list, name)) {
        call.console.AppendLogLine("NPC not found. Use command 'npclist'.");
        return;
    }
    if (name == ZEV106Room::kCreatureName) {
        // It is called rather than made: it rises at the player when its countdown runs out.
        ZEV106AI& old = oldCreature(call);
        // A captured creature does not answer the call, and nothing is logged; enable106 has to
        // clear the flag first.
        if (old.captured) return;
        old.waitTime = 0;
        old.timing = true;
        return;
    }
    engine::World& w = call.world;
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::TemplatePtr templ = catalogue ? catalogue->GetObject(name) : nullptr;
    if (!templ) console::refuse("The catalogue has no " + name + ".");
    engine::GameObject& made = w.instantiate(templ, console::player(call).transform().position(), engine::Quat::identity());
    call.console.AppendLogLine(name + " spawned.");
    // A statue stands still while canMove is false, so a spawned one is released here.
    if (auto* statue = made.getComponent<ZEV173AI>()) statue->canMove = true;
    // A soldier comes awake: its start-up runs in the next frame.
    if (auto* soldier = engine::componentOf(made.getComponent<squad::NTFAI_improvedService>())) soldier->setEnabled(true);
}

void runRemoveFigures(const ConsoleCall& call) {
    engine::World& w = call.world;
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    for (const std::string& name : console::consoleState(call).npc_list) {
        engine::TemplatePtr templ = catalogue ? catalogue->GetObject(name) : nullptr;
        if (!templ) continue;
        // The tag comes from the template, so this takes every object found under that tag,
        // whether or not it was spawned from the console.
        const std::string& tag = w.prototypeOf(templ).tag();
        for (engine::GameObject* o : w.findGameObjectsWithTag(tag)) w.destroy(*o);
    }
    // The second pass goes by the name marker and needs no catalogue, so it also reaches figures
    // whose name is not listed or whose template was not found.
    for (NPCService* figure : w.findObjectsOfType<NPCService>()) w.destroy(engine::componentOf(figure)->gameObject());
}

// The handler is a plain function pointer, so a lambda in the table must capture nothing; that is
// why the on and off commands pass their flag as a constant.
struct Word {
    const char* name;
    void (*run)(const ConsoleCall&);
    const char* helpText;
};

constexpr Word kWords[] = {
    {"106speed", run106Speed, "Sets ZEV-106's movement speed. Default is 1."},
    {"106state", run106State, "Prints ZEV-106's position, idle Boolean, and state."},
    {"enable106", runEnable106, "Enables ZEV-106 if it's either been disabled or contained."},
    {"disable106", runDisable106, "Disables ZEV-106."},
    {"173speed", run173Speed, "Sets ZEV-173's movement speed. Default is 10."},
    {"173state", run173State, "Prints ZEV-173's position, idle Boolean, and state."},
    {"enable173", [](const ConsoleCall& call) { switchStatues(call, true); }, "Enables ZEV-173 if it's already been disabled."},
    {"disable173", [](const ConsoleCall& call) { switchStatues(call, false); }, "Disables ZEV-173."},
    {"infect", runInfect, "Sets the ZEV-008 based infection on the player to 'Infect'."},
    {"spawn", runSpawn, "Spawns a new NPC at the player's coordinates."},
    {"remnpc", runRemoveFigures, ""},
};

}  // namespace

// The match is exact and case-sensitive. A name without an entry throws here, when the word is
// asked for, rather than when a player types it.
frontend::ConsoleWord consoleWord(std::string_view name) {
    for (const Word& w : kWords)
        if (name == w.name) return {w.name, w.run, w.helpText};
    throw std::logic_error("No creature word for the console command '" + std::string(name) + "'");
}

void listFigures(engine::World& world) {
    auto* state = world.findObjectOfType<frontend::ConsoleState>(true);
    auto* catalogue = world.findObjectOfType<content::ResourcesManager>(true);
    if (!state || !catalogue) return;
    // Names are appended without clearing the list, so a second call would enter each figure
    // twice. Lowering them here is what lets runSpawn find them: a template named "Abc" is listed
    // as "abc".
    for (const engine::TemplatePtr& t : catalogue->Objects)
        if (world.prototypeOf(t).getComponent<NPCService>()) state->npc_list.push_back(engine::text::toLowerAscii(t->name));
}

}  // namespace creatures
