/*
 * Checks that scene parts still take effect when added after registerScenes(), in the order of
 * adding. Loading a scene runs the builders filed under its name, and the names of the parentless
 * objects show which ones ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "frontend/scenes/scenes.hpp"

namespace {

std::vector<std::string> rootNames(const engine::World& world) {
    std::vector<std::string> names;
    for (engine::GameObject* o : world.allObjects())
        if (!o->transform().parent()) names.push_back(o->name());
    return names;
}

TEST(SceneParts, EachSceneBuildsItsOwnPartsInTheOrderAddedEvenWhenAddedAfterItWasRegistered) {
    engine::QuietStderr quiet;
    engine::World world;
    frontend::registerScenes(world);
    auto& parts = world.findOrProvide<frontend::SceneParts>();
    auto part = [](std::string scene, std::string object) {
        return frontend::ScenePart{std::move(scene), [object](engine::World& w) { w.createObject(object); }};
    };
    // "second" goes in before "first", so sorting by name would give the wrong order.
    parts.add("second", part("RoomsLoad", "Second"));
    parts.add("elsewhere", part("GRID_Generation", "Elsewhere"));
    parts.add("first", part("RoomsLoad", "First"));

    world.loadSceneNow("RoomsLoad");
    EXPECT_EQ(rootNames(world), (std::vector<std::string>{"Second", "First"}));
}

}  // namespace
