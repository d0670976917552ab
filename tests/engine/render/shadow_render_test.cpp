// A ceiling lamp over a floor with a block hanging between them: the block's
// shadow falls on the floor below it while the scene's shadows are on and the
// quality level gives the lamp a shadow map, and nowhere otherwise.
#include "engine/render/render_harness.hpp"

namespace engine::testing {
namespace {

class ShadowRender : public RenderHarness {
protected:
    void SetUp() override {
        RenderHarness::SetUp();
        addBox({0, -0.1f, 0}, Color{0.8f, 0.8f, 0.8f, 1}, {20, 0.2f, 20});
        block = &addBox({0, 1.5f, 0}, Color{0.8f, 0.8f, 0.8f, 1});
        lamp = &addLight(LightType::Point, {0, 3, 0}, {}, 1.5f, 10);
        lamp->shadows = LightShadows::Soft;
        camera = &addCamera({0, 5, -6});
        camera->transform().setEulerAngles({40, 0, 0});
        settings->qualityLevel = 2;
        settings->shadows = ShadowKinds::All;
        settings->shadowDistance = 20;
    }
    // Brightness of the floor below the block and of the floor beside it.
    std::pair<int, int> floor() {
        const Texture picture = frame();
        // The scene may be drawn smaller than the window at lower quality levels.
        const float scale = static_cast<float>(picture.width) / static_cast<float>(kWidth);
        auto of = [&](Vec3 p) {
            const Vec3 s = camera->worldToScreenPoint(p) * scale;
            return at(picture, static_cast<int>(s.x), picture.height - 1 - static_cast<int>(s.y)).sum();
        };
        return {of({0, 0, 0}), of({2.5f, 0, 0})};
    }

    MeshRenderer* block = nullptr;
    Light* lamp = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ShadowRender, TheBlocksShadowFallsOnTheFloorBelowIt) {
    const auto [below, beside] = floor();
    save(renderer->readPixels(), "shadow_on_floor");
    EXPECT_GT(beside, 150) << "the lamp lights the floor";
    EXPECT_LT(below, beside / 4) << "in the block's shadow";
    EXPECT_EQ(renderer->stats().shadowMapsDrawn, 1);
    floor();
    EXPECT_EQ(renderer->stats().shadowMapsDrawn, 0) << "nothing moved: the map is kept";

    block->transform().setPosition({-6, 1.5f, 4});
    const auto [uncovered, stillLit] = floor();
    EXPECT_EQ(renderer->stats().shadowMapsDrawn, 1) << "the block moved";
    EXPECT_GT(uncovered, stillLit * 3 / 4);
}

TEST_F(ShadowRender, NoShadowFallsWhenTheSceneTheQualityOrTheLampHasNone) {
    struct Case {
        const char* name;
        ShadowKinds kinds;
        int quality;
        LightShadows lamp;
    };
    for (const Case& c : {Case{"scene off", ShadowKinds::Off, 2, LightShadows::Soft},
                          Case{"lowest quality", ShadowKinds::All, 0, LightShadows::Soft},
                          Case{"lamp casts none", ShadowKinds::All, 2, LightShadows::None}}) {
        SCOPED_TRACE(c.name);
        settings->shadows = c.kinds;
        settings->qualityLevel = c.quality;
        lamp->shadows = c.lamp;
        const auto [below, beside] = floor();
        EXPECT_GT(below, beside * 3 / 4);
    }
}

}  // namespace
}  // namespace engine::testing
