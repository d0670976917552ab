/*
 * Ties each scene name to the function that builds it. Every builder is wrapped so that the parts
 * other subsystems have put into SceneParts for that name run straight after it, on the same
 * world. The names are what loadScene() is called with, so a renamed scene must be renamed at its
 * callers too.
 */
#include "frontend/scenes/scenes.hpp"

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "frontend/scenes/generation_scene.hpp"
#include "frontend/scenes/start_scenes.hpp"
#include "frontend/menu/main_menu_scene.hpp"
#include "frontend/startup/startup_scenes.hpp"

namespace frontend {

namespace {

// Marks the content owner as the built-in set and fills it from BuiltinContent, when the world has
// one.
void buildOriginalGame(engine::World& world) {
    auto& owner = world.createObject("LoadFiles").addComponent<content::LoadFiles>();
    owner.original = true;
    if (const auto* builtIn = world.find<content::BuiltinContent>()) builtIn->configure(owner);
}

// Custom room files are read here (after the built-in set or a mod) once their
// reader exists; until then the start-up goes straight on to the menu.
void buildRoomsLoad(engine::World& world) { world.loadScene("MainMenu"); }

}  // namespace

void registerScenes(engine::World& world) {
    auto withParts = [](std::string name, void (*build)(engine::World&)) {
        // The name is captured as a string of its own, because the wrapper runs long after
        // registerScenes() has returned.
        return [name, build](engine::World& w) {
            build(w);
            // Looked up at each build, so a part added after registration still counts.
            if (const SceneParts* parts = w.find<SceneParts>())
                for (const auto& [partName, part] : *parts)
                    if (part.scene == name && part.build) part.build(w);
        };
    };
    world.registerScene(kSplashScene, withParts(kSplashScene, buildSplash));
    world.registerScene(kChooserScene, withParts(kChooserScene, buildFirstChooser));
    world.registerScene("GameStart", withParts("GameStart", buildGameStart));
    world.registerScene("OriginalGame", withParts("OriginalGame", buildOriginalGame));
    world.registerScene("ModGame", withParts("ModGame", buildModGame));
    world.registerScene("RoomsLoad", withParts("RoomsLoad", buildRoomsLoad));
    // Shares its builder with "RoomsLoad", but keeps its own name so that parts can be meant for
    // one of the two.
    world.registerScene("RoomsLoadMod", withParts("RoomsLoadMod", buildRoomsLoad));
    world.registerScene("MainMenu", withParts("MainMenu", buildMainMenu));
    world.registerScene("GRID_Generation", withParts("GRID_Generation", buildGenerationScene));
}

}  // namespace frontend
