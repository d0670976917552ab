/*
 * Draws small scenes into an offscreen window and checks single pixels and the renderer's
 * counters. A test builds its scene with the harness helpers, then calls frame(), which steps the
 * world once and reads the picture back as 0 to 255 channels. Since frame() also advances time,
 * the number and order of its calls matter wherever a picture depends on the one before, as with
 * motion blur and particles. The world is new for each test, but the window is shared by them all.
 */
#include "engine/input/screen.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/particle_emitter.hpp"
#include "render_harness.hpp"

namespace engine::testing {
namespace {

using RenderFeatures = RenderHarness;

// A texture whose top half is red and bottom half green.
TexturePtr redOverGreen() {
    auto t = std::make_shared<Texture>();
    t->name = "red over green";
    t->width = 4;
    t->height = 4;
    // Rows are appended from the top down, so y 0 and 1 are the red ones; 16 texels of 4 bytes
    // make 64 bytes.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->rgba.insert(t->rgba.end(), {std::uint8_t(y < 2 ? 255 : 0), std::uint8_t(y < 2 ? 0 : 255), 0, 255});
    return t;
}

TEST_F(RenderFeatures, ObjectsOutsideTheViewCostNoDrawCall) {
    addCamera();
    // Ten rounds place one visible and two hidden boxes, which is where the 10 drawn and 20 culled
    // below come from.
    for (int i = 0; i < 10; ++i) {
        addBox({static_cast<float>(i) - 4.5f, 0, 12});   // in view
        addBox({static_cast<float>(i) - 4.5f, 0, -12});  // behind
        addBox({60, 0, static_cast<float>(i)});          // far to the right
    }
    frame();
    EXPECT_EQ(renderer->stats().drawCalls, 10);
    EXPECT_EQ(renderer->stats().objectsDrawn, 10);
    EXPECT_EQ(renderer->stats().objectsCulled, 20);
}

TEST_F(RenderFeatures, TexturesShowTheirTopRowAtTheTop) {
    addCamera();
    addQuad({0, 0, 2}, 3, solid(Color::white(), redOverGreen()));
    // White ambient light shows materials at their own colour without a lamp; the harness starts
    // with black, which would leave the quad dark.
    settings->ambientLight = Color::white();
    Texture t = frame();
    // at() counts y from the top of the picture, so subtracting 40 moves up into the red half.
    Rgb top = at(t, kWidth / 2, kHeight / 2 - 40), bottom = at(t, kWidth / 2, kHeight / 2 + 40);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.g, 30);
    EXPECT_GT(bottom.g, 200);
    EXPECT_LT(bottom.r, 30);
}

TEST_F(RenderFeatures, SubMeshesTakeTheirOwnMaterials) {
    addCamera();
    // A quad split into its two triangles as two sub-meshes.
    auto& r = addQuad({0, 0, 2}, 3, solid({1, 0, 0, 1}));
    auto mesh = makeQuadMesh();
    // Each pair is a first index and an index count: the quad's six indices become 0 to 2 and 3 to
    // 5.
    mesh->subMeshes = {{0, 3}, {3, 3}};
    r.mesh = mesh;
    // addQuad already set the red material in the first slot, so this blue one lands in the second
    // and goes with the second sub-mesh.
    r.materials.push_back(solid({0, 0, 1, 1}));
    settings->ambientLight = Color::white();
    Texture t = frame();
    // The first triangle holds the upper left corner, the second the lower right.
    Rgb upperLeft = at(t, kWidth / 2 - 50, kHeight / 2 - 50), lowerRight = at(t, kWidth / 2 + 50, kHeight / 2 + 50);
    EXPECT_GT(upperLeft.r, 200);
    EXPECT_LT(upperLeft.b, 30);
    EXPECT_GT(lowerRight.b, 200);
    EXPECT_LT(lowerRight.r, 30);
}

TEST_F(RenderFeatures, SecurityCameraDrawsIntoTheTextureAMonitorShows) {
    Camera& eye = addCamera();
    (void)eye;
    // The security camera looks at a red box against blue, from far to the side.
    Camera& security = addCamera({100, 0, 0});
    // addCamera tags what it makes as MainCamera; taking the tag off here leaves the player's
    // camera as the one that carries it.
    security.gameObject().setTag("Untagged");
    security.backgroundColor = {0, 0, 1, 1};
    auto picture = std::make_shared<Texture>();
    picture->name = "feed";
    picture->width = 64;
    picture->height = 64;
    security.targetTexture = picture;
    // A camera that is switched off draws when render() asks for it, which lets the test compare
    // the feed before and after a single request.
    security.setEnabled(false);
    addBox({100, 0, 3}, {1, 0, 0, 1}, Vec3::one() * 0.8f);
    addLight(LightType::Directional, {}, {});
    settings->ambientLight = Color::white();
    // The monitor in front of the player shows the feed.
    auto screenMaterial = solid(Color::white(), picture);
    addQuad({0, 0, 2}, 3, screenMaterial);

    Texture before = frame();  // switched off: the feed stays black
    EXPECT_LT(at(before, kWidth / 2, kHeight / 2).sum(), 10);
    EXPECT_LT(at(before, kWidth / 2 - 100, kHeight / 2).sum(), 10);

    // render() files a request that the next frame carries out, so the picture has to be read
    // after another frame().
    security.render();  // once, while still switched off
    Texture shot = frame();
    save(shot, "render_monitor");
    // The centre of the feed shows the red box. A point 100 pixels to the left is still on the
    // monitor but shows the feed's blue background, so the two samples prove that a whole view was
    // drawn and not one flat colour.
    Rgb centre = at(shot, kWidth / 2, kHeight / 2), edge = at(shot, kWidth / 2 - 100, kHeight / 2);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.b, 60);
    EXPECT_GT(edge.b, 200);
    EXPECT_LT(edge.r, 30);
}

