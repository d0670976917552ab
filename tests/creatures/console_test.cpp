// The console's words on the creatures: what each prints and changes, and the
// list of figures "spawn" accepts.
#include <gtest/gtest.h>

#include <memory>

#include "content/lookup/resources_manager.hpp"
#include "creature_scene.hpp"
#include "creatures/console_words.hpp"
#include "creatures/npc.hpp"
#include "frontend/console/console_interpreter.hpp"
#include "frontend/console/console_state.hpp"

namespace creaturetest {
namespace {

using Lines = std::vector<std::string>;
using creatures::ZEV106AI;
using creatures::ZEV173AI;

// A scene with an interpreter that knows only the creature words registered below. Tests give it
// whole command lines through run and compare what was printed.
struct Console : Scene {
    Console() {
        addPlayer({0, 0, 0});
        state = &hub->gameObject().addComponent<frontend::ConsoleState>();
        // Written by hand, so the spawn tests do not depend on listFigures, which has its own test
        // at the end.
        state->npc_list = {"173", "106"};
        auto& catalogue = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
        // A statue held by its template, so that "spawn" is seen to free it.
        auto held = engine::makeTemplate("173", [](engine::GameObject& root) {
            // The statue's parts must be built first, because the next line looks up the component
            // they add.
            statueTemplate()->build(root);
            root.getComponent<ZEV173AI>()->canMove = false;
        });
        catalogue.Objects = {held, oldTemplate()};
        frontend::ConsoleCommands commands;
        for (const char* name : {"106speed", "106state", "enable106", "disable106", "173speed", "173state", "enable173",
                                 "disable173", "spawn", "remnpc"}) {
            frontend::ConsoleWord word = creatures::consoleWord(name);
            commands.add(word.name, word.value);
        }
        // The commands are moved into the interpreter, so every word has to be added before this
        // point.
        console = std::make_unique<frontend::ConsoleInterpreter>(world, std::move(commands));
    }
    // What the line printed after its echo.
    Lines run(const std::string& line) {
        // Each notification passes the whole log, of which the last line is kept. The first is the
        // echo and is dropped, so an empty result means that the word printed nothing. With two
        // statues, disable173 notifies three times and returns two lines. Erasing the first entry
        // relies on the echo being there.
        Lines printed;
        const auto id = console->SubscribeLogChanged([&](const Lines& lines) { printed.push_back(lines.back()); });
        console->RunCommandLine(line);
        // The callback writes to a local list by reference, so it must be gone before this
        // function returns.
        console->UnsubscribeLogChanged(id);
        printed.erase(printed.begin());
        return printed;
    }

