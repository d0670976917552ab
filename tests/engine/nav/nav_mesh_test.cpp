/*
 * Bakes navigation meshes from small scenes and checks what goes into them and how obstacles cut
 * them afterwards. Most checks are indirect: an agent asks for a way from one room to the other,
 * and Complete means the doorway is open while Partial means it is blocked. Colliders count at the
 * moment of the bake, whereas an obstacle cuts or frees the finished mesh without another one.
 */
#include <gtest/gtest.h>

#include "nav_scene.hpp"

using namespace engine;
using namespace nav_scene;

namespace {

// Nothing is baked in advance, because the tests first add their own obstacles or look at the
// surface while it is still empty.
class NavMesh : public ::testing::Test {
protected:
    World world;
    GameObject& facility = twoRooms(world);
    NavMeshSurface& surface = surfaceOn(facility);
};

TEST_F(NavMesh, BuildsReportsAndClears) {
    EXPECT_FALSE(surface.hasData());
    EXPECT_TRUE(surface.buildNavMesh());
    EXPECT_TRUE(surface.hasData());
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.15f);
    surface.removeData();
    EXPECT_FALSE(surface.hasData());
    // The agent is asked again only after a step with the data gone.
    world.runFrames(1);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({7, 0, 0}));
}

TEST_F(NavMesh, NothingToBuildFromLeavesNoData) {
    World empty;
    LogCapture log;
    GameObject& root = empty.createObject("nothing");
    auto& s = surfaceOn(root);
    // With no geometry the bake must report failure, leave the surface empty and log a message.
    EXPECT_FALSE(s.buildNavMesh());
    EXPECT_FALSE(s.hasData());
    EXPECT_TRUE(log.contains("not built"));
}

TEST_F(NavMesh, LeavesOutDisabledCollidersInactiveObjectsAndDoors) {
    // A wall standing in the doorway, in each of the ways a bake may have to skip it.
    struct Case {
        const char* how;
        // Each row but the first sets one flag, so a wrong result points to a single reason for
        // skipping the wall.
        bool disabledCollider, inactiveObject, obstacle, trigger, body;
        NavMeshPathStatus expected;
    };
    const Case cases[] = {
        {"solid", false, false, false, false, false, NavMeshPathStatus::Partial},
        {"collider disabled", true, false, false, false, false, NavMeshPathStatus::Complete},
        {"object inactive", false, true, false, false, false, NavMeshPathStatus::Complete},
        {"obstacle disabled", false, false, true, false, false, NavMeshPathStatus::Complete},
        {"trigger", false, false, false, true, false, NavMeshPathStatus::Complete},
        {"moving body", false, false, false, false, true, NavMeshPathStatus::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        World w;
        GameObject& root = twoRooms(w);
        // The box is 3 wide and as high as the wall it stands in, so when it is baked as solid no
        // gap is left beside it.
        BoxCollider& plug = physics_scene::addBox(w, "plug", {0, 1.5f, 0}, {0.4f, 3, 3});
        plug.setEnabled(!c.disabledCollider);
        plug.setIsTrigger(c.trigger);
        if (c.body) plug.gameObject().addComponent<Rigidbody>().setIsKinematic(true);
        // An obstacle that is switched off after the bake no longer blocks: the door is open.
        NavMeshObstacle* obstacle = c.obstacle ? &plug.gameObject().addComponent<NavMeshObstacle>() : nullptr;
        if (obstacle) obstacle->setSize({0.4f, 3, 3});
        plug.gameObject().setActive(!c.inactiveObject);
        // The plug is added to the world and not to the root, so the surface has to collect from
        // everywhere to meet it at all.
        NavMeshSurface& s = surfaceOn(root, NavMeshSurface::Collect::All);
        ASSERT_TRUE(s.buildNavMesh());
        // Had the bake taken the collider as solid, switching the obstacle off would change
        // nothing and the path would stay Partial.
        if (obstacle) obstacle->setEnabled(false);
        NavMeshAgent& agent = agentAt(w, {-7, 0, 0});
        // True in every row, the blocked one included, because a partial way is still accepted.
        ASSERT_TRUE(agent.setDestination({7, 0, 0}));
        EXPECT_EQ(agent.pathStatus(), c.expected);
    }
}

TEST_F(NavMesh, ObstacleCarvesWithoutARebuildAndFollowsTheLeaf) {
    NavMeshObstacle& door = doorLeaf(world, facility);
    ASSERT_TRUE(surface.buildNavMesh());
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);

    door.setEnabled(false);
    // Asked with no frame in between: switching an obstacle on or off must show in the very next
    // path request.
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    door.setEnabled(true);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);

    // The leaf slides into the wall: its cut goes with it.
    door.transform().setPosition({0, 1.5f, 3});
    // A moved obstacle, unlike a switched one, is given a frame to bring its cut up to date before
    // the path is asked for.
    world.runFrames(1);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // Not carving, it leaves the mesh whole even across the doorway.
    door.transform().setPosition({0, 1.5f, 0});
    door.setCarving(false);
    // The frame covers both changes, the move back into the doorway and the end of carving.
    world.runFrames(1);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(NavMesh, SurfaceSwitchedOffCatchesUpWithDoorsOnItsReturn) {
    NavMeshObstacle& door = doorLeaf(world, facility);
    ASSERT_TRUE(surface.buildNavMesh());
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    surface.setEnabled(false);
    EXPECT_FALSE(agent.setDestination({7, 0, 0}));
    // The door changes while the surface is off, so the surface has to pick up its present state
    // on return. The second half does the same with the door closing, since a stale mesh could
    // pass one direction by luck.
    door.setEnabled(false);
    surface.setEnabled(true);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    surface.setEnabled(false);
    door.setEnabled(true);
    surface.setEnabled(true);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
}