TEST_F(RenderFeatures, SkyClearShadesFromTopToBottom) {
    Camera& c = addCamera();
    c.clearFlags = CameraClearFlags::Skybox;
    settings->skyTopColor = {0, 0, 1, 1};
    settings->skyHorizonColor = {1, 1, 1, 1};
    settings->skyBottomColor = {0, 1, 0, 1};
    Texture t = frame();
    Rgb top = at(t, kWidth / 2, 2), middle = at(t, kWidth / 2, kHeight / 2), bottom = at(t, kWidth / 2, kHeight - 3);
    // The horizon is white, with red equal to blue, so a lead of 60 for blue shows that the shade
    // has moved well towards the top colour. The bottom check does the same with green.
    EXPECT_GT(top.b, top.r + 60);
    EXPECT_GT(middle.r, 230);
    EXPECT_GT(bottom.g, bottom.r + 60);
    EXPECT_LT(bottom.b, 200);
}

TEST_F(RenderFeatures, SpritesDrawTheirRectangleAndHideWhenSwitchedOff) {
    addCamera();
    auto& o = world->createObject("Decal");
    o.transform().setPosition({0, 0, 3});
    auto& sprite = o.addComponent<SpriteRenderer>();
    sprite.sprite = makeSprite(redOverGreen(), {0.5f, 0.5f}, 4.0f);  // one unit square
    // There is no lamp and the ambient light is black, so the sprite has to show its colours
    // without any lighting.
    Texture shown = frame();
    EXPECT_GT(at(shown, kWidth / 2, kHeight / 2 - 20).r, 200);
    EXPECT_GT(at(shown, kWidth / 2, kHeight / 2 + 20).g, 200);
    sprite.flipY = true;
    Texture flipped = frame();
    // Green belongs to the lower half of the texture; finding it above the centre means the
    // picture was turned over.
    EXPECT_GT(at(flipped, kWidth / 2, kHeight / 2 - 20).g, 200);
    sprite.setEnabled(false);
    Texture hidden = frame();
    EXPECT_EQ(at(hidden, kWidth / 2, kHeight / 2).sum(), 0);
}

TEST_F(RenderFeatures, LaterCameraThatClearsHidesEarlierOnes) {
    Camera& back = addCamera();
    // Cameras draw in order of depth, lowest first, so this one comes before the front camera,
    // which keeps its default.
    back.depth = -1;
    addBox({0, 0, 4});
    settings->ambientLight = Color::white();
    // Facing away from the box, this camera has nothing to draw but its green background, which
    // covers the whole earlier picture.
    Camera& front = addCamera({0, 0, 0}, {0, 180, 0});  // looks away from the box
    front.gameObject().setTag("Untagged");
    front.backgroundColor = {0, 1, 0, 1};
    Texture t = frame();
    EXPECT_GT(at(t, kWidth / 2, kHeight / 2).g, 200);
    EXPECT_LT(at(t, kWidth / 2, kHeight / 2).r, 30);
    front.clearFlags = CameraClearFlags::DepthOnly;  // now it draws over the first one's picture
    Texture over = frame();
    EXPECT_GT(at(over, kWidth / 2, kHeight / 2).r, 200);
    // A camera counts as drawn even when it adds no objects to the picture.
    EXPECT_EQ(renderer->stats().camerasDrawn, 2);
}

