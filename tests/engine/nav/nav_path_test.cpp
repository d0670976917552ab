/*
 * Asks NavPathFinder for ways between two points directly and checks the status, corners and
 * length it returns. The scene is two rooms with a door obstacle between them, baked before each
 * test with the door closed. Agents matter here only to show that a query leaves them alone.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_path.hpp"
#include "nav_scene.hpp"

using namespace engine;
using namespace nav_scene;

namespace {

class NavPathFinding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(surface.buildNavMesh()); }

    World world;
    GameObject& facility = twoRooms(world);
    NavMeshObstacle& door = doorLeaf(world, facility);
    NavMeshSurface& surface = surfaceOn(facility);
};

TEST_F(NavPathFinding, TheWayRoundTheDoorFrameEndsAtTheDestination) {
    door.setEnabled(false);
    NavPathFinder finder(world);
    const NavPath way = finder.find({-7, 0, 4}, {7, 0, 4});
    ASSERT_EQ(way.status, NavMeshPathStatus::Complete);
    ASSERT_GE(way.corners.size(), 3u) << "it turns at the doorway";
    EXPECT_LT(flatDistance(way.corners.front(), {-7, 0, 4}), 0.05f);
    EXPECT_LT(flatDistance(way.corners.back(), {7, 0, 4}), 0.05f);
    for (const Vec3& corner : way.corners) {
        // Corners this close to x = 0 lie at the dividing wall, so they must fall inside the
        // opening.
        if (std::fabs(corner.x) < 0.3f) {
            EXPECT_LT(std::fabs(corner.z), kDoorHalfWidth);
        }
    }
    EXPECT_GT(way.length(), 14.0f);
    // A turn at the middle of the doorway gives about 16.1, so 17 rules out a needless detour.
    EXPECT_LT(way.length(), 17.0f);
}

TEST_F(NavPathFinding, AClosedDoorEndsTheWayOnItsNearSideAndAskingMovesNoAgent) {
    NavMeshAgent& walker = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(walker.setDestination({-7, 0, 0}));  // stands on the mesh with the door cut in
    const Vec3 standing = walker.transform().position();
    NavPathFinder finder(world);
    const NavPath way = finder.find({-7, 0, 0}, {7, 0, 0});
    ASSERT_EQ(way.status, NavMeshPathStatus::Partial);
    EXPECT_LT(way.corners.back().x, 0.0f);
    EXPECT_GT(way.corners.back().x, -1.2f);
    // Half a second is time enough to show movement if the query had given the walker a path; the
    // comparison is exact.
    world.runFor(0.5);
    EXPECT_EQ(walker.transform().position(), standing);
}

TEST_F(NavPathFinding, NoMeshNearTheStartIsNoWay) {
    NavPathFinder finder(world);
    // The start is 40 above the floor, too far from the mesh to be matched to it, which gives
    // Invalid and no corners rather than Partial.
    EXPECT_EQ(finder.find({-7, 40, 0}, {7, 0, 0}).status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(finder.find({-7, 40, 0}, {7, 0, 0}).corners.empty());
}

}  // namespace
