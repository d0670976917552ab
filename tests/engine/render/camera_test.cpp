/*
 * Checks the camera's projection, its inverse, its visibility test and the choice of the main
 * camera. World points go to pixels with the origin at the bottom left and the distance along the
 * view direction in z, and screenPointToRay is then fed those pixels to see that the ray meets the
 * same points. The fixture's camera starts untagged with the default pose, so tests set only the
 * pose, target or clip planes they depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_services.hpp"

namespace engine {
namespace {

// A 1280 x 720 screen and a camera with a 90 degree view, so tan(fov / 2) = 1
// and every expected pixel below can be worked out by hand.
class CameraProjection : public ::testing::Test {
protected:
    CameraProjection() {
        addRenderServices(world);
        camera = &world.createObject("Eye").addComponent<Camera>();
        camera->fieldOfView = 90.0f;
    }
    World world;
    // Belongs to the object inside the world, so it is valid only while that object exists.
    Camera* camera;
};

// With a 90 degree vertical view, the picture at depth d reaches d up and down and d * kAspect to
// each side.
constexpr float kAspect = 1280.0f / 720.0f;

TEST_F(CameraProjection, WorldToScreenMatchesHandComputedPixels) {
    struct Case {
        const char* what;
        Vec3 cameraPosition;
        float cameraYaw;
        Vec3 world;
        Vec3 expected;
    };
    // A pixel is 640 + 360 * right / depth across and 360 + 360 * up / depth upwards. For 5 to the
    // right at depth 10 that gives 640 + 180 = 820. A camera turned to +x has -z on its right, so
    // z = -5 gives 820 as well. Behind the camera the negative depth flips both offsets: 640 + 360
    // * 2 / -4 = 460.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, 0, {0, 0, 10}, {640, 360, 10}},
        {"top edge", {0, 0, 0}, 0, {0, 10, 10}, {640, 720, 10}},
        {"right edge", {0, 0, 0}, 0, {10 * kAspect, 0, 10}, {1280, 360, 10}},
        {"right of centre", {0, 0, 0}, 0, {5, 0, 10}, {820, 360, 10}},
        {"moved camera", {1, 2, 3}, 0, {1, 2, 13}, {640, 360, 10}},
        {"turned to +x, point on its right", {0, 0, 0}, 90, {10, 0, -5}, {820, 360, 10}},
        // Behind the camera the picture mirrors and depth is negative.
        {"behind, mirrored", {0, 0, 0}, 0, {2, 1, -4}, {460, 270, -4}},
    };
    for (const auto& c : cases) {
        camera->transform().setPosition(c.cameraPosition);
        camera->transform().setEulerAngles({0, c.cameraYaw, 0});
        Vec3 p = camera->worldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 0.05f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 0.05f) << c.what;
        // Depth is in world units and not pixels, so it gets a tighter tolerance.
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
        EXPECT_EQ(Camera::isBehind(p), c.expected.z < 0) << c.what;
    }
}

TEST_F(CameraProjection, TargetTextureGivesThePictureSize) {
    auto target = std::make_shared<Texture>();
    target->width = 200;
    target->height = 100;
    camera->targetTexture = target;
    // The centre is now (100, 50) and the scale 50 pixels, so equal offsets and depth give x = 100
    // + 50 = 150 and y = 50 + 50 = 100.
    Vec3 p = camera->worldToScreenPoint({10, 10, 10});  // right edge of a 2:1 picture is x = 20
    EXPECT_NEAR(p.x, 150, 0.05f);
    EXPECT_NEAR(p.y, 100, 0.05f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraProjection, ScreenPointToRayPassesThroughTheProjectedPoint) {
    camera->transform().setPosition({3, 1, -2});
    camera->transform().setEulerAngles({20, 35, 0});
    for (Vec3 target : {Vec3{4, 2, 8}, Vec3{-3, 0, 5}, Vec3{3, 1, 30}}) {
        Vec3 pixel = camera->worldToScreenPoint(target);
        // A point behind the camera has a mirrored pixel, and the ray through that pixel would
        // lead away from it.
        ASSERT_GT(pixel.z, 0);
        Ray ray = camera->screenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        Vec3 toTarget = target - ray.origin;
        // As the direction has length 1, this is the distance along the ray to the spot nearest
        // the target. What remains between the two is the sideways error.
        float along = dot(toTarget, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_LT(distance(ray.getPoint(along), target), 1e-3f);
    }
    // The centre pixel looks straight ahead from the near plane.
    Ray centre = camera->screenPointToRay({640, 360, 0});
    Vec3 forward = camera->transform().forward();
    EXPECT_LT(distance(centre.direction, forward), 1e-5f);
    EXPECT_LT(distance(centre.origin, camera->transform().position() + forward * camera->nearClipPlane), 1e-5f);
}

TEST_F(CameraProjection, SeesBoundsTestsTheViewVolumeEvenWhenSwitchedOff) {
    camera->farClipPlane = 50;
    // Visibility depends only on the camera's pose and lens, so a disabled camera must give the
    // same answers.
    camera->setEnabled(false);
    struct Case {
        const char* what;
        Bounds box;
        bool seen;
    };
    const Case cases[] = {
        {"in front", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"beside, past the left edge", {{-30, 0, 10}, {1, 1, 1}}, false},
        {"straddling the left edge", {{-10 * kAspect, 0, 10}, {1, 1, 1}}, true},
        {"beyond the far plane", {{0, 0, 60}, {1, 1, 1}}, false},
        {"reaching over the far plane", {{0, 0, 50.5f}, {1, 1, 1}}, true},
        {"between the eye and the near plane", {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}}, false},
        {"around the eye", {{0, 0, 0}, {2, 2, 2}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(camera->seesBounds(c.box), c.seen) << c.what;
}

TEST_F(CameraProjection, MainCameraIsTheEnabledOneTaggedMainCamera) {
    // The fixture's own camera is enabled but has no tag, so it must not be found.
    EXPECT_EQ(Camera::main(world), nullptr);
    auto& first = world.createObject("First");
    first.setTag("MainCamera");
    Camera& a = first.addComponent<Camera>();
    auto& second = world.createObject("Second");
    second.setTag("MainCamera");
    Camera& b = second.addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &b);
    // Deactivating the object rules a camera out just as disabling the component does.
    second.setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine
