// The knob and the key on the machine's panel, and the ray that aims the hand
// icon at them and works them on a tap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "machine_scene.hpp"
#include "refiner/zev914_controls.hpp"
#include "refiner/zev914_ray.hpp"

namespace refinertest {
namespace {

// The turn about the control's own z axis that its rotation shows, in degrees.
float shownTurn(const engine::Transform& control) {
    const engine::Quat q = control.localRotation();
    // For a turn about z alone, z and w are the sine and cosine of half the angle. With z at -0.4
    // and w at 1 before scaling, this gives 2 * atan(-0.4), or -43.60 degrees.
    return 2 * std::atan2(q.z, q.w) * engine::kRadToDeg;
}

// Uses the names the ray looks for, so the same two controls serve both the direct tests and the
// aimed ones. Each control is tied to the machine by hand.
struct PanelScene : MachineScene {
    refiner::ZEV914knob* knob = nullptr;
    refiner::ZEV914key* key = nullptr;
    PanelScene() {
        auto& knobObject = world.createObject(refiner::ZEV914Ray::kKnobName);
        knob = &knobObject.addComponent<refiner::ZEV914knob>();
        knob->zev = machine;
        auto& keyObject = world.createObject(refiner::ZEV914Ray::kKeyName);
        key = &keyObject.addComponent<refiner::ZEV914key>();
        key->zev = machine;
    }
};

TEST(ZEV914knob, EachUseTurnsTheSettingOnAndShowsIt) {
    PanelScene s;
    ASSERT_EQ(s.machine->g, 2);
    struct Step {
        int g;
        float rotationZ, degrees;
    };
    // The setting starts at 2 and goes round through 3, 4, 0 and 1. Each has a fixed z part, so a
    // full round ends on the same pose without adding up errors.
    for (Step step : {Step{3, -0.4f, -43.60f}, Step{4, -0.9f, -83.97f}, Step{0, 0.9f, 83.97f}, Step{1, 0.4f, 43.60f},
                      Step{2, 0.0f, 0.0f}, Step{3, -0.4f, -43.60f}}) {
        s.knob->Use();
        EXPECT_EQ(s.machine->g, step.g);
        EXPECT_EQ(s.knob->rotationZ, step.rotationZ) << step.g;
        EXPECT_NEAR(shownTurn(s.knob->transform()), step.degrees, 0.01f) << step.g;
    }
}

TEST(ZEV914knob, KeepsASettingItDoesNotKnowAndTheRestOfItsPose) {
    PanelScene s;
    s.knob->Use();
    // Seven lies outside the settings 0 to 4; the knob must neither bring it back into range nor
    // turn.
    s.machine->g = 7;
    s.knob->Use();
    EXPECT_EQ(s.machine->g, 7);
    EXPECT_EQ(s.knob->rotationZ, -0.4f);
    // A pose tipped about x keeps its x part, scaled with the new length.
    s.knob->transform().setLocalRotation(engine::Quat{0.1f, 0, 0, 1}.normalized());
    s.machine->g = 2;
    s.knob->Use();
    const engine::Quat q = s.knob->transform().localRotation();
    EXPECT_GT(q.x, 0.09f);
    // Only the ratio of z to w is fixed at -0.4. The x part starts at 0.0995 and shrinks to about
    // 0.092 when the quaternion is scaled back to length one.
    EXPECT_NEAR(q.z / q.w, -0.4f, 1e-4f);
}

TEST(ZEV914key, StartsARunAndTurnsBackSevenSecondsLaterWhileTheRunGoesOn) {
    PanelScene s;
    const double turned = s.world.time().time;
    s.key->Use();
    EXPECT_TRUE(s.machine->working);
    EXPECT_EQ(s.key->rotationZ, -0.9f);
    EXPECT_NEAR(shownTurn(s.key->transform()), -83.97f, 0.01f);
    s.runUntil(turned + 3);
    // Had this use begun a new wait, the key would come back at 10 s instead of 7.
    s.key->Use();  // refused during the run: it stays turned and returns once
    s.runUntil(turned + 6.9);
    EXPECT_EQ(s.key->rotationZ, -0.9f);
    s.runUntil(turned + 7.05);
    EXPECT_EQ(s.key->rotationZ, 0.0f);
    EXPECT_NEAR(shownTurn(s.key->transform()), 0, 1e-4f);
    EXPECT_TRUE(s.machine->working);
    s.runUntil(turned + 8);
    s.key->Use();
    EXPECT_EQ(s.key->rotationZ, 0.0f) << "back at rest, it does not turn while the run goes on";
    // The run lasts 14 s from the first turn. One begun by the use at 8 s would still be working
    // here and until 22 s, which is why the door is looked at again at 25 s.
    s.runUntil(turned + 14.05);
    EXPECT_FALSE(s.machine->working);
    EXPECT_TRUE(s.door1->opened) << "the refused turn started no second run";
    s.runUntil(turned + 25);
    EXPECT_TRUE(s.door1->opened);
}

// The player in the ray's volume, the camera at eye height, the knob ahead,
// the key to the right and a wall to the left.
struct RayScene : PanelScene {
    engine::Input* input = &world.addSystem<engine::Input>();
    testkit::FakeHandIcon* hand = nullptr;
    refiner::ZEV914Ray* ray = nullptr;
    // Ten units beyond the place where the player first stands, so each test begins outside the
    // ray's volume.
    static constexpr Vec3 kStand{0, 1, -30};