TEST_F(RenderFeatures, ImageEffectsChangeThePicture) {
    Camera& camera = addCamera();
    // At distance 1 the quad is large enough to fill the view up to its corners, which the
    // vignette checks rely on. Its grey of 0.4 reads back as 0.4 * 255 = 102.
    addQuad({0, 0, 1}, 4, solid({0.4f, 0.4f, 0.4f, 1}));
    settings->ambientLight = Color::white();
    Texture plain = frame();
    const int cx = kWidth / 2, cy = kHeight / 2;
    // Later checks are worked out from this value, so the test stops here if it is off.
    ASSERT_NEAR(at(plain, cx, cy).r, 102, 2);

    auto& brightness = camera.gameObject().addComponent<BrightnessEffect>();
    // Doubling gives 2 * 102 = 204, still below the 255 where the channel would saturate and hide
    // a wrong factor.
    brightness.intensity = 2.0f;
    EXPECT_NEAR(at(frame(), cx, cy).r, 204, 3);
    // Each effect is switched off before the next is added, so that their results do not mix.
    brightness.setEnabled(false);

    auto& vignette = camera.gameObject().addComponent<VignetteEffect>();
    vignette.intensity = 1.0f;
    vignette.chromaticAberration = 0;
    Texture vignetted = frame();
    EXPECT_NEAR(at(vignetted, cx, cy).r, 102, 3);
    EXPECT_LT(at(vignetted, 1, 1).r, 15);
    settings->cameraEffects = false;  // the camera-effects setting switches it off
    EXPECT_NEAR(at(frame(), 1, 1).r, 102, 3);
    settings->cameraEffects = true;
    vignette.setEnabled(false);

    auto& curves = camera.gameObject().addComponent<ColorCurvesEffect>();
    EXPECT_NEAR(at(frame(), cx, cy).r, 102, 3);  // neutral curves change nothing
    // Keys are pairs of input and output, so two keys with output 0 send every input to 0.
    curves.red.keys = {{0, 0}, {1, 0}};          // no red at all
    curves.blue.keys = {{0, 1}, {1, 1}};         // full blue everywhere
    EXPECT_NEAR(at(frame(), cx, cy).r, 102, 3);  // until applied, the old curves hold
    // Edited keys take effect when this is called; without it the frame above still shows the
    // neutral curves.
    curves.updateParameters();
    Rgb curved = at(frame(), cx, cy);
    EXPECT_LT(curved.r, 4);
    EXPECT_NEAR(curved.g, 102, 3);
    EXPECT_GT(curved.b, 250);
}

TEST_F(RenderFeatures, MotionBlurLeavesATrailThatFades) {
    Camera& camera = addCamera();
    auto& blur = camera.gameObject().addComponent<MotionBlurEffect>();
    // Half of the kept picture is carried into each new one. With the box gone, its 255 falls to
    // about 127 and then 64, one halving per frame() call, so an extra frame would shift the
    // numbers below.
    blur.blurAmount = 0.5f;
    auto& box = addBox({0, 0, 3});
    settings->ambientLight = Color::white();
    const int cx = kWidth / 2, cy = kHeight / 2;
    EXPECT_GT(at(frame(), cx, cy).r, 250);
    box.gameObject().setActive(false);
    EXPECT_NEAR(at(frame(), cx, cy).r, 127, 3);  // half of the kept picture
    EXPECT_NEAR(at(frame(), cx, cy).r, 64, 3);
    blur.blurAmount = 2.0f;  // held to the ceiling of 0.92
    int kept = at(frame(), cx, cy).r;
    // 64 * 0.92 is about 59. A factor of 2 taken as given would make the trail brighter instead of
    // fading.
    EXPECT_NEAR(kept, 64 * MotionBlurEffect::kMaxBlur, 3);
    blur.setEnabled(false);
    EXPECT_EQ(at(frame(), cx, cy).r, 0);
}

TEST_F(RenderFeatures, MotionBlurStartsAfreshAfterACutOrAGap) {
    Camera& camera = addCamera();
    // The strongest blur makes a leftover picture easy to see: a red of 255 would still show as
    // about 235 one frame later, far above the limit of 4 used below.
    camera.gameObject().addComponent<MotionBlurEffect>().blurAmount = MotionBlurEffect::kMaxBlur;
    settings->ambientLight = Color::white();
    addBox({0, 0, 3}, Color{1, 0, 0, 1});
    addBox({10, 0, 3}, Color{0, 0, 1, 1});
    const int cx = kWidth / 2, cy = kHeight / 2;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_GT(at(frame(), cx, cy).r, 250);
    // A jump to another place shows that place alone, with no ghost of the last.
    camera.transform().setPosition({10, 0, 0});
    Rgb cut = at(frame(), cx, cy);
    EXPECT_LT(cut.r, 4);
    EXPECT_GT(cut.b, 250);
    // Off for a while and back where it was: the picture of before the gap is gone too.
    camera.setEnabled(false);
    frame();
    camera.transform().setPosition({0, 0, 0});
    frame();
    camera.setEnabled(true);
    Rgb back = at(frame(), cx, cy);
    EXPECT_GT(back.r, 250);
    // Blue was the last thing drawn before the camera went off, so any ghost would show in this
    // channel.
    EXPECT_LT(back.b, 4);
    // Turned round on the spot is a cut as well.
    addBox({0, 0, -3}, Color{0, 1, 0, 1});
    // The position stays the same here, so the turn alone has to count as the cut.
    camera.transform().setEulerAngles({0, 180, 0});
    Rgb turned = at(frame(), cx, cy);
    EXPECT_GT(turned.g, 250);
    EXPECT_LT(turned.r, 4);
    camera.transform().setEulerAngles({0, 0, 0});
    frame();
    // A step shorter than a cut keeps the trail: the red lingers where the box was.
    camera.transform().setPosition({1.5f, 0, 0});
    // The centre now looks at x 1.5, past the red box that ends at 0.5, so the new picture is
    // black there and the red can come from the trail alone, at about 0.92 * 255 = 235.
    EXPECT_GT(at(frame(), cx, cy).r, 150);
}

TEST_F(RenderFeatures, ParticlesAndLensFlaresGlow) {
    addCamera();
    auto& emitterObject = world->createObject("Sparks");
    emitterObject.transform().setPosition({0, 0, 4});
    auto& emitter = emitterObject.addComponent<ParticleEmitter>();
    emitter.additive = true;
    // With no speed and a lifetime of 10 seconds the particles stay piled up at the centre through
    // these few frames, and additive blending sums their light.
    emitter.startSpeed = 0;
    emitter.startSize = 1.5f;
    emitter.emissionRate = 100;
    emitter.startLifetime = 10;
    const int cx = kWidth / 2, cy = kHeight / 2;
    frame();
    EXPECT_GT(emitter.particleCount(), 0);
    EXPECT_GT(at(frame(), cx, cy).sum(), 300);
    // stop() comes before clear() because the next frame() steps the emitter again and would
    // otherwise refill it.
    emitter.stop();
    emitter.clear();
    EXPECT_EQ(at(frame(), cx, cy).sum(), 0);

    auto& lamp = world->createObject("Lamp");
    lamp.transform().setPosition({2, 0, 6});
    auto& flare = lamp.addComponent<LensFlare>();
    flare.color = {1, 0.5f, 0, 1};
    Vec3 p = world->system<Visibility>()->cameras().front()->worldToScreenPoint(lamp.transform().position());
    // Screen points count y from the bottom and at() from the top, hence the flip: y 120 becomes
    // row 240 - 1 - 120 = 119.
    int fx = static_cast<int>(p.x), fy = kHeight - 1 - static_cast<int>(p.y);
    Rgb glow = at(frame(), fx, fy);
    EXPECT_GT(glow.r, 150);
    EXPECT_GT(glow.r, glow.g);
    EXPECT_LT(glow.b, 10);
    flare.setEnabled(false);
    EXPECT_EQ(at(frame(), fx, fy).sum(), 0);
}

TEST_F(RenderFeatures, WindowTakesTheResolutionGameCodeAsksFor) {
    addCamera();
    auto* screen = world->system<Screen>();
    screen->setResolution(200, 100, false);
    Texture small = frame();
    EXPECT_EQ(window->width(), 200);
    EXPECT_EQ(small.width, 200);
    EXPECT_EQ(small.height, 100);
    EXPECT_EQ(screen->width(), 200);
    EXPECT_EQ(screen->height(), 100);
    // The window outlives this test, so its size is put back; other tests pick their pixels by
    // kWidth and kHeight. The checks above are expectations, which do not return early and skip
    // this.
    screen->setResolution(kWidth, kHeight, false);
    EXPECT_EQ(frame().width, kWidth);
}

}  // namespace
}  // namespace engine::testing