    frontend::ConsoleState* state = nullptr;
    // Declared in the derived struct, so it is destroyed before the world it was made with.
    std::unique_ptr<frontend::ConsoleInterpreter> console;
};

TEST(CreatureConsole, TheOldCreaturesWords) {
    Console c;
    ZEV106AI& old = c.addOld({40, 0, 40});
    c.world.runFrames(1);
    EXPECT_TRUE(c.run("106speed 3").empty());
    EXPECT_FLOAT_EQ(old.speed, 3);
    // The line breaks are part of one log entry, so the whole status counts as a single line.
    EXPECT_EQ(c.run("106state"), Lines{"ZEV-106 Status:\nCoordinates: 40, 0, 40\nContained: False"});
    EXPECT_EQ(c.run("disable106"), Lines{"ZEV-106 Disabled."});
    EXPECT_TRUE(old.captured);
    // Disabling moves the creature to the origin as well as marking it captured.
    EXPECT_EQ(old.transform().position(), Vec3(0, 0, 0));
    EXPECT_TRUE(c.run("spawn 106").empty()) << "a captured creature is not called";
    EXPECT_FALSE(old.timing);
    EXPECT_EQ(c.run("enable106"), Lines{"ZEV-106 Enabled."});
    EXPECT_FALSE(old.captured);
    // For this creature, spawn makes no new figure: it calls the one present by starting its timer
    // with no wait left.
    EXPECT_TRUE(c.run("spawn 106").empty());
    EXPECT_TRUE(old.timing);
    EXPECT_EQ(old.waitTime, 0);

    // A second world without the creature. The catalogue does hold a template for 106, yet spawn
    // still answers that it was not found.
    Console none;
    for (const char* line : {"106speed 3", "106state", "enable106", "disable106", "spawn 106"})
        EXPECT_EQ(none.run(line), Lines{"ZEV-106 not found."}) << line;
}

TEST(CreatureConsole, TheStatuesWordsReachEveryStatueActiveOrNot) {
    Console c;
    ZEV173AI& one = c.addStatue({5, 0, 5});
    ZEV173AI& two = c.addStatue({-5, 0, 5});
    c.world.runFrames(1);
    // Switched off before the words are run, so the checks below prove that an inactive statue is
    // reached too.
    two.gameObject().setActive(false);
    EXPECT_TRUE(c.run("173speed 7").empty());
    for (ZEV173AI* s : {&one, &two}) {
        EXPECT_FLOAT_EQ(s->speed, 7);
        // The speed must reach the navigation agent as well as the statue's own field.
        EXPECT_FLOAT_EQ(s->gameObject().getComponent<engine::NavMeshAgent>()->speed(), 7);
    }
    // One line for each statue, which also shows how many were reached.
    EXPECT_EQ(c.run("enable173"), (Lines{"ZEV-173 Enabled.", "ZEV-173 Enabled."}));
    EXPECT_TRUE(two.gameObject().activeSelf());
    EXPECT_EQ(c.run("disable173"), (Lines{"ZEV-173 Disabled.", "ZEV-173 Disabled."}));
    EXPECT_FALSE(one.gameObject().activeSelf());
    EXPECT_EQ(c.run("173state"), Lines{"ZEV-173 not found."}) << "it reads an active statue";
    c.run("enable173");
    EXPECT_EQ(c.run("173state"), Lines{"ZEV-173 Status:\nCoordinates: 5, 0, 5\nContained: False"});
}

TEST(CreatureConsole, SpawnMakesAListedFigureAtThePlayerAndRemnpcTakesThemAway) {
    Console c;
    // Set directly, without the 0.95 that addPlayer adds, so the statue is expected at exactly
    // this point.
    c.player.object->transform().setPosition({3, 0, 4});
    EXPECT_EQ(c.run("spawn Ghost"), Lines{"NPC not found. Use command 'npclist'."});
    EXPECT_EQ(c.run("spawn 173"), Lines{"173 spawned."});
    auto* statue = c.world.findObjectOfType<ZEV173AI>();
    ASSERT_NE(statue, nullptr);
    // The template was made with this flag false, so spawn itself must have set it.
    EXPECT_TRUE(statue->canMove);
    EXPECT_EQ(statue->transform().position(), Vec3(3, 0, 4));
    // A figure of another kind, to show that remnpc takes away more than statues.
    c.world.createObject("Scientist").addComponent<creatures::NPC>().NPCName = "Dr. Someone";
    EXPECT_TRUE(c.run("remnpc").empty());
    // The removal is looked for only after a frame has passed.
    c.world.runFrames(1);
    EXPECT_FALSE(c.world.findObjectOfType<ZEV173AI>());
    EXPECT_FALSE(c.world.findObjectOfType<creatures::NPC>());
}

TEST(CreatureConsole, TheFiguresOfTheCatalogueAreWhatSpawnAccepts) {
    Scene s;
    auto& state = s.hub->gameObject().addComponent<frontend::ConsoleState>();
    auto& catalogue = s.world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
    auto named = [](const char* name) {
        return engine::makeTemplate(name, [](engine::GameObject& root) { root.addComponent<creatures::NPC>(); });
    };
    // The room has no NPC component and is left out. MTF2 is listed in lower case, and the order
    // of the catalogue is kept.
    catalogue.Objects = {named("173"), engine::makeTemplate("room2", [](engine::GameObject&) {}), named("MTF2")};
    creatures::listFigures(s.world);
    EXPECT_EQ(state.npc_list, (std::vector<std::string>{"173", "mtf2"}));
}

}  // namespace
}  // namespace creaturetest