    RayScene() {
        auto& icon = world.createObject("HandSymbol");
        icon.setTag("handsymbol");
        hand = &icon.addComponent<testkit::FakeHandIcon>();
        auto& eye = world.createObject("MainCamera", &player.object->transform());
        eye.setTag("MainCamera");
        eye.transform().setLocalPosition({0, 0.7f, 0});
        eye.addComponent<engine::Camera>();
        const Vec3 eyeAt = kStand + Vec3{0, 0.7f, 0};
        // Expects the control's position to be its offset from the eye and moves it into the
        // world. The collider sits on a child, because the ray knows a control by the name of the
        // parent of what it hits.
        auto part = [&](engine::GameObject& control, const char* name) {
            control.transform().setPosition(eyeAt + control.transform().position());
            control.createChild(name).addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.1f});
        };
        knob->transform().setPosition({0, 0, 1.5f});
        part(knob->gameObject(), "Grip");
        key->transform().setPosition({1.5f, 0, 0});
        part(key->gameObject(), "Blade");
        auto& wall = world.createObject("Panel");
        wall.transform().setPosition(eyeAt + Vec3{-1.5f, 0, 0});
        wall.createChild("Plate").addComponent<engine::BoxCollider>().setSize({0.1f, 1, 1});
        auto& volume = world.createObject("ControlRay");
        volume.transform().setPosition(kStand);
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        // Reaches two units to each side of the standing point, so the player may turn freely
        // without leaving it.
        box.setSize({4, 3, 4});
        ray = &volume.addComponent<refiner::ZEV914Ray>();
        ray->zev = machine;
        ray->knob = knob;
        ray->key = key;
        world.runFrames(1);
    }
    // The move alone changes nothing yet: the two frames let the trigger notice the player and the
    // ray find its aim.
    void enter() {
        player.object->transform().setPosition(kStand);
        world.runFrames(2);
    }
    // The yaw is absolute: 0 faces the knob, 90 the key and -90 the wall.
    void look(float yaw) {
        player.object->transform().setRotation(engine::Quat::euler({0, yaw, 0}));
        world.runFrames(1);
    }
    // The frame after the release matters, since without it the next tap would not count as a new
    // press.
    void tap() {
        input->pressMouseButton(0);
        world.runFrames(1);
        input->releaseMouseButton(0);
        world.runFrames(1);
    }
    engine::GameObject* marked() const { return hand->objectToFollow.get(); }
};

TEST(ZEV914Ray, TapsWorkTheControlTheIconMarksOnlyInsideTheVolume) {
    RayScene s;
    s.look(0);
    s.tap();
    EXPECT_EQ(s.machine->g, 2) << "outside the volume a tap does nothing";
    EXPECT_FALSE(s.marked());

    s.enter();
    EXPECT_TRUE(s.ray->rayEnabled);
    EXPECT_EQ(s.marked(), &s.knob->gameObject());
    s.tap();
    EXPECT_EQ(s.machine->g, 3);
    s.input->pressMouseButton(0);
    s.world.runFrames(5);
    s.input->releaseMouseButton(0);
    s.world.runFrames(1);
    EXPECT_EQ(s.machine->g, 4) << "holding the button turns it once";

    s.look(-90);  // the plate: no control
    EXPECT_FALSE(s.marked());
    s.tap();
    EXPECT_EQ(s.machine->g, 4);
    // A press in the very frame the aim comes onto the knob acts on what the icon marked before.
    s.player.object->transform().setRotation(engine::Quat::identity());
    s.tap();
    EXPECT_EQ(s.machine->g, 4);
    EXPECT_EQ(s.marked(), &s.knob->gameObject());
    s.look(-90);

    s.look(90);
    EXPECT_EQ(s.marked(), &s.key->gameObject());
    s.tap();
    EXPECT_TRUE(s.machine->working);

    s.player.object->transform().setPosition(kAway);
    s.world.runFrames(2);
    EXPECT_FALSE(s.ray->rayEnabled);
    EXPECT_FALSE(s.marked()) << "leaving takes the icon away";
}

TEST(ZEV914Ray, WhileTheMachineWorksTheIconIsPutOnNoControl) {
    RayScene s;
    s.enter();
    s.look(90);
    s.tap();
    ASSERT_TRUE(s.machine->working);
    s.look(0);
    // During a run the aim can take the icon away but not put it on a control. It therefore stays
    // on the key while the knob is in view and goes once the plate is.
    EXPECT_EQ(s.marked(), &s.key->gameObject()) << "the icon stays where the run was started from";
    s.tap();
    EXPECT_EQ(s.machine->g, 2) << "the knob was not marked";
    s.look(-90);
    EXPECT_FALSE(s.marked());
    s.look(0);
    EXPECT_FALSE(s.marked());
    // Counted from now and not from the tap, so the 14 s run is surely over.
    s.runUntil(s.world.time().time + 14.1);
    s.look(0);
    EXPECT_EQ(s.marked(), &s.knob->gameObject()) << "once the run is over";
}

TEST(ZEV914Ray, AControlIsKnownByItsPartsParentNameExactly) {
    RayScene s;
    s.knob->gameObject().setName("914Knob");
    s.enter();
    s.look(0);
    EXPECT_FALSE(s.marked());
    s.knob->gameObject().setName("914knob ");
    // One degree shifts the aim by about 0.03 at the knob's distance of 1.5, well inside its half
    // width of 0.15. Only the trailing space in the name can make it miss.
    s.look(1);
    EXPECT_FALSE(s.marked());
    s.knob->gameObject().setName("914knob");
    s.look(0);
    EXPECT_EQ(s.marked(), &s.knob->gameObject());
}

}  // namespace
}  // namespace refinertest
