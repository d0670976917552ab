#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

struct Quiet : System {};

// Adds systems of its own from inside a frame hook, as services made on first use do.
struct Spawning : System {
    int added = 0;
    void onFixedStep(World& world, float) override {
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

}  // namespace
