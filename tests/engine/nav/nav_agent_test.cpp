/*
 * Drives NavMeshAgent components through two rooms joined by a doorway at x = 0 and checks their
 * paths, motion and refusals. The fixture bakes the mesh with a closed door in place, so a test
 * that needs a free way disables the door obstacle first. A test then sets a destination and steps
 * the world, which is what moves the agent, and compares the position reached with the path state.
 * Distances are measured flat where the height of the mesh does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "nav_scene.hpp"

using namespace engine;
using namespace nav_scene;

namespace {

class NavAgent : public ::testing::Test {
protected:
    // A failed bake is a fatal failure here, so GoogleTest skips the test body instead of running
    // it without a mesh.
    void SetUp() override { ASSERT_TRUE(surface.buildNavMesh()); }
    Vec3 at(const NavMeshAgent& a) const { return a.transform().position(); }

    // Members are built in this order and destroyed in reverse: the world must come first because
    // the references below are made from it and refer to objects in it.
    World world;
    GameObject& facility = twoRooms(world);
    NavMeshObstacle& door = doorLeaf(world, facility);
    NavMeshSurface& surface = surfaceOn(facility);
};

TEST_F(NavAgent, WalksIntoTheFarRoomThroughTheDoorway) {
    door.setEnabled(false);
    NavMeshAgent& agent = agentAt(world, {-7, 0, 4});
    ASSERT_TRUE(agent.setDestination({7, 0, 4}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_TRUE(agent.hasPath());
    const float straight = 14;
    EXPECT_GT(agent.remainingDistance(), straight);  // round the door frame
    // A single turn in the middle of the doorway would give 2 * sqrt(49 + 16), about 16.1, which
    // lies between 14 and 17.
    EXPECT_LT(agent.remainingDistance(), straight + 3);

    bool crossedInTheDoorway = false;
    float fastest = 0;
    for (int frame = 0; frame < 400; ++frame) {
        float before = at(agent).x;
        world.step(World::kHeadlessStep);
        // The frame in which x changes sign is the crossing, and z at that moment tells whether
        // the agent went through the opening or through the wall.
        if (before < 0 && at(agent).x >= 0) crossedInTheDoorway = std::fabs(at(agent).z) < kDoorHalfWidth;
        fastest = std::max(fastest, agent.velocity().magnitude());
    }
    EXPECT_TRUE(crossedInTheDoorway);
    EXPECT_LT(flatDistance(at(agent), {7, 0, 4}), 0.05f);
    // The agent has to reach its set speed on the way and not go beyond it.
    EXPECT_NEAR(fastest, agent.speed(), 0.01f);
    EXPECT_NEAR(agent.remainingDistance(), 0.0f, 0.05f);
    EXPECT_EQ(agent.velocity(), Vec3::zero());
}

TEST_F(NavAgent, ClosedDoorGivesAPartialPathAndOpeningItLetsTheAgentOn) {
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    // setDestination still returns true for a goal it can't reach; the status tells that the path
    // ends early.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    world.runFor(4);
    // It waits at the door, on its own side.
    EXPECT_LT(at(agent).x, 0.0f);
    EXPECT_GT(at(agent).x, -1.2f);

    // No new destination is set after this, so the agent has to find the longer path by itself.
    door.setEnabled(false);
    world.runFor(3);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_LT(flatDistance(at(agent), {7, 0, 0}), 0.05f);

    // Shut again behind it while it walks back: the path is cut short at once.
    ASSERT_TRUE(agent.setDestination({-7, 0, 0}));
    // At a top speed of 3.5 it covers at most 1.75 in this time, so it is still well inside the
    // far room when the door shuts.
    world.runFor(0.5);
    door.setEnabled(true);
    world.runFrames(1);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    world.runFor(3);
    EXPECT_GT(at(agent).x, 0.0f);
}

TEST_F(NavAgent, WarpsOnlyOntoTheMesh) {
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    EXPECT_TRUE(agent.warp({5, 0, 3}));
    EXPECT_LT(flatDistance(at(agent), {5, 0, 3}), 1e-3f);
    // Into a wall: the nearest point of the mesh beside it.
    EXPECT_TRUE(agent.warp({10.1f, 1, 0}));
    // The mesh keeps about 0.4 away from the wall face at x = 10; the tolerance leaves room for
    // the coarseness of the baked edge.
    EXPECT_NEAR(at(agent).x, 10 - 0.4f, 0.21f);
    EXPECT_LT(at(agent).x, 10.0f - 0.3f);
    EXPECT_FALSE(agent.warp({100, 0, 100}));
    // A refused warp leaves the agent where it was.
    EXPECT_NEAR(at(agent).x, 10 - 0.4f, 0.21f);
    // Keeps its destination and goes there from the new spot.
    door.setEnabled(false);
    ASSERT_TRUE(agent.setDestination({-7, 0, 2}));
    ASSERT_TRUE(agent.warp({-2, 0, -3}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // Both points lie in the same room with nothing between them, so the path is the straight
    // line, sqrt(25 + 25) or about 7.07.
    EXPECT_NEAR(agent.remainingDistance(), flatDistance({-2, 0, -3}, {-7, 0, 2}), 0.05f);
}

TEST_F(NavAgent, RefusesBrokenNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({-7, 0, 3}));
    EXPECT_FALSE(agent.setDestination({nan, 0, 0}));
    EXPECT_FALSE(agent.warp({0, nan, 0}));
    // The refused calls must not disturb the destination already set, and the agent still walks
    // there.
    EXPECT_EQ(agent.destination(), Vec3(-7, 0, 3));
    world.runFor(2);
    EXPECT_LT(flatDistance(at(agent), {-7, 0, 3}), 0.05f);
}

TEST_F(NavAgent, StoppedAgentKeepsItsDestination) {
    door.setEnabled(false);
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    world.runFor(1);
    agent.setIsStopped(true);
    world.runFor(1);
    // Sampled a second after the stop, so that any braking is over before the position is compared
    // exactly.
    Vec3 held = at(agent);
    world.runFor(1);
    EXPECT_EQ(at(agent), held);
    EXPECT_EQ(agent.velocity(), Vec3::zero());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.destination(), Vec3(7, 0, 0));
    // The agent walks along z = 0, so what remains is simply the difference in x.
    EXPECT_NEAR(agent.remainingDistance(), 7 - held.x, 0.05f);
    agent.setIsStopped(false);
    world.runFor(4);
    EXPECT_LT(flatDistance(at(agent), {7, 0, 0}), 0.05f);
}

TEST_F(NavAgent, StopsAtItsStoppingDistance) {
    door.setEnabled(false);
    NavMeshAgent& agent = agentAt(world, {-7, 0, -3});
    agent.setStoppingDistance(2);
    ASSERT_TRUE(agent.setDestination({-1, 0, -3}));
    world.runFor(4);
    // The goal is at x = -1 and the agent halts 2 short of it, at -3, with those 2 still counted
    // as remaining.
    EXPECT_NEAR(at(agent).x, -3.0f, 0.05f);
    EXPECT_NEAR(agent.remainingDistance(), 2.0f, 0.05f);
    EXPECT_EQ(agent.velocity(), Vec3::zero());
}

TEST_F(NavAgent, HeadsForTheNearestPointOfAnOffMeshTarget) {
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    // Inside the west wall and above the floor.
    ASSERT_TRUE(agent.setDestination({-10.2f, 1.5f, 2}));
    world.runFor(3);
    EXPECT_NEAR(at(agent).z, 2.0f, 0.05f);
    // The wall face is at x = -10, so the nearest mesh is near -9.6.
    EXPECT_NEAR(at(agent).x, -10 + 0.4f, 0.21f);
    EXPECT_FALSE(agent.setDestination({0, 0, 300}));
    // The destination reads back as it was asked for, not as the mesh point the agent walks to,
    // and a refused one does not replace it.
    EXPECT_EQ(agent.destination(), Vec3(-10.2f, 1.5f, 2));
}

TEST_F(NavAgent, AcceleratesBrakesAndTurns) {
    struct Case {
        float acceleration;
        float speedAfterTenFrames;
    };
    // Ten frames last 0.2 seconds: 8 * 0.2 gives 1.6, 100 * 0.2 would give 20 but is held to the
    // speed of 3.5, and 0 never gets moving.
    for (const Case c : {Case{8, 1.6f}, Case{100, 3.5f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.acceleration);
        // Each case has a world of its own, so the agent starts from rest and no other surface or
        // agent takes part.
        World w;
        GameObject& root = twoRooms(w);
        ASSERT_TRUE(surfaceOn(root).buildNavMesh());
        NavMeshAgent& agent = agentAt(w, {-9, 0, -3});
        agent.setAcceleration(c.acceleration);
        agent.setAngularSpeed(90);
        ASSERT_TRUE(agent.setDestination({-1, 0, -3}));
        w.runFrames(10);
        EXPECT_NEAR(agent.velocity().magnitude(), c.speedAfterTenFrames, 1e-3f);
        if (c.acceleration > 0) {
            // Facing +z at first, it turns towards +x at 90 degrees a second.
            EXPECT_NEAR(agent.transform().eulerAngles().y, 18.0f, 0.1f);
            EXPECT_GT(agent.velocity().x, 0);
        } else {
            EXPECT_EQ(agent.transform().position().x, -9.0f);
        }
    }
}

TEST_F(NavAgent, FollowsItsObjectWhenMovedFromOutside) {
    door.setEnabled(false);
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({-7, 0, 4}));
    agent.transform().setPosition({5, 0, 0});
    world.runFor(0.1);
    // In 0.1 seconds the agent walks 0.35 at most, so a smaller x would mean it was pulled back
    // towards its old place.
    EXPECT_GT(at(agent).x, 4.0f);
    // The new spot is in the other room, so the path has to be found again from there, through the
    // doorway.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    world.runFor(8);
    EXPECT_LT(flatDistance(at(agent), {-7, 0, 4}), 0.05f);
}

TEST_F(NavAgent, DisabledAgentStandsStillAndForgetsItsPath) {
    door.setEnabled(false);
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0});
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    world.runFor(0.5);
    agent.setEnabled(false);
    Vec3 held = at(agent);
    world.runFor(1);
    EXPECT_EQ(at(agent), held);
    // While disabled it takes no destination, and enabling it again does not bring the old path
    // back.
    EXPECT_FALSE(agent.setDestination({7, 0, 0}));
    agent.setEnabled(true);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_TRUE(agent.setDestination({7, 0, 0}));
}

// Keeps the trigger events of its object in the order they arrive, so one comparison checks their
// order and that none came twice.
struct Ears : Component {
    std::vector<std::string> heard;
    void onTriggerEnter(Collider& other) override { heard.push_back("enter:" + other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { heard.push_back("exit:" + other.gameObject().name()); }
};

TEST_F(NavAgent, AgentCarriedBodyCrossesTriggers) {
    door.setEnabled(false);
    // Fills x from 2.5 to 3.5 and is 10 deep, so the agent can't reach its goal without passing
    // through.
    BoxCollider& zone = physics_scene::addBox(world, "zone", {3, 1.5f, 0}, {1, 3, 10}, true);
    Ears& ears = zone.gameObject().addComponent<Ears>();
    NavMeshAgent& agent = agentAt(world, {-7, 0, 0}, "guard");
    // Kinematic, so that the agent and not the physics moves the body.
    agent.gameObject().addComponent<Rigidbody>().setIsKinematic(true);
    auto& body = agent.gameObject().addComponent<CapsuleCollider>();
    body.setCenter({0, 1, 0});
    body.setRadius(0.4f);
    ASSERT_TRUE(agent.setDestination({7, 0, 0}));
    world.runFor(2);
    // After 2 seconds at 3.5 at most the agent is no further than x = 0, and its capsule of radius
    // 0.4 can't touch the zone yet.
    EXPECT_TRUE(ears.heard.empty());
    world.runFor(4);
    EXPECT_EQ(ears.heard, (std::vector<std::string>{"enter:guard", "exit:guard"}));
}

}  // namespace
