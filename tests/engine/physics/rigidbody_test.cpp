/*
 * Runs simulated bodies over a floor whose top is at y = 0 and checks where they fall, rest, spin
 * or stay. The fixture supplies the floor and a unit crate given by the height of its bottom, so a
 * crate at rest has its centre at y = 0.5. Tests set up the body, let the world run for some
 * seconds or frames, then read the transform and velocity, because movement only appears once the
 * world has been stepped.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_scene.hpp"

using namespace engine;
using namespace physics_scene;

namespace {

class PhysicsBody : public ::testing::Test {
protected:
    // The floor is kept by pointer so that a test can name it in a collision pair.
    void SetUp() override { floor = &addFloor(world, {-20, 0, -20}, {20, 0, 20}); }
    // A 1-unit crate with a simulated body, its bottom at `height`.
    Rigidbody& crate(float height, std::string name = "crate") {
        // The position is the box's centre, half a unit above its bottom.
        BoxCollider& box = addBox(world, std::move(name), {0, height + 0.5f, 0}, {1, 1, 1});
        return box.gameObject().addComponent<Rigidbody>();
    }
    Vec3 at(Rigidbody& rb) const { return rb.transform().position(); }

    World world;
    BoxCollider* floor = nullptr;
};

TEST_F(PhysicsBody, FallsOntoTheFloorAndComesToRest) {
    Rigidbody& rb = crate(3);
    world.runFor(0.5);
    // Free fall covers 0.5 * 9.81 * 0.25, about 1.23, in half a second. The extra 0.2 allows for
    // stepping in discrete time.
    EXPECT_LT(at(rb).y, 3.5f - 0.5f * 9.81f * 0.25f + 0.2f);
    EXPECT_LT(rb.velocity().y, -3.0f);
    world.runFor(3);
    EXPECT_NEAR(at(rb).y, 0.5f, 0.05f);
    EXPECT_NEAR(rb.velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_NEAR(at(rb).x, 0.0f, 1e-3f);
}

TEST_F(PhysicsBody, KinematicAndWeightlessBodiesStay) {
    Rigidbody& kinematic = crate(3, "kinematic");
    kinematic.setIsKinematic(true);
    Rigidbody& weightless = crate(3, "weightless");
    // Both crates are created in the same place, so this one is moved aside before the first step
    // to keep them from overlapping.
    weightless.transform().setPosition({5, 3.5f, 0});
    weightless.setUseGravity(false);
    world.runFor(1);
    EXPECT_EQ(at(kinematic), Vec3(0, 3.5f, 0));
    EXPECT_NEAR(at(weightless).y, 3.5f, 1e-4f);
    // Made simulated again, it falls.
    kinematic.setIsKinematic(false);
    world.runFor(2);
    EXPECT_NEAR(at(kinematic).y, 0.5f, 0.05f);
}

TEST_F(PhysicsBody, ImpulseAtAPointPushesAndSpinsUnlessRotationIsFrozen) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        World w;
        auto& box = addBox(w, "crate", {0, 5, 0}, {1, 1, 1});
        Rigidbody& rb = box.gameObject().addComponent<Rigidbody>();
        rb.setUseGravity(false);
        rb.setMass(2);
        rb.setFreezeRotation(frozen);
        w.runFrames(1);
        // The push along z acts 0.5 to the side of the centre in x, so it also turns the crate
        // about y. The centre gains 4 / 2 = 2 whether or not rotation is frozen.
        rb.addForceAtPosition({0, 0, 4}, {0.5f, 5, 0}, ForceMode::Impulse);
        w.runFrames(10);
        EXPECT_NEAR(rb.velocity().z, 2.0f, 1e-3f);  // impulse / mass
        EXPECT_GT(rb.transform().position().z, 0.3f);
        if (frozen) {
            EXPECT_NEAR(rb.angularVelocity().magnitude(), 0.0f, 1e-5f);
            EXPECT_NEAR(angleBetween(rb.transform().rotation(), Quat::identity()), 0.0f, 1e-3f);
        } else {
            EXPECT_GT(std::fabs(rb.angularVelocity().y), 1.0f);
            EXPECT_GT(angleBetween(rb.transform().rotation(), Quat::identity()), 5.0f);
        }
    }
}

TEST_F(PhysicsBody, SleepsUntilWokenOrPushed) {
    Rigidbody& rb = crate(3);
    world.runFrames(1);
    // Sleeping holds the crate in mid-air against gravity until wakeUp or a force ends it.
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    world.runFor(1);
    EXPECT_NEAR(at(rb).y, 3.5f, 0.05f);
    rb.wakeUp();
    EXPECT_FALSE(rb.isSleeping());
    world.runFor(2);
    EXPECT_NEAR(at(rb).y, 0.5f, 0.05f);

    rb.sleep();
    // The force itself must wake the body, with no call to wakeUp.
    rb.addForce({0, 0, 5}, ForceMode::Impulse);
    EXPECT_FALSE(rb.isSleeping());
    world.runFrames(5);
    EXPECT_GT(at(rb).z, 0.1f);
}

TEST_F(PhysicsBody, FallsThroughAFloorItIgnores) {
    addBox(world, "basement", {0, -5.25f, 0}, {40, 0.5f, 40});
    Rigidbody& rb = crate(1);
    // Only this pair is ignored. The basement, with its top at y = -5, still catches the crate,
    // whose centre comes to rest at -4.5. The query below swaps the arguments because their order
    // must not matter.
    physics(world).ignoreCollision(*rb.gameObject().getComponent<Collider>(), *floor);
    EXPECT_TRUE(physics(world).isIgnoringCollision(*floor, *rb.gameObject().getComponent<Collider>()));
    world.runFor(3);
    EXPECT_NEAR(at(rb).y, -4.5f, 0.05f);
}

TEST_F(PhysicsBody, SettingTheTransformMovesIt) {
    Rigidbody& rb = crate(0);
    world.runFor(1);
    // Written directly to the transform while the body is simulated; the simulation must go on
    // from there and not put the crate back.
    rb.transform().setPosition({7, 0.5f, -3});
    world.runFor(0.5);
    EXPECT_NEAR(at(rb).x, 7.0f, 0.01f);
    EXPECT_NEAR(at(rb).z, -3.0f, 0.01f);
    EXPECT_NEAR(at(rb).y, 0.5f, 0.05f);
}

TEST_F(PhysicsBody, BodyAddedLaterTakesOverItsCollider) {
    BoxCollider& box = addBox(world, "crate", {0, 3.5f, 0}, {1, 1, 1});
    world.runFor(0.5);
    // A collider without a body is never moved by the simulation, so the height must match
    // exactly.
    EXPECT_EQ(box.transform().position().y, 3.5f);
    Rigidbody& rb = box.gameObject().addComponent<Rigidbody>();
    world.runFor(2);
    EXPECT_NEAR(at(rb).y, 0.5f, 0.05f);
    // Without its body it stays where it came to rest.
    world.destroy(rb);
    world.runFor(1);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsBody, ControllerCannotWalkThroughABody) {
    Rigidbody& rb = crate(0);
    rb.setIsKinematic(true);
    CharacterController& player = addPlayer(world, {0, 0, -5});
    for (int i = 0; i < 50; ++i) player.move({0, -0.05f, 0.1f});
    // The crate's near face is at z = -0.5 and the player's radius is 0.4. Unblocked, 50 moves of
    // 0.1 from -5 would reach z = 0.
    EXPECT_NEAR(player.transform().position().z, -0.5f - 0.4f, 0.03f);
}

TEST_F(PhysicsBody, ConvexMeshBodyFalls) {
    auto mesh = std::make_shared<Mesh>();
    // A four-cornered solid with its origin in the base, not at its centre. It may come to rest on
    // another face, so the checks below only ask that it fell and did not sink through the floor.
    mesh->positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, 0.5f}, {0, 1, 0}};
    mesh->indices = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
    GameObject& o = world.createObject("rock");
    o.transform().setPosition({0, 4, 0});
    auto& collider = o.addComponent<MeshCollider>();
    collider.setSharedMesh(mesh);
    collider.setConvex(true);
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setMass(10);
    rb.setContinuousCollision(true);
    world.runFor(3);
    EXPECT_LT(at(rb).y, 1.0f);
    EXPECT_GT(at(rb).y, -0.1f);
}

}  // namespace