TEST_F(NavMesh, ObstacleTurnsWithItsObject) {
    // A bar 8 long in room A, turned about the vertical: the mesh is cut along the bar only.
    GameObject& bar = world.createObject("bar");
    bar.transform().setPosition({-5, 1.5f, 0});
    bar.transform().setEulerAngles({0, 30, 0});
    // Longer than the test points need: they lie 3 from the centre and the bar reaches 4 each way.
    bar.addComponent<NavMeshObstacle>().setSize({8, 3, 0.2f});
    ASSERT_TRUE(surface.buildNavMesh());
    Vec3 along = bar.transform().right();
    // A turn of 30 degrees about the vertical gives a right vector of about (0.87, 0, -0.5); this
    // pins the direction of the turn before the mesh is tested against it.
    ASSERT_NEAR(along.z, -0.5f, 1e-4f);
    // The same direction with z reversed is where the bar would lie if the cut were turned the
    // wrong way.
    Vec3 mirrored{along.x, 0, -along.z};
    NavMeshAgent& agent = agentAt(world, {-8, 0, 4});
    for (float d : {-3.0f, 3.0f}) {
        // For d = 3 the point on the bar is about (-2.4, 0, -1.5) and its mirror image (-2.4, 0,
        // 1.5), some 2.6 away from the bar's line.
        Vec3 onBar = Vec3{-5, 0, 0} + along * d;
        Vec3 offBar = Vec3{-5, 0, 0} + mirrored * d;
        ASSERT_TRUE(agent.warp(onBar));
        // The warp succeeds but lands beside the cut, whose edge is more than 0.4 from the middle
        // of the bar.
        EXPECT_GT(flatDistance(agent.transform().position(), onBar), 0.4f) << d;
        ASSERT_TRUE(agent.warp(offBar));
        // Here the mesh is whole, so the agent lands where it was sent.
        EXPECT_LT(flatDistance(agent.transform().position(), offBar), 0.05f) << d;
    }
}

TEST_F(NavMesh, RebuildSkipsDoorsHiddenDuringTheBake) {
    NavMeshObstacle& door = doorLeaf(world, facility);
    // The collider and the obstacle are separate components of the door, so the test can switch
    // each on its own.
    Collider& leaf = *door.gameObject().getComponent<Collider>();
    // Hidden for the bake as the loading screen does, then shown and opened.
    leaf.setEnabled(false);
    door.setEnabled(false);
    ASSERT_TRUE(surface.buildNavMesh());
    leaf.setEnabled(true);
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // Built again with the leaf shown, a closed door still only carves: opening it opens the way.
    door.setEnabled(true);
    // The obstacle is enabled during this bake, so its cut must be present in the new mesh as well
    // as in the old one.
    ASSERT_TRUE(surface.buildNavMesh());
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    door.setEnabled(false);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(NavMesh, SecondSurfaceForAnAreaApart) {
    // The copy stands 500 away in z, far beyond the reach of the first surface's rooms.
    GameObject& dimension = twoRooms(world, {0, 0, 500}, "dimension");
    NavMeshSurface& other = surfaceOn(dimension);
    ASSERT_TRUE(surface.buildNavMesh());
    ASSERT_TRUE(other.buildNavMesh());
    NavMeshAgent& here = agentAt(world, {-7, 0, 0}, "here");
    NavMeshAgent& there = agentAt(world, {-7, 0, 500}, "there");
    EXPECT_TRUE(here.setDestination({7, 0, 0}));
    EXPECT_TRUE(there.setDestination({7, 0, 500}));
    // Nothing joins the two areas.
    EXPECT_FALSE(there.setDestination({7, 0, 0}));
    other.removeData();
    // Removing one surface's data must leave the other surface and its agents working.
    EXPECT_TRUE(surface.hasData());
    EXPECT_TRUE(here.setDestination({7, 0, 2}));
    EXPECT_FALSE(there.setDestination({7, 0, 500}));
    // The way is a little over 14 long and takes about 4 seconds at 3.5, so 6 leave time for
    // starting and stopping.
    world.runFor(6);
    EXPECT_LT(flatDistance(here.transform().position(), {7, 0, 2}), 0.05f);
}

}  // namespace
