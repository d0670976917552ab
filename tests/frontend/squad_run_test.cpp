// The squad in a whole new game: awake once the player has passed the
// checkpoint, it patrols the rooms' markers.
#include <gtest/gtest.h>

#include "facility_run.hpp"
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

}  // namespace
