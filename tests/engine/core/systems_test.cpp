/*
 * Checks that systems may be added while the world runs its hooks, and that services are kept per
 * world and per type.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

struct Quiet : System {};

// Adds systems of its own from inside a frame hook, as services made on first use do.
struct Spawning : System {
    int added = 0;
    void onFixedStep(World& world, float) override {
        // The world's set of systems grows while the world is calling them; one fixed step in each
        // of the 3 frames gives 3 x 8 = 24.
        for (int i = 0; i < 8; ++i) world.addSystem<Quiet>();
        added += 8;
    }
};

TEST(Systems, SystemAddedDuringAFrameHookIsSafe) {
    World world;
    Spawning& spawning = world.addSystem<Spawning>();
    world.runFrames(3);
    EXPECT_EQ(spawning.added, 24);
    EXPECT_NE(world.system<Quiet>(), nullptr);
}

struct SharedTable {
    int value = 0;
};

TEST(WorldServices, EachWorldHoldsItsOwnInstancePerType) {
    World first, second;
    EXPECT_EQ(first.find<SharedTable>(), nullptr);
    first.provide<SharedTable>().value = 7;
    second.findOrProvide<SharedTable>().value = 9;
    EXPECT_EQ(first.find<SharedTable>()->value, 7);
    EXPECT_EQ(second.find<SharedTable>()->value, 9);
    EXPECT_EQ(first.findOrProvide<SharedTable>().value, 7);  // an existing one is kept

    // Handing in an instance replaces the 7, where findOrProvide above left it alone.
    first.provide(std::make_shared<SharedTable>(SharedTable{3}));  // replaces
    EXPECT_EQ(first.find<SharedTable>()->value, 3);
    first.withdraw<SharedTable>();
    EXPECT_EQ(first.find<SharedTable>(), nullptr);
    // Withdrawing from one world leaves the other's 9 in place.
    EXPECT_EQ(second.find<SharedTable>()->value, 9);
}

}  // namespace
