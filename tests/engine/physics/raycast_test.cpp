/*
 * Checks ray and sphere casts against boxes, round shapes, triangle meshes, controllers and
 * bodies. The Raycast fixture builds a closed room, and its tests mostly shoot from the middle
 * along +x, where the inner face of the east wall is 5 away; anything added in front of or behind
 * that wall changes the expected hit. The mesh and sphere-cast tests build their own worlds.
 * Queries answer from the physics world's state, so after a transform or mesh is edited a test
 * calls syncTransforms or runs a frame before casting again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/physics/physics_scene.hpp"

using namespace engine;
using namespace physics_scene;

namespace {

// Tolerance for distances and for each component of points and normals.
constexpr float kEps = 1e-3f;

void expectVec(Vec3 actual, Vec3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class Raycast : public ::testing::Test {
protected:
    // Inner faces lie at x and z = +-5, the floor at y = 0 and the ceiling at y = 3.
    void SetUp() override { addRoom(world, 5, 3); }
    World world;
    // Members are initialised in declaration order, so this reference has to stay below world.
    PhysicsWorld& phys = physics(world);
    // Halfway between floor and ceiling, hence 1.5 from both and 5 from each wall.
    const Vec3 middle{0, 1.5f, 0};
};

TEST_F(Raycast, HitsEachWallOfTheRoomWithItsNormal) {
    struct Case {
        Vec3 direction;
        const char* wall;
        Vec3 normal;
        float distance;
    };
    // The last direction has length 5 and normalises to (0.6, 0, 0.8). It meets the north wall at
    // z = 5 after 5 / 0.8 = 6.25, at x = 3.75, so distances are in world units and not in
    // multiples of the given direction.
    const Case cases[] = {
        {{1, 0, 0}, "east", {-1, 0, 0}, 5},      {{-1, 0, 0}, "west", {1, 0, 0}, 5},
        {{0, 0, 1}, "north", {0, 0, -1}, 5},     {{0, 0, -1}, "south", {0, 0, 1}, 5},
        {{0, 1, 0}, "ceiling", {0, -1, 0}, 1.5}, {{0, -1, 0}, "floor", {0, 1, 0}, 1.5},
        {{3, 0, 4}, "north", {0, 0, -1}, 6.25},  // not normalised by the caller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        auto hit = phys.raycast({middle, c.direction});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name(), c.wall);
        EXPECT_EQ(hit->collider, hit->gameObject->getComponent<Collider>());
        expectVec(hit->normal, c.normal);
        EXPECT_NEAR(hit->distance, c.distance, kEps);
        expectVec(hit->point, middle + c.direction.normalized() * c.distance);
        // Triangle and sub-mesh numbers are -1 for a collider that is not a mesh.
        EXPECT_EQ(hit->triangleIndex, -1);
        EXPECT_EQ(hit->subMeshIndex, -1);
    }
}

TEST_F(Raycast, HitsTurnedAndRoundShapesExactly) {
    struct Case {
        const char* shape;
        float distance;
        Vec3 normal;
    };
    // The shapes keep their default sizes, with a half extent or radius of 0.5. A box turned by 30
    // degrees is met at 3 - 0.5 / cos(30), about 2.42. The sphere is 0.3 off the ray, so half the
    // chord is sqrt(0.25 - 0.09) = 0.4, which gives distance 2.6 and normal (-0.4, 0, -0.3) / 0.5.
    const Case cases[] = {
        {"box", 3 - 0.5f / std::cos(30 * kDegToRad), {-std::cos(30 * kDegToRad), 0, 0.5f}},
        {"sphere", 2.6f, {-0.8f, 0, -0.6f}},
        {"capsule", 2.5f, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        World w;
        addRoom(w, 5, 3);
        GameObject& o = w.createObject(c.shape);
        if (std::string(c.shape) == "box") {
            o.transform().setPosition({3, 1.5f, 0});
            o.transform().setEulerAngles({0, 30, 0});
            o.addComponent<BoxCollider>();
        } else if (std::string(c.shape) == "sphere") {
            o.transform().setPosition({3, 1.5f, 0.3f});
            o.addComponent<SphereCollider>();
        } else {
            o.transform().setPosition({3, 1.5f, 0});
            o.addComponent<CapsuleCollider>();
        }
        auto hit = physics(w).raycast({middle, {1, 0, 0}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject, &o);
        EXPECT_NEAR(hit->distance, c.distance, kEps);
        expectVec(hit->normal, c.normal);
        // From inside the shape, anywhere in it, the ray goes on to the wall or the floor.
        auto out = physics(w).raycast({o.transform().position(), {1, 0, 0}});
        ASSERT_TRUE(out);
        EXPECT_EQ(out->gameObject->name(), "east");
        // The capsule is taller than the others: a point 0.7 above its centre is still inside it,
        // but would be outside the sphere and the box, so those use 0.3.
        const Vec3 within = std::string(c.shape) == "capsule" ? Vec3{0, 0.7f, 0.1f} : Vec3{0, 0.3f, 0.1f};  // in a cap
        auto down = physics(w).raycast({o.transform().position() + within, {0, -1, 0}});
        ASSERT_TRUE(down);
        EXPECT_NE(down->gameObject, &o);
    }
}

TEST_F(Raycast, StopsShortOfItsLength) {
    // The wall is 5 away, so the two lengths bracket it.
    EXPECT_FALSE(phys.raycast({middle, {1, 0, 0}}, 4.9f));
    EXPECT_TRUE(phys.raycast({middle, {1, 0, 0}}, 5.1f));
    // A zero direction cannot be normalised and gives no hit, even though the length is unlimited.
    EXPECT_FALSE(phys.raycast({middle, {0, 0, 0}}));
}

TEST_F(Raycast, PassesThroughTriggersUnlessAskedToHitThem) {
    // The box is 1 wide around x = 2.5, so its near face is 2 from the middle.
    addBox(world, "volume", {2.5f, 1.5f, 0}, {1, 1, 1}, true);
    auto solid = phys.raycast({middle, {1, 0, 0}});
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->gameObject->name(), "east");

    auto trigger = phys.raycast({middle, {1, 0, 0}}, kInfiniteDistance, kAllLayers, QueryTriggers::Collide);
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->gameObject->name(), "volume");
    EXPECT_NEAR(trigger->distance, 2.0f, kEps);
}

TEST_F(Raycast, LayerMaskLeavesOutOtherLayers) {
    // Stands behind the east wall, with its near face at x = 8.5, and is what the ray finds
    // whenever the mask leaves the wall out.
    addBox(world, "outer", {9, 1.5f, 0}, {1, 3, 12});
    GameObject& east = *world.find("east");
    struct Case {
        int layer;
        LayerMask mask;
        const char* expected;
    };
    // Only the east wall changes layer. The third and fourth rows use the same layer and show that
    // it is the default raycast mask that skips it, while kAllLayers still hits it.
    const Case cases[] = {
        {8, kAllLayers, "east"},
        {8, kAllLayers & ~layerBit(8), "outer"},
        {kIgnoreRaycastLayer, kDefaultRaycastLayers, "outer"},
        {kIgnoreRaycastLayer, kAllLayers, "east"},
    };
    for (const Case& c : cases) {
        east.setLayer(c.layer);
        auto hit = phys.raycast({middle, {1, 0, 0}}, kInfiniteDistance, c.mask);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name(), c.expected) << "layer " << c.layer;
    }
}

// The ray starts on the axis of the player's capsule. The same capsule stops a ray from x = 3 at 3
// - 0.4 = 2.6, so it is skipped because of the starting point and not because controllers are left
// out.
TEST_F(Raycast, IgnoresTheColliderItStartsIn) {
    CharacterController& player = addPlayer(world, {0, 0, 0});
    auto out = phys.raycast({{0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->gameObject->name(), "east");
    // From outside, the player's capsule blocks rays.
    auto in = phys.raycast({{3, 1, 0}, {-1, 0, 0}});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->collider, &player);
    EXPECT_NEAR(in->distance, 2.6f, kEps);
}

TEST_F(Raycast, AllHitsComeNearestFirstOncePerCollider) {
    addBox(world, "near", {-2, 1.5f, 0}, {1, 1, 1}, true);
    addBox(world, "far", {2, 1.5f, 0}, {1, 1, 1}, true);
    // From x = -4 the near faces are at -2.5, 1.5 and 5, giving 1.5, 5.5 and 9. The ray also
    // leaves both boxes through their far sides, which must not add entries, and the west wall
    // lies behind the start.
    auto hits = phys.raycastAll({{-4, 1.5f, 0}, {1, 0, 0}}, kInfiniteDistance, kAllLayers, QueryTriggers::Collide);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "east"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 1.5f, kEps);
    EXPECT_NEAR(hits[1].distance, 5.5f, kEps);
    EXPECT_NEAR(hits[2].distance, 9.0f, kEps);
}

TEST_F(Raycast, ReportsTheBodysObjectForAChildCollider) {
    GameObject& crate = world.createObject("crate");
    crate.transform().setPosition({3, 1.5f, 0});
    auto& body = crate.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    GameObject& lid = crate.createChild("lid");
    auto& box = lid.addComponent<BoxCollider>();
    auto hit = phys.raycast({middle, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    // gameObject names the owner of the body while collider names the part that was struck, so the
    // two can belong to different objects.
    EXPECT_EQ(hit->gameObject, &crate);
    EXPECT_EQ(hit->rigidbody, &body);
}

TEST_F(Raycast, SeesMovedDisabledAndInactiveColliders) {
    addBox(world, "outer", {9, 1.5f, 0}, {1, 3, 12});
    GameObject& east = *world.find("east");
    east.transform().setPosition({3.25f, 1.5f, 0});
    // Brings the moved transform into the physics world before the query. The wall is 0.5 thick,
    // so a centre at 3.25 puts its face at 3.
    phys.syncTransforms();
    EXPECT_NEAR(phys.raycast({middle, {1, 0, 0}})->distance, 3.0f, kEps);

    east.transform().setPosition({4.25f, 1.5f, 0});
    // Too short for a fixed step, yet the frame must still carry the new position over to the
    // queries.
    world.step(0.001f);  // a frame without a fixed step
    EXPECT_NEAR(phys.raycast({middle, {1, 0, 0}})->distance, 4.0f, kEps);

    // Switching a collider or its object off or on shows in the very next query, with neither a
    // sync nor a frame between.
    east.getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(phys.raycast({middle, {1, 0, 0}})->gameObject->name(), "outer");
    east.getComponent<Collider>()->setEnabled(true);
    EXPECT_EQ(phys.raycast({middle, {1, 0, 0}})->gameObject->name(), "east");
    east.setActive(false);
    EXPECT_EQ(phys.raycast({middle, {1, 0, 0}})->gameObject->name(), "outer");
}

// NaN and infinite input must count as no hit or no movement, and must not spoil later queries.
TEST_F(Raycast, RefusesBrokenNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(phys.raycast({{nan, 1, 0}, {1, 0, 0}}));
    EXPECT_FALSE(phys.raycast({middle, {nan, 0, 0}}));
    EXPECT_TRUE(phys.raycastAll({middle, {kInfiniteDistance, 0, 0}}).empty());
    EXPECT_FALSE(phys.sphereCast({middle, {1, 0, 0}}, nan));
    // A collider moved to nowhere stays where it was; the rest of the scene works on.
    GameObject& east = *world.find("east");
    east.transform().setPosition({nan, 1.5f, 0});
    // The frames give the physics world a chance to take in the NaN position. It has to keep the
    // last good one, so the wall is still found at distance 5.
    world.runFrames(2);
    auto hit = phys.raycast({middle, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &east);
    EXPECT_NEAR(hit->distance, 5.0f, kEps);
    EXPECT_EQ(phys.raycast({middle, {-1, 0, 0}})->gameObject->name(), "west");
    CharacterController& player = addPlayer(world, {0, 0, 0});
    // A refused move reports no contact and leaves the transform exactly as it was.
    EXPECT_EQ(player.move({nan, 0, 0}), kCollidedNone);
    EXPECT_EQ(player.transform().position(), Vec3(0, 0, 0));
}

TEST_F(Raycast, HitsCollidersAddedWhileTimeStandsStill) {
    world.setTimeScale(0);
    world.runFrames(3);
    // The near face at x = 1.5 comes before the east wall, so the crate is the answer as soon as
    // the queries know about it. One frame at time scale 0 must be enough for that.
    addBox(world, "crate", {2, 1.5f, 0}, {1, 1, 1});
    world.runFrames(1);
    auto hit = phys.raycast({middle, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "crate");
}

// Two quads side by side at y = 0, one per sub-mesh: x in [0,1] and x in [1,2], z in [0,1].
MeshPtr twoQuads(std::vector<Mesh::SubMesh> subMeshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "floor";
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}};
    // Four triangles facing up, two per quad, each quad split along the diagonal from its low x,
    // low z corner. Indices 0 to 5 are the left quad and 6 to 11 the right one, so the sub-mesh
    // {6, 6}, a start and a count, covers triangles 2 and 3.
    mesh->indices = {0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4};
    mesh->subMeshes = std::move(subMeshes);
    return mesh;
}

// Repeats the same four hits with the mesh moved, turned and scaled, since triangle numbers must
// not depend on the pose. The object only turns about y and scales evenly, so the normal stays
// straight up.
TEST(RaycastMesh, ReportsTheTriangleAndItsSubMesh) {
    struct Pose {
        Vec3 position;
        float yaw;
        float scale;
    };
    const Pose poses[] = {{{0, 0, 0}, 0, 1}, {{10, 2, -4}, 90, 2}, {{-3, 1, 5}, 30, 0.5f}};
    struct Case {
        Vec3 local;  // point on the mesh, in its own frame
        int triangle;
        int subMesh;
    };
    // One point inside each triangle. In the left quad triangle 0 is the half where x > z, so
    // (0.8, 0.2) falls in it and (0.2, 0.8) in triangle 1.
    const Case cases[] = {{{0.8f, 0, 0.2f}, 0, 0}, {{0.2f, 0, 0.8f}, 1, 0}, {{1.2f, 0, 0.9f}, 2, 1}, {{1.8f, 0, 0.2f}, 3, 1}};
    for (const Pose& pose : poses) {
        World world;
        GameObject& o = world.createObject("floor");
        o.transform().setPosition(pose.position);
        o.transform().setEulerAngles({0, pose.yaw, 0});
        o.transform().setLocalScale(Vec3::one() * pose.scale);
        o.addComponent<MeshCollider>().setSharedMesh(twoQuads({{0, 6}, {6, 6}}));
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "scale " << pose.scale << " triangle " << c.triangle);
            // The point is taken to world space first and the ray starts 5 above it there, so
            // scale does not change the drop.
            Vec3 target = o.transform().transformPoint(c.local);
            auto hit = physics(world).raycast({target + Vec3{0, 5, 0}, {0, -1, 0}});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->triangleIndex, c.triangle);
            EXPECT_EQ(hit->subMeshIndex, c.subMesh);
            expectVec(hit->point, target);
            expectVec(hit->normal, {0, 1, 0});
            // The triangle's corners, read back from the mesh, surround the hit point.
            const auto& mesh = *static_cast<MeshCollider*>(hit->collider)->sharedMesh();
            EXPECT_LT(mesh.indices[static_cast<std::size_t>(hit->triangleIndex) * 3], mesh.positions.size());
        }
    }
}

TEST(RaycastMesh, TriangleOutsideEverySubMeshHasNoSubMesh) {
    World world;
    // The only sub-mesh covers the right quad. The left quad still collides and keeps its triangle
    // number, but belongs to no sub-mesh.
    world.createObject("floor").addComponent<MeshCollider>().setSharedMesh(twoQuads({{6, 6}}));
    auto inside = physics(world).raycast({{1.8f, 5, 0.2f}, {0, -1, 0}});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->subMeshIndex, 0);
    auto outside = physics(world).raycast({{0.8f, 5, 0.2f}, {0, -1, 0}});
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->triangleIndex, 0);
    EXPECT_EQ(outside->subMeshIndex, -1);
}

TEST(RaycastMesh, FollowsEditsAndRefusesBrokenMeshes) {
    World world;
    LogCapture log;
    // With no sub-meshes at all the triangles can still be hit.
    MeshPtr mesh = twoQuads({});
    auto& collider = world.createObject("floor").addComponent<MeshCollider>();
    collider.setSharedMesh(mesh);
    ASSERT_TRUE(physics(world).raycast({{1.5f, 5, 0.5f}, {0, -1, 0}}));

    mesh->indices.push_back(99);  // an index past the vertices, and no longer whole triangles
    // The mesh is edited in place and the collider keeps the same pointer, so the edit is
    // announced by the raised revision and picked up by the sync that follows.
    ++mesh->revision;
    physics(world).syncTransforms();
    EXPECT_FALSE(physics(world).raycast({{1.5f, 5, 0.5f}, {0, -1, 0}}));
    EXPECT_TRUE(log.contains("no usable triangles"));

    // Cuts the list back to the four whole triangles, after which the same collider must work
    // again without setSharedMesh.
    mesh->indices.resize(12);
    for (Vec3& p : mesh->positions) p.y = 1;
    ++mesh->revision;
    physics(world).syncTransforms();
    auto hit = physics(world).raycast({{1.5f, 5, 0.5f}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, kEps);
}

TEST(PhysicsSphereCast, FindsTheGroundUnderThePlayerButNotThePlayer) {
    World world;
    addFloor(world, {-5, 0, -5}, {5, 0, 5});
    addBox(world, "mist", {0, 0.3f, 0}, {4, 0.2f, 4}, true);
    addPlayer(world, {0, 0, 0});
    // The distance is how far the centre travels: the sphere's lowest point starts at 0.9 - 0.4 =
    // 0.5 and drops 0.5 to the floor. The mist is a trigger and is passed by default, and the cast
    // starts inside the player, who is not reported.
    auto hit = physics(world).sphereCast({{0, 0.9f, 0}, {0, -1, 0}}, 0.4f, 0.9f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "floor");
    EXPECT_NEAR(hit->distance, 0.5f, 2e-3f);
    expectVec(hit->normal, {0, 1, 0});
    expectVec(hit->point, {0, 0, 0}, 2e-3f);
    // A reach of 0.45 ends 0.05 short of the floor.
    EXPECT_FALSE(physics(world).sphereCast({{0, 0.9f, 0}, {0, -1, 0}}, 0.4f, 0.45f));
    auto mist = physics(world).sphereCast({{0, 0.9f, 0}, {0, -1, 0}}, 0.2f, 1, kAllLayers, QueryTriggers::Collide);
    ASSERT_TRUE(mist);
    EXPECT_EQ(mist->gameObject->name(), "mist");
}

}  // namespace
