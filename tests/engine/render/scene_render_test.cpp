#include <cmath>

#include "engine/render/image_effects.hpp"
#include "render_harness.hpp"

namespace engine::testing {
namespace {

using SceneRender = RenderHarness;

TEST_F(SceneRender, LitSideOfABoxIsBrightAndTheFarSideDark) {
    struct Case {
        const char* what;
        LightType type;
        Vec3 position;
        Vec3 euler;
    };
    // The box turns 45 degrees, showing the camera one face on the left of
    // the picture (its normal leans to -x) and one on the right (+x).
    const Case cases[] = {
        {"directional light shining along +x", LightType::Directional, {0, 0, 0}, {0, 90, 0}},
        {"point light on the left", LightType::Point, {-3, 0, 2.5f}, {}},
        {"spot light aimed at the left face", LightType::Spot, {-3, 0, 1}, {0, 60, 0}},
    };
    addCamera();
    addBox({0, 0, 4}, Color::white(), Vec3::one() * 1.5f, {0, 45, 0});
    settings->ambientLight = {0.1f, 0.1f, 0.1f, 1};
    for (const auto& c : cases) {
        Light& light = addLight(c.type, c.position, c.euler, 1.0f, 8.0f);
        light.spotAngle = 60;
        Texture t = frame();
        Rgb left = at(t, kWidth / 2 - 12, kHeight / 2), right = at(t, kWidth / 2 + 12, kHeight / 2);
        EXPECT_GT(left.sum(), 3 * 90) << c.what;
        EXPECT_LT(right.sum(), 3 * 40) << c.what;   // ambient only
        EXPECT_GT(right.sum(), 3 * 15) << c.what;   // but ambient does light it
        EXPECT_EQ(at(t, 5, 5).sum(), 0) << c.what;  // background
        if (c.type == LightType::Point) save(t, "render_lit_box");
        world->destroy(light.gameObject());
    }
}

TEST_F(SceneRender, FogDarkensDistanceAndTheOverlayHalvesBrightness) {
    // Two equal boxes, near and far, lit the same by a light along the view.
    Camera& camera = addCamera();
    addBox({-1.2f, 0, 5}, Color::white(), {1.5f, 1.5f, 0.2f});
    addBox({4.5f, 0, 25}, Color::white(), {6, 6, 0.2f});
    addLight(LightType::Directional, {}, {0, 0, 0});
    const int nearX = 97, farX = 197, y = kHeight / 2;

    Texture clear = frame();
    EXPECT_NEAR(at(clear, nearX, y).r, at(clear, farX, y).r, 2) << "without fog both boxes look alike";
    ASSERT_GT(at(clear, nearX, y).r, 200);

    settings->fog = true;
    settings->fogMode = FogMode::Linear;
    settings->fogColor = Color::black();
    settings->fogStartDistance = 0;
    settings->fogEndDistance = 30;
    Texture fogged = frame();
    save(fogged, "render_fog");
    float lit = static_cast<float>(at(clear, nearX, y).r);
    // Fog is measured along the ray to each pixel; the boxes' fronts are at z 4.9 and 24.9.
    float nearDistance = distanceToPlane(camera, nearX, y, 4.9f), farDistance = distanceToPlane(camera, farX, y, 24.9f);
    EXPECT_NEAR(at(fogged, nearX, y).r, lit * (1 - settings->fogAmount(nearDistance)), 3);
    EXPECT_NEAR(at(fogged, farX, y).r, lit * (1 - settings->fogAmount(farDistance)), 3);
    EXPECT_GT(at(fogged, nearX, y).r, 2 * at(fogged, farX, y).r);

    auto& overlay = world->find("Camera")->addComponent<ScreenOverlay>();
    overlay.color = Color::black();
    overlay.alpha = 0.5f;
    Texture halved = frame();
    save(halved, "render_fog_half_overlay");
    for (int x : {nearX, farX, 5})
        for (int channel = 0; channel < 3; ++channel) {
            int before = fogged.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4 + channel];
            int after = halved.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4 + channel];
            EXPECT_NEAR(after, before / 2.0, 1.0) << "x " << x;
        }
    EXPECT_EQ(halved.rgba[(static_cast<std::size_t>(y) * kWidth + nearX) * 4 + 3], 255) << "the picture stays opaque";
}

}  // namespace
}  // namespace engine::testing
