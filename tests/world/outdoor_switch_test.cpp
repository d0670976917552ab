/*
 * Calls the culling component's two outdoor switches, EXIT1 and gateA, and checks which objects
 * and components come through. Each test builds its own OutdoorScene, calls begin(), then a
 * switch, and runs at least one frame before it looks at what was destroyed. Whatever may be
 * destroyed is held through a Handle, which tests false once its target is gone where a plain
 * reference would dangle.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "culling_scene.hpp"

using namespace worldtest;

namespace {

// The camera starts with a solid colour and a far plane of 60, so the Skybox and the 150 expected
// later can only come from the switch. The player carries a FakeLevelObject too, so it is not
// spared for lacking one.
struct OutdoorScene : CullingScene {
    OutdoorScene() {
        auto& cameraObject = world.createObject("Camera", &player.object->transform());
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->farClipPlane = 60;
        player.object->addComponent<FakeLevelObject>();
    }
    // The name differs from the tag, as with "exit1Object" tagged "exit1", so the tag alone tells
    // these objects apart.
    engine::GameObject& identified(const char* tag) {
        auto& o = place(std::string(tag) + "Object", 500);
        o.setTag(tag);
        o.addComponent<FakeLevelObject>();
        return o;
    }
    engine::Camera* camera = nullptr;
};

TEST(OutdoorSwitch, KeepsOnlyItsOwnGateAndThePlayer) {
    // With true, EXIT1 must keep exit1 and destroy gateaentrance; with false, gateA must do the
    // reverse. Everything else has the same outcome on both passes.
    for (bool atGateB : {true, false}) {
        OutdoorScene s;
        engine::Handle<engine::GameObject> exit1 = &s.identified("exit1");
        engine::Handle<engine::GameObject> gateA = &s.identified("gateaentrance");
        engine::Handle<engine::GameObject> room = &s.identified("room2");
        // This prop has no FakeLevelObject and goes only because its parent does. The prop after
        // it has the same name but no such parent, and must stay.
        engine::Handle<engine::GameObject> below = &s.world.createObject("Prop", &room->transform());
        engine::Handle<engine::GameObject> plain = &s.place("Prop", 500);
        s.begin();
        atGateB ? s.culling->EXIT1() : s.culling->gateA();
        s.world.runFrames(1);
        EXPECT_EQ(static_cast<bool>(exit1), atGateB);
        EXPECT_EQ(static_cast<bool>(gateA), !atGateB);
        EXPECT_FALSE(room);
        EXPECT_FALSE(below) << "destroyed with what it lies in";
        EXPECT_TRUE(plain) << "an object without identity stays";
        EXPECT_NE(s.player.object, nullptr);
        EXPECT_TRUE(s.world.findWithTag("Player"));
        EXPECT_FLOAT_EQ(s.camera->farClipPlane, 150);
        EXPECT_EQ(s.camera->clearFlags, engine::CameraClearFlags::Skybox);
    }
}

TEST(OutdoorSwitch, SwitchesBackOnWhatCullingMayHaveSwitchedOffButNotEverything) {
    OutdoorScene s;
    s.begin();
    auto& forest = s.place("ForestMesh", 500, "Forest");
    auto& forestMesh = forest.addComponent<engine::MeshRenderer>();
    auto& parts = s.place("Part", 500, "Parts");
    // One component of each kind that the switch must enable again. They sit on active objects,
    // which matters for the hidden one below.
    std::vector<engine::Component*> back = {&forestMesh,
                                            &parts.addComponent<engine::SkinnedMeshRenderer>(),
                                            &parts.addComponent<engine::MeshCollider>(),
                                            &parts.addComponent<engine::BoxCollider>(),
                                            &parts.addComponent<FakeDoor>(),
                                            &parts.addComponent<engine::AudioSource>(),
                                            &parts.addComponent<engine::Animator>(),
                                            &parts.addComponent<FakeTesthand>(),
                                            &parts.addComponent<engine::SpriteRenderer>()};
    // These are left off or at rest by the switch, which shows that it picks by kind and does not
    // enable whatever it meets.
    auto& lever = parts.addComponent<FakeLever>();
    auto& leverRay = parts.addComponent<FakeLeverRay>();
    auto& flare = parts.addComponent<engine::LensFlare>();
    auto& steam = parts.addComponent<engine::ParticleEmitter>();
    auto& body = parts.addComponent<engine::Rigidbody>();
    auto& hidden = s.place("Hidden", 500, "HiddenParent");
    auto& hiddenHand = hidden.addComponent<FakeTesthand>();
    auto& offRoom = s.addRoom("room2", 500);
    engine::Handle<engine::GameObject> offRoomHandle = &offRoom;
    s.world.runFrames(1);
    for (auto* c : back) c->setEnabled(false);
    for (engine::Component* c : std::initializer_list<engine::Component*>{&lever, &leverRay, &flare, &hiddenHand})
        c->setEnabled(false);
    steam.stop();
    body.sleep();
    // A FakeTesthand on an active object is in the list above, so only the inactive object can be
    // why this one stays disabled.
    hidden.setActive(false);
    offRoom.setActive(false);

    s.culling->EXIT1();
    for (auto* c : back) EXPECT_TRUE(c->enabled()) << c->typeName();
    EXPECT_FALSE(lever.enabled());
    EXPECT_FALSE(leverRay.enabled());
    EXPECT_FALSE(flare.enabled());
    EXPECT_FALSE(steam.isEmitting());
    EXPECT_TRUE(body.isSleeping());
    EXPECT_FALSE(hiddenHand.enabled()) << "buttons on inactive objects stay as they are";
    s.world.runFrames(1);
    EXPECT_TRUE(offRoomHandle) << "a room culling had switched off is not destroyed";
    EXPECT_FALSE(offRoom.activeSelf());
}

TEST(OutdoorSwitch, CullingEndsForGoodAndLaterCallsAreHarmless) {
    OutdoorScene s;
    auto& mesh = s.place("Wall", 500, "room2").addComponent<engine::MeshRenderer>();
    s.begin();
    // The culling component itself is gone one frame after the switch, so it is reached through a
    // Handle.
    engine::Handle<world::Enable_Disable> culling = s.culling;
    // The three calls run without a frame between them, while the component still exists. Neither
    // the forced pass nor the second switch may turn the wall off or remove the player.
    culling->gateA();
    culling->Check();  // a caller's forced pass in the same step
    culling->EXIT1();
    EXPECT_TRUE(mesh.enabled());
    EXPECT_TRUE(s.world.findWithTag("Player"));
    s.world.runFrames(1);
    EXPECT_FALSE(culling);
    s.world.runFor(20);
    EXPECT_TRUE(mesh.enabled()) << "no timed pass runs after the switch";
}

}  // namespace
