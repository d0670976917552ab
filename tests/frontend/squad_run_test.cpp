// The squad in a whole new game: awake once the player has passed the
// checkpoint, it patrols the rooms' markers and fires at the player it sees.
#include <gtest/gtest.h>

#include "creatures/senses.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/physics_world.hpp"
#include "event_run.hpp"
#include "facility_run.hpp"
#include "player/health.hpp"
#include "squad/ntf_ai_improved.hpp"
#include "squad/ntf_announcment.hpp"
#include "squad/ntf_way_point.hpp"

namespace {

using frontendtest::FacilityRun;

TEST(SquadInPlay, AwakeItPatrolsFromTheGateToTheRoomsMarkers) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    game.newGame("squad patrol", "42");
    game.tap();
    game.holdTheStatue();
    auto* squad = game.world.findObjectOfType<squad::NTFAnnouncment>();
    ASSERT_TRUE(squad && game.player());
    squad->Arrive(*game.player());
    game.world.runFor(40.0);
    int barred = 0;
    for (const squad::NTFWayPoint* marker : game.world.findObjectsOfType<squad::NTFWayPoint>(true)) barred += marker->stop;
    EXPECT_GE(barred, 1) << "a soldier reached a marker";
}

TEST(SquadInPlay, ThePlayersFirstStepIntoTheSecondCheckpointCallsTheSquadInWithItsAnnouncement) {
    frontendtest::EventRun run;
    engine::GameObject* checkpoint = run.room("checkpoint2");
    ASSERT_NE(checkpoint, nullptr);
    auto* squad = run.world().findObjectOfType<squad::NTFAnnouncment>();
    ASSERT_TRUE(squad);
    ASSERT_FALSE(squad->ntf_spawned);
    run.enter(*checkpoint);
    EXPECT_TRUE(squad->ntf_spawned);
    // Over the loudspeakers, heard wherever the player is.
    EXPECT_EQ(run.starts("NTF_Announc", "Announc"), 1) << "the squad's arrival is announced once";
    const auto soldiers = run.world().findGameObjectsWithTag("MTF1");
    ASSERT_FALSE(soldiers.empty());
    for (engine::GameObject* soldier : soldiers) EXPECT_TRUE(soldier->getComponent<squad::NTFAI_improved>()->enabled());
}

// A spot `reach` from the player with floor under it, from where a soldier's eyes see the player.
std::optional<engine::Vec3> inSightOfThePlayer(engine::World& w, const engine::GameObject& player, float reach) {
    const engine::Vec3 target = player.transform().position();
    for (int step = 0; step < 16; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 8;
        const engine::Vec3 spot = target + engine::Vec3{std::cos(angle) * reach, 0, std::sin(angle) * reach};
        const engine::Vec3 eye = spot + engine::Vec3{0, squad::NTFAI_improved::kEyeHeight, 0};
        if (!engine::physics(w).raycast({spot + engine::Vec3{0, 0.5f, 0}, {0, -1, 0}}, 2)) continue;
        if (creatures::lookFor(w, eye, target, "Player") == creatures::Sight::Target) return spot;
    }
    return std::nullopt;
}

TEST(SquadInPlay, ASoldierWhoSeesThePlayerFiresAndEveryShotThatLandsBleedsThePlayer) {
    FacilityRun game;
    game.startUp();
    game.newGame("squad fire", "42");
    game.tap();
    game.holdTheStatue();
    game.world.runFor(0.5);
    engine::GameObject* player = game.player();
    ASSERT_TRUE(player);
    game.world.findObjectOfType<squad::NTFAnnouncment>()->Arrive(*player);
    game.world.step(engine::World::kHeadlessStep);  // the soldiers' start-up

    // One soldier stands a few steps off, turned to the player.
    auto* soldier = game.world.findWithTag("MTF1")->getComponent<squad::NTFAI_improved>();
    const std::optional<engine::Vec3> spot = inSightOfThePlayer(game.world, *player, 4);
    ASSERT_TRUE(spot) << "no free spot around the player's start";
    soldier->gameObject().getComponent<engine::NavMeshAgent>()->warp(*spot);
    soldier->transform().setPosition(*spot);
    const engine::Vec3 toPlayer = player->transform().position() - *spot;
    soldier->transform().setRotation(engine::Quat::lookRotation({toPlayer.x, 0, toPlayer.z}));
    auto* health = game.world.findObjectOfType<player::Health>();
    ASSERT_EQ(health->Bloodloss, 0);

    // It looks first a second after its start-up; its shots follow a tenth of a second apart.
    game.world.runFor(1.35);
    EXPECT_TRUE(soldier->playerDetected);
    EXPECT_TRUE(soldier->shooting);
    // A shot takes 5 to 10.
    EXPECT_GE(health->Bloodloss, 5);
    EXPECT_LT(health->Bloodloss, 100);
}

}  // namespace
