/*
 * Drives a CharacterController through small box scenes and checks where it ends up, which
 * collision flags it returns and what it reports hitting. Most tests build their obstacles, place
 * a player 0.4 in radius and 1.8 tall by its feet, call move a fixed number of times and compare
 * the final position with the distance requested. The controller's position lives in its
 * transform, so each move starts where the last one, or a direct setPosition, left it. Steps
 * usually include a small downward part, which presses the player onto the floor so that contact
 * below is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_scene.hpp"

using namespace engine;
using namespace physics_scene;

namespace {

// Gap the controller keeps from what it touches, and how far sweeps may land off it.
constexpr float kSlack = 0.03f;

// Keeps a copy of each reported contact in the order received, so the latest contact is at the
// back.
struct HitLog : Component {
    std::vector<ControllerHit> hits;
    void onControllerColliderHit(const ControllerHit& hit) override { hits.push_back(hit); }
};

// Moves its controller every physics step and remembers what it reported.
struct Walker : Component {
    // The forward 0.1 per fixed step is what the corridor test later expects to read back as a
    // velocity of 5, which makes a fixed step 0.02 seconds.
    Vec3 step{0, -0.05f, 0.1f};
    std::uint8_t flags = 0;
    // The controller is looked up on the same object and used without a null check, so a Walker
    // must share its object with a CharacterController.
    void fixedUpdate() override { flags = gameObject().getComponent<CharacterController>()->move(step); }
};

class Controller : public ::testing::Test {
protected:
    // A corridor along +z: floor x in [-2, 2], walls at x = +-2, 3 high.
    void corridor(float length = 40) {
        // The floor reaches 0.5 past each wall's inner face, so there is no gap along the wall's
        // foot.
        addFloor(world, {-2.5f, 0, -2}, {2.5f, 0, length});
        // The walls are 0.5 thick, so a centre at 2.25 puts the inner face at x = 2. With length
        // 40 the centre is z = 19 and the depth 42, covering z from -2 to 40 just like the floor.
        addBox(world, "east", {2.25f, 1.5f, length / 2 - 1}, {0.5f, 3, length + 2});
        addBox(world, "west", {-2.25f, 1.5f, length / 2 - 1}, {0.5f, 3, length + 2});
    }
    // Repeats one displacement and returns the final feet position. The flags member is
    // overwritten by every move, so afterwards it describes only the last one.
    Vec3 walk(CharacterController& cc, Vec3 step, int steps) {
        for (int i = 0; i < steps; ++i) flags = cc.move(step);
        return cc.transform().position();
    }
    World world;
    std::uint8_t flags = 0;
};

TEST_F(Controller, WalksACorridorOnTheFloor) {
    corridor();
    CharacterController& player = addPlayer(world, {0, 0, 0});
    Walker& walker = player.gameObject().addComponent<Walker>();
    world.runFrames(100);
    Vec3 p = player.transform().position();
    EXPECT_NEAR(p.z, 10.0f, 0.02f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_GE(p.y, 0.0f);
    EXPECT_LT(p.y, kSlack);
    // An exact match: touching the floor must not also count as touching a side.
    EXPECT_EQ(walker.flags, kCollidedBelow);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_NEAR(player.velocity().z, 5.0f, 0.05f);
}

TEST_F(Controller, WalksOnAMeshFloor) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles are wound so that their normals point up, towards the player.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    world.createObject("floor").addComponent<MeshCollider>().setSharedMesh(mesh);
    CharacterController& player = addPlayer(world, {0, 0.5f, -5});
    // The player starts 0.5 above the mesh and sinks 0.1 per move, so it lands after about five
    // moves. Landing must not cost it sideways travel: 80 moves still give 80 * 0.1 - 5 = 3 in z
    // and 80 * 0.05 = 4 in x.
    Vec3 p = walk(player, {0.05f, -0.1f, 0.1f}, 80);
    EXPECT_NEAR(p.z, 3.0f, 0.02f);
    EXPECT_NEAR(p.x, 4.0f, 0.02f);
    EXPECT_GE(p.y, -1e-3f);
    EXPECT_LT(p.y, 0.05f);
    EXPECT_TRUE(player.isGrounded());
}

TEST_F(Controller, SlidesAlongAWall) {
    corridor();
    CharacterController& player = addPlayer(world, {0, 0, 0});
    Vec3 p = walk(player, {0.1f, -0.05f, 0.1f}, 50);
    // Pressed against the east wall (x = 2) by its radius, still moving along it at full pace.
    EXPECT_NEAR(p.x, 2.0f - 0.4f, kSlack);
    // Strictly below 1.6, because the controller keeps a gap instead of resting exactly on the
    // wall.
    EXPECT_LT(p.x, 1.6f);
    EXPECT_NEAR(p.z, 5.0f, 0.02f);
    EXPECT_EQ(flags, kCollidedSides | kCollidedBelow);
}

TEST_F(Controller, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The player keeps its default step offset, which these heights expect to lie from 0.3 up to
    // below 0.6. Each height gets its own World, so no earlier step or player remains.
    for (const Case c : {Case{0.1f, true}, Case{0.3f, true}, Case{0.6f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.height);
        World w;
        addFloor(w, {-5, 0, -5}, {5, 0, 20});
        // The box is centred at z = 8 and 10 deep, so its front face is at z = 3. A climbing
        // player covers the full 60 * 0.1 = 6, while a blocked one stops a radius short, at 2.6.
        addBox(w, "step", {0, c.height / 2, 8}, {10, c.height, 10});
        CharacterController& player = addPlayer(w, {0, 0, 0});
        for (int i = 0; i < 60; ++i) player.move({0, -0.05f, 0.1f});
        Vec3 p = player.transform().position();
        if (c.climbs) {
            EXPECT_NEAR(p.z, 6.0f, 0.05f);
            EXPECT_NEAR(p.y, c.height, kSlack);
            EXPECT_TRUE(player.isGrounded());
        } else {
            EXPECT_NEAR(p.z, 3.0f - 0.4f, kSlack);
            EXPECT_LT(p.y, kSlack);
            EXPECT_TRUE(player.collisionFlags() & kCollidedSides);
        }
    }
}

TEST_F(Controller, WalksUpGentleSlopesButNotSteepOnes) {
    // The angles are sorted by the player's own slopeLimit below, so a changed default limit moves
    // a case to the other branch.
    for (float angle : {20.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE(angle);
        World w;
        addFloor(w, {-5, 0, -5}, {5, 0, 40});
        // A ramp whose top surface leaves the floor at z = 2 and rises along +z.
        GameObject& ramp = w.createObject("ramp");
        Quat tilt = Quat::euler(-angle, 0, 0);
        Vec3 up = tilt * Vec3::up(), along = tilt * Vec3::forward();
        ramp.transform().setRotation(tilt);
        // The centre is found from the low end of the top face: 10 along the slope is half the
        // length, and 0.25 against the normal is half the thickness.
        ramp.transform().setPosition(Vec3{0, 0, 2} + along * 10 - up * 0.25f);
        ramp.addComponent<BoxCollider>().setSize({10, 0.5f, 20});
        CharacterController& player = addPlayer(w, {0, 0, 0});
        for (int i = 0; i < 60; ++i) player.move({0, -0.1f, 0.1f});
        Vec3 p = player.transform().position();
        if (angle <= player.slopeLimit()) {
            EXPECT_GT(p.z, 5.0f);
            // Height of the ramp under the feet. At 30 degrees and z = 6, that is 4 * tan(30),
            // about 2.31.
            float surface = (p.z - 2) * std::tan(angle * kDegToRad);
            EXPECT_NEAR(p.y, surface, 0.1f);
            EXPECT_TRUE(player.isGrounded());
        } else {
            EXPECT_LT(p.z, 2.5f);
            EXPECT_LT(p.y, 0.5f);
        }
    }
}

TEST_F(Controller, FallsOffALedgeAndLands) {
    addFloor(world, {-5, 0, -5}, {5, 0, 5}, "upper");
    // The top of this box is at -2.25 + 0.25 = -2, and it begins at z = 5 where the upper floor
    // ends.
    addBox(world, "lower", {0, -2.25f, 15}, {10, 0.5f, 20});
    CharacterController& player = addPlayer(world, {0, 0, 4});
    bool leftGround = false;
    for (int i = 0; i < 80; ++i) {
        player.move({0, -0.2f, 0.05f});
        // Remembers any airborne move, since the final grounded state alone would not show that
        // the player had left the ledge.
        leftGround = leftGround || !player.isGrounded();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_NEAR(player.transform().position().y, -2.0f, kSlack);
}

TEST_F(Controller, ClosedDoorStopsItAndAnOpenOneLetsItThrough) {
    corridor();
    BoxCollider& door = addBox(world, "door", {0, 1.5f, 5}, {4, 3, 0.2f});
    CharacterController& player = addPlayer(world, {0, 0, 0});
    HitLog& log = player.gameObject().addComponent<HitLog>();
    Vec3 p = walk(player, {0, -0.05f, 0.1f}, 80);
    EXPECT_NEAR(p.z, 4.9f - 0.4f, kSlack);
    EXPECT_LT(p.z, 4.5f);
    EXPECT_EQ(flags, kCollidedSides | kCollidedBelow);

    // Searched from the back to get the most recent door contact; floor contacts are in the same
    // log.
    auto atDoor = std::find_if(log.hits.rbegin(), log.hits.rend(), [&](const ControllerHit& h) { return h.collider == &door; });
    ASSERT_NE(atDoor, log.hits.rend());
    const ControllerHit& last = *atDoor;
    EXPECT_EQ(last.gameObject, &door.gameObject());
    EXPECT_EQ(last.controller, &player);
    EXPECT_NEAR(last.normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(last.point.z, 4.9f, kSlack);
    // The reported length is that of the whole requested move, about 0.112, not the part covered
    // before the door stopped it.
    EXPECT_NEAR(last.moveLength, Vec3(0, -0.05f, 0.1f).magnitude(), 1e-5f);
    bool ground = false;
    for (const ControllerHit& h : log.hits) ground = ground || (h.gameObject->name() == "floor" && h.normal.y > 0.99f);
    EXPECT_TRUE(ground);

    door.setEnabled(false);
    p = walk(player, {0, -0.05f, 0.1f}, 20);
    // From about z = 4.5, 20 moves of 0.1 lead to about 6.5, beyond the door.
    EXPECT_GT(p.z, 6.0f);
}

TEST_F(Controller, PassesThroughWhatItIgnores) {
    corridor();
    BoxCollider& door = addBox(world, "door", {0, 1.5f, 5}, {4, 3, 0.2f});
    CharacterController& player = addPlayer(world, {0, 0, 0});
    physics(world).ignoreCollision(player, door);
    EXPECT_GT(walk(player, {0, -0.05f, 0.1f}, 80).z, 7.9f);
}

TEST_F(Controller, TeleportsWhileEnabled) {
    corridor();
    CharacterController& player = addPlayer(world, {0, 0, 0});
    walk(player, {0, -0.05f, 0.1f}, 5);
    player.transform().setPosition({1, 0, 20});
    // A single move from the new place must add just its own 0.1, with no pull back to the old
    // position.
    Vec3 p = walk(player, {0, -0.05f, 0.1f}, 1);
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 20.1f, 1e-3f);
    // Dropped into the floor by a teleport, it is pushed back out on the next move.
    player.transform().setPosition({0, -0.3f, 10});
    p = walk(player, {0, -0.05f, 0}, 1);
    EXPECT_GE(p.y, -1e-3f);
    EXPECT_LT(p.y, kSlack);
}

TEST_F(Controller, DoesNothingWhileSwitchedOff) {
    corridor();
    CharacterController& player = addPlayer(world, {0, 0, 0});
    player.setEnabled(false);
    EXPECT_EQ(player.move({0, 0, 1}), kCollidedNone);
    EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0));
    // Nor does it block anything.
    EXPECT_EQ(physics(world).raycast({{0, 1, -1}, {0, 0, 1}}, 5), std::nullopt);
    player.setEnabled(true);
    player.gameObject().setActive(false);
    EXPECT_EQ(player.move({0, 0, 1}), kCollidedNone);
    EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0));
}

TEST_F(Controller, StopsUnderACeiling) {
    corridor();
    addBox(world, "ceiling", {0, 2.45f, 0}, {4, 0.5f, 4});
    CharacterController& player = addPlayer(world, {0, 0, 0});
    // The ceiling's underside is at 2.45 - 0.25 = 2.2, which leaves a 1.8 tall player 0.4 of the
    // requested 0.5.
    flags = player.move({0, 0.5f, 0});
    EXPECT_EQ(flags, kCollidedAbove);
    EXPECT_NEAR(player.transform().position().y, 0.4f, kSlack);
    EXPECT_LT(player.transform().position().y, 0.4f);
}

}  // namespace
