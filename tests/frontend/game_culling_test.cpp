// The culling in the game a player starts switches the later subsystems' things
// by the kinds the composition root registers: a kind it forgot would leave
// every door and button of the facility switched on.
#include <gtest/gtest.h>

#include "devices/api/devices_services.hpp"
#include "engine/core/providers.hpp"
#include "facility_run.hpp"
#include "world/culling/culling_rules.hpp"
#include "world/culling/enable_disable.hpp"

namespace {

using frontendtest::FacilityRun;

template <class I>
void expectSwitchedByDistance(const engine::World& world, engine::Vec3 player, const char* what) {
    int near = 0, far = 0;
    for (I* thing : world.findObjectsOfType<I>(true)) {
        const engine::Component* c = engine::componentOf(thing);
        const float distance = engine::distance(c->transform().position(), player);
        if (distance < world::culling::kNear) {
            near += c->enabled();
        } else {
            EXPECT_FALSE(c->enabled()) << what << " on " << c->gameObject().name() << " at " << distance;
            ++far;
        }
    }
    EXPECT_GT(near, 0) << what;
    EXPECT_GT(far, 0) << what;
}

TEST(GameCulling, DoorsAndButtonsFarFromThePlayerAreSwitchedOff) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    ASSERT_FALSE(game.newGame("culling", "42").empty());
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    game.tap();
    engine::GameObject* player = game.player();
    ASSERT_NE(player, nullptr);
    auto* culling = player->getComponent<world::Enable_Disable>();
    ASSERT_NE(culling, nullptr);
    culling->Check();
    const engine::Vec3 at = player->transform().position();
    expectSwitchedByDistance<devices::DoorScriptService>(game.world, at, "door");
    expectSwitchedByDistance<devices::TesthandService>(game.world, at, "button");
}

}  // namespace
