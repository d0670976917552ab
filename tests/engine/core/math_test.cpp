/*
 * Pins the rotation and pose conventions: left-handed axes, angles in degrees, children posed
 * relative to their parents. Rotations are compared by what they do to vectors, since different
 * angles can stand for the same turn. The transform test runs on a world, the others on plain
 * values.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerTurnsZThenXThenYInALeftHandedFrame) {
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3::down());
    expectNear(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());
    // z first, then x, then y: x axis goes to up (z), stays (x), then y=90 keeps up.
    expectNear(Quat::euler(30, 90, 90) * Vec3::right(), Quat::euler(0, 90, 0) * (Quat::euler(30, 0, 0) * Vec3::up()));
}

TEST(Math, EulerAnglesReadBackWhatWasSet) {
    Random rng(7);
    for (int i = 0; i < 200; ++i) {
        // x stays inside 89 degrees, because at 90 the y and z turns fall together and cannot be
        // told apart.
        Vec3 e{rng.range(-89.0f, 89.0f), rng.range(0.0f, 359.0f), rng.range(0.0f, 359.0f)};
        Quat q = Quat::euler(e);
        Quat back = Quat::euler(q.eulerAngles());
        for (Vec3 v : {Vec3::forward(), Vec3::up(), Vec3::right()}) expectNear(q * v, back * v, 1e-3f);
    }
    // A negative angle reads back as its positive equal, so -90 comes out as 270.
    expectNear(Quat::euler(0, -90, 0).eulerAngles(), {0, 270, 0});
}

TEST(Math, LookRotationFacesTheTarget) {
    // For straight up and down the direction runs along the up axis, which leaves the roll open;
    // only the facing is checked.
    for (Vec3 d : {Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 1}, Vec3{0, 1, 0}, Vec3{0, -1, 0}})
        expectNear(Quat::lookRotation(d) * Vec3::forward(), d.normalized());
}

TEST(Math, MatrixInverseUndoesAPose) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {2, 2, 2});
    expectNear(m.inverse().transformPoint(m.transformPoint({4, 5, 6})), {4, 5, 6});
}

TEST(Transforms, WorldPoseFollowsParentsAndReparentingKeepsIt) {
    World world;
    auto& a = world.createObject("a");
    a.transform().setPosition({10, 0, 0});
    a.transform().setEulerAngles({0, 90, 0});
    auto& b = a.createChild("b");
    // a's turn takes +z to +x, so 2 ahead of a at x 10 is world x 12.
    b.transform().setLocalPosition({0, 0, 2});
    expectNear(b.transform().position(), {12, 0, 0});
    expectNear(b.transform().forward(), Vec3::right());
    b.transform().setParent(nullptr);
    expectNear(b.transform().position(), {12, 0, 0});
    // Without keeping the world pose, the local pose (now 12,0,0) is read under a's turn.
    b.transform().setParent(&a.transform(), false);
    // The turn takes local +x to world -z: 12 along x becomes -12 along z, added to a at x 10.
    expectNear(b.transform().position(), {10, 0, -12});
    EXPECT_EQ(a.transform().find("b"), &b.transform());
    // A parent cannot go under its own child.
    LogCapture log;
    QuietStderr quiet;
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

}  // namespace
