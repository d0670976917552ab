/*
 * Checks what the distance culling on the player leaves switched on, from single components to
 * whole rooms. The usual path is to build a CullingScene, place things along x, start the culling
 * with begin() and force a pass with Check(), so that a result belongs to one known pass. Rooms
 * and generated doors are gathered into lists at start-up and have to be placed before begin(),
 * while components are looked up by the pass itself and may come later. Two tables cover reaches
 * and kept rooms; the single tests cover flags, registered kinds, the timer, the order of work
 * inside a pass and lens flares.
 */
#include <gtest/gtest.h>

#include <functional>

#include "culling_scene.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "testkit/silent_clip.hpp"

using namespace worldtest;

namespace {

// One value for each way the table sets a component up. TriggerBox and ElevatorAnimator use the
// same component types as Box and Animator, but with the trigger flag or a named controller,
// because the culling treats those differently: a solid box in a room has a reach of 60, a trigger
// box none.
enum class Thing {
    Mesh, Skinned, MeshCollider, Box, TriggerBox, Door, Particles, Audio, Animator, ElevatorAnimator, Testhand, Lever,
    LeverRay, Body, Sprite
};

// Returns the new component as its base type, so that one test body can handle all rows. The
// caller has to keep the Thing value beside the reference, since isOn() and setOn() need it to
// cast back.
engine::Component& addThing(engine::GameObject& o, Thing t) {
    switch (t) {
        case Thing::Mesh: return o.addComponent<engine::MeshRenderer>();
        case Thing::Skinned: return o.addComponent<engine::SkinnedMeshRenderer>();
        case Thing::MeshCollider: return o.addComponent<engine::MeshCollider>();
        case Thing::Box: return o.addComponent<engine::BoxCollider>();
        case Thing::TriggerBox: {
            auto& box = o.addComponent<engine::BoxCollider>();
            box.setIsTrigger(true);
            return box;
        }
        case Thing::Door: return o.addComponent<FakeDoor>();
        case Thing::Particles: return o.addComponent<engine::ParticleEmitter>();
        case Thing::Audio: return o.addComponent<engine::AudioSource>();
        case Thing::Animator: return o.addComponent<engine::Animator>();
        // The controller gets a name and no states. Nothing has to move here: the name is what
        // sets this case apart from the plain animator, which is culled at 60 while this one is
        // still on at 1000.
        case Thing::ElevatorAnimator: {
            auto& animator = o.addComponent<engine::Animator>();
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->name = "ElevatorDoorPrefab";
            animator.setController(controller);
            return animator;
        }
        case Thing::Testhand: return o.addComponent<FakeTesthand>();
        case Thing::Lever: return o.addComponent<FakeLever>();
        case Thing::LeverRay: return o.addComponent<FakeLeverRay>();
        case Thing::Body: return o.addComponent<engine::Rigidbody>();
        case Thing::Sprite: return o.addComponent<engine::SpriteRenderer>();
    }
    // Reached for a value without a case above, so a new enumerator needs its own case before a
    // row can use it.
    throw std::logic_error("unknown thing");
}

// Whether the thing is switched on: enabled, emitting, or awake.
bool isOn(engine::Component& c, Thing t) {
    // Emission and sleep are read instead of enabled() because they are what the passes change for
    // these two. The casts are unchecked, so t has to be the value the component was created with.
    if (t == Thing::Particles) return static_cast<engine::ParticleEmitter&>(c).isEmitting();
    if (t == Thing::Body) return !static_cast<engine::Rigidbody&>(c).isSleeping();
    return c.enabled();
}
// The counterpart of isOn(): it writes the same state that isOn() reads, so a difference between
// the two calls comes from what ran in between.
void setOn(engine::Component& c, Thing t, bool on) {
    if (t == Thing::Particles) {
        auto& e = static_cast<engine::ParticleEmitter&>(c);
        on ? e.play() : e.stop();
    } else if (t == Thing::Body) {
        auto& b = static_cast<engine::Rigidbody&>(c);
        on ? b.wakeUp() : b.sleep();
    } else {
        c.setEnabled(on);
    }
}

// One table row: a thing, the names and tags around it, and the distance at which the pass begins
// to switch it off. A parent tag without a parent name still creates a parent, which is then
// called "Parent".
struct PassCase {
    const char* what;
    Thing thing;
    const char* name;
    const char* parentName;  // null: no parent, unless a parent tag is given
    const char* parentTag;
    const char* ownTag;
    float reach;  // 0: the pass never touches it
};

// Places the thing at a distance after the culling has started, sets its state and runs one pass.
bool stateAfterPass(const PassCase& c, float distance, bool initiallyOn, bool parentActive = true) {
    // The two frames run in this function stay far below the one second before the first timed
    // pass, so the forced Check() is the one pass that can have changed the result.
    CullingScene s;
    s.begin();
    auto& object = s.place(c.name, distance, c.parentName, c.parentTag);
    if (c.ownTag) object.setTag(c.ownTag);
    engine::Component& thing = addThing(object, c.thing);
    s.world.runFrames(1);
    // Set after the frame, so that nothing the component does in its first frame can replace the
    // starting state before the pass.
    setOn(thing, c.thing, initiallyOn);
    // Precondition for parentActive false: the row gives a parent name or tag, since an object at
    // the root has no parent to switch off. The thing's own object keeps its active flag and is
    // inactive through the parent alone.
    if (!parentActive) object.transform().parent()->gameObject().setActive(false);
    s.culling->Check();
    return isOn(thing, c.thing);
}

class CullingPass : public ::testing::TestWithParam<PassCase> {};

// With a reach, each half starts in the state opposite to the one it expects, so a pass that does
// nothing fails. For a reach of 60, a thing that is off at 59.99 must come on and one that is on
// at 60 must go off: the limit itself counts as far.
TEST_P(CullingPass, NearJustUnderTheReachFarAtIt) {
    const PassCase& c = GetParam();
    // Here the halves start in the expected state instead, and both are needed. Still on at 1000
    // shows that distance does not switch the thing off; still off at 1 shows that nearness does
    // not switch it on.
    if (c.reach == 0) {
        EXPECT_TRUE(stateAfterPass(c, 1000, true)) << "left on far away";
        EXPECT_FALSE(stateAfterPass(c, 1, false)) << "left off close by";
        return;
    }
    EXPECT_TRUE(stateAfterPass(c, c.reach - 0.01f, false));
    EXPECT_FALSE(stateAfterPass(c, c.reach, true));
}

// "Button" and "RadioObj" are matched as whole names: their "(Clone)" rows fall back to the usual
// 60. Position in the tree matters too: a mesh at the root is left alone, while a skinned mesh or
// a mesh collider there is culled at 60. The first field becomes the test's name, so it has to be
// unique and may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, CullingPass,
    ::testing::Values(
        // mesh renderers
        PassCase{"MeshInARoom", Thing::Mesh, "Wall", "room2", nullptr, nullptr, 60},
        PassCase{"MeshBelowRoom049", Thing::Mesh, "Wall", "room049", "room049", nullptr, 150},
        PassCase{"Mesh1499Object", Thing::Mesh, "ZEV1499Object", "Props", nullptr, nullptr, 150},
        PassCase{"MeshBelow173Dark", Thing::Mesh, "Wall", "173new2dark", nullptr, nullptr, 150},
        PassCase{"MeshBelowStorage", Thing::Mesh, "Wall", "Storage", "room3storage", nullptr, 150},
        PassCase{"MeshBelowTunnel", Thing::Mesh, "Wall", "room2tunnel2", nullptr, nullptr, 150},
        PassCase{"MeshNamed1499Plane", Thing::Mesh, "ZEV1499Plane", "room2", nullptr, nullptr, 0},
        PassCase{"MeshNamed895", Thing::Mesh, "ZEV895Mesh", "room2", nullptr, nullptr, 0},
        PassCase{"MeshNamedForest", Thing::Mesh, "ForestMesh", "room2", nullptr, nullptr, 0},
        PassCase{"MeshAtTheRoot", Thing::Mesh, "Lamp", nullptr, nullptr, nullptr, 0},
        PassCase{"MeshOfAButton", Thing::Mesh, "Mesh1", "Button", nullptr, nullptr, 0},
        PassCase{"MeshOfTheMonitor", Thing::Mesh, "Screen", "LockDownMonitor", nullptr, nullptr, 0},
        PassCase{"MeshBelowAButtonCopy", Thing::Mesh, "Mesh1", "Button(Clone)", nullptr, nullptr, 60},
        // skinned meshes
        PassCase{"SkinnedOfA096", Thing::Skinned, "Body", "096", nullptr, nullptr, 100},
        PassCase{"SkinnedOfTheRotor", Thing::Skinned, "Body", "apacherotor", nullptr, nullptr, 100},
        PassCase{"SkinnedOfAGuard", Thing::Skinned, "Body", "guard", nullptr, nullptr, 100},
        PassCase{"SkinnedOfTheHelicopter", Thing::Skinned, "Body", "apache", nullptr, nullptr, 100},
        PassCase{"SkinnedOf106", Thing::Skinned, "Body", "106", nullptr, nullptr, 100},
        PassCase{"SkinnedOf173", Thing::Skinned, "Body", "173", nullptr, nullptr, 100},
        PassCase{"SkinnedOfAnother", Thing::Skinned, "Body", "049", nullptr, nullptr, 60},
        PassCase{"SkinnedBelow966", Thing::Skinned, "Body", "966", "966", nullptr, 0},
        PassCase{"SkinnedAtTheRoot", Thing::Skinned, "Body", nullptr, nullptr, nullptr, 60},
        // mesh colliders
        PassCase{"MeshColliderInARoom", Thing::MeshCollider, "Floor", "room2", nullptr, nullptr, 60},
        PassCase{"MeshColliderBelow049", Thing::MeshCollider, "Floor", "room049", "room049", nullptr, 150},
        PassCase{"MeshColliderAtTheRoot", Thing::MeshCollider, "Floor", nullptr, nullptr, nullptr, 60},
        PassCase{"MeshColliderForest", Thing::MeshCollider, "ForestMesh", "room2", nullptr, nullptr, 0},
        PassCase{"MeshCollider1499Plane", Thing::MeshCollider, "ZEV1499Plane", "room2", nullptr, nullptr, 0},
        // box colliders
        PassCase{"SolidBox", Thing::Box, "Crate", "room2", nullptr, nullptr, 60},
        PassCase{"TriggerBox", Thing::TriggerBox, "Volume", "room2", nullptr, nullptr, 0},
        PassCase{"BoxAtTheRoot", Thing::Box, "Crate", nullptr, nullptr, nullptr, 0},
        PassCase{"BoxInTheDimension", Thing::Box, "Crate", "ZEV1499Dimension", nullptr, nullptr, 0},
        // devices
        PassCase{"Door", Thing::Door, "Door", "room2", nullptr, nullptr, 40},
        PassCase{"Testhand", Thing::Testhand, "Button", "room2", nullptr, nullptr, 40},
        PassCase{"Lever", Thing::Lever, "Lever", "room2", nullptr, nullptr, 40},
        PassCase{"LeverRay", Thing::LeverRay, "Camera", "room2", nullptr, nullptr, 40},
        PassCase{"Particles", Thing::Particles, "Steam", "room2", nullptr, nullptr, 40},
        PassCase{"Sprite", Thing::Sprite, "Decal", "room2", nullptr, nullptr, 40},
        PassCase{"Body", Thing::Body, "Can", "room2", nullptr, nullptr, 40},
        PassCase{"BodyOfASoldier", Thing::Body, "Soldier", "room2", nullptr, "MTF1", 0},
        // animators: only the elevator doors' controller keeps running at any distance
        PassCase{"AnimatorWithoutController", Thing::Animator, "Model", "room2", nullptr, nullptr, 60},
        PassCase{"AnimatorOfAnElevatorDoor", Thing::ElevatorAnimator, "Doors", "room2", nullptr, nullptr, 0},
        // audio sources
        PassCase{"AudioInARoom", Thing::Audio, "Fan", "room2", nullptr, nullptr, 60},
        PassCase{"AudioRadio", Thing::Audio, "RadioObj", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioRadioCopy", Thing::Audio, "RadioObj(Clone)", nullptr, nullptr, nullptr, 60},
        PassCase{"AudioMusic", Thing::Audio, "AmbienceManager", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioHub", Thing::Audio, "Templates", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioBreachSounds", Thing::Audio, "StartBreachSounds", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioAnnouncer", Thing::Audio, "NTF_Announc", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioHelicopter", Thing::Audio, "apache", nullptr, nullptr, nullptr, 0},
        PassCase{"AudioTagged106", Thing::Audio, "Creature", nullptr, nullptr, "zev106", 0},
        PassCase{"AudioTagged173", Thing::Audio, "Creature", nullptr, nullptr, "zev173", 0},
        PassCase{"AudioTaggedStart", Thing::Audio, "Alarm", nullptr, nullptr, "start", 0}),
    [](const auto& p) { return std::string(p.param.what); });

// The parent is switched off in all three calls. The button still goes off at 40 and comes on at
// 39.99, so its pass reaches objects that are inactive in the hierarchy. The lever at 100 is well
// past its reach of 40 and yet keeps its state.
TEST(CullingHands, ButtonsOnInactiveObjectsAreSwitchedToo) {
    const PassCase button{"Testhand", Thing::Testhand, "Button", "room2", nullptr, nullptr, 40};
    EXPECT_FALSE(stateAfterPass(button, 40, true, false));
    EXPECT_TRUE(stateAfterPass(button, 39.99f, false, false));
    const PassCase lever{"Lever", Thing::Lever, "Lever", "room2", nullptr, nullptr, 40};
    EXPECT_TRUE(stateAfterPass(lever, 100, true, false)) << "other passes visit active objects only";
}

TEST(CullingFlags, APassWhoseFlagIsOffTouchesNothing) {
    CullingScene s;
    auto& c = *s.culling;
    // Cleared before begin(), so start-up sees the flags off as well as the pass. At 500
    // everything placed below is past its reach, which leaves the flags as the reason why it stays
    // on.
    c.MeshRenderer = c.MeshCollider = c.BoxColliders = c.DoorScript = c.Particles = c.AudioSources = false;
    c.Animators = c.Testhands = c.Levers = c.LeverRays = c.Rigidbodys = c.SpriteRenderers = c.Rooms = c.Doors = false;
    auto& room = s.addRoom("room2", 500);
    auto& mesh = s.place("Wall", 500, "room2").addComponent<engine::MeshRenderer>();
    auto& door = s.place("Door", 500).addComponent<FakeDoor>();
    // A generated door can be switched in two ways, as a component from 40 on and as a whole
    // object from 30 on, so this one door covers both passes.
    door.DoorGeneration = true;
    s.begin();
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
    EXPECT_TRUE(mesh.enabled());
    EXPECT_TRUE(door.gameObject().activeSelf());
    EXPECT_TRUE(door.enabled());
}

TEST(CullingKinds, ALaterSubsystemsThingIsCulledOnlyOnceItsKindIsRegistered) {
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered" : "not registered");
        CullingScene s(registered);
        auto& door = s.place("Door", 500).addComponent<FakeDoor>();
        auto& button = s.place("Button", 500).addComponent<FakeTesthand>();
        // At 300 the room is far past the 40 at which rooms go off, so the running event below it
        // is the one thing that can keep it active.
        auto& eventRoom = s.addRoom("room3", 300);
        auto& event = s.world.createObject("Event", &eventRoom.transform()).addComponent<FakeRoomEvent>();
        event.running = true;
        s.begin();
        s.culling->Check();
        // The expectations run in opposite directions: with the kinds registered the far door and
        // button go off and the room is held; without them the two devices are not recognised and
        // stay on, while the room goes off.
        EXPECT_EQ(door.enabled(), !registered);
        EXPECT_EQ(button.enabled(), !registered);
        // Without its kind, a running event no longer holds its room.
        EXPECT_EQ(eventRoom.activeSelf(), registered);
    }
}

TEST(CullingKinds, TheFirstRegisteredKindThatMatchesWins) {
    CullingScene s(false);
    auto& kinds = s.world.findOrProvide<world::CullingKinds>();
    // Both rules match the same door, and the order of the two add() calls decides between them.
    // The door pass stays switched on, so a door sorted as a door would go off at 500.
    kinds.add("as levers", world::culledAs<devices::DoorScriptService>(world::CullingKind::Lever));
    kinds.add("as doors", world::culledAs<devices::DoorScriptService>(world::CullingKind::Door));
    auto& door = s.place("Door", 500).addComponent<FakeDoor>();
    s.culling->Levers = false;
    s.begin();
    s.culling->Check();
    EXPECT_TRUE(door.enabled()) << "sorted with the levers, whose pass is off";
}

TEST(CullingFlags, AThingSwitchedOffElsewhereComesBackWhenNear) {
    CullingScene s;
    s.begin();
    auto& mesh = s.place("Wall", 59, "room2").addComponent<engine::MeshRenderer>();
    // Switched off by hand, not by a pass. At 59 it lies within the 60 for meshes, and the pass
    // switches it on without regard to who switched it off, so other code cannot keep a near mesh
    // off this way.
    mesh.setEnabled(false);
    s.culling->Check();
    EXPECT_TRUE(mesh.enabled());
}

TEST(CullingAnimators, AFarAnimatorStandsStillAndGoesOnFromThereWhenNearAgain) {
    CullingScene s;
    engine::GameObject& model = s.place("Model", 10);
    engine::GameObject& arm = model.createChild("Arm");
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Raise";
    clip->length = 2;
    // The arm rises 20 units in 2 seconds, 10 per second, so its height tells how long the
    // animator has run. The track's path "Arm" is the name of the child created above and has to
    // match it.
    clip->tracks.push_back({"Arm", {{0, {0, 0, 0}}, {2, {0, 20, 0}}}, {}, {}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Arm";
    controller->states.push_back({"Raise", clip});
    auto& animator = model.addComponent<engine::Animator>();
    animator.setController(controller);
    s.begin();
    // Together with the frame in begin() this makes 25 frames of 0.02 s, or 0.5 s: the arm stands
    // at 5 and the clip at a quarter of its length.
    s.world.runFrames(24);
    ASSERT_NEAR(arm.transform().localPosition().y, 5, 1e-3f);

    model.transform().setPosition({200, 0, 0});
    s.culling->Check();
    EXPECT_FALSE(animator.enabled());
    // Six seconds, three times the clip's length. An animator that kept its clock running while
    // disabled would show another normalized time than 0.25.
    s.world.runFrames(300);
    EXPECT_NEAR(arm.transform().localPosition().y, 5, 1e-3f) << "a far animator stands still";
    EXPECT_NEAR(animator.normalizedTime(), 0.25f, 1e-4f);

    model.transform().setPosition({10, 0, 0});
    s.culling->Check();
    EXPECT_TRUE(animator.enabled());
    // Another 25 frames add 0.5 s to the 0.5 s from before the break, which gives 10. Starting
    // again from zero would give 5.
    s.world.runFrames(25);
    EXPECT_NEAR(arm.transform().localPosition().y, 10, 1e-3f) << "near again, it goes on from where it stood";
}

// ---------------------------------------------------------------- the timer

TEST(CullingTimer, FirstPassAfterOneSecondThenEverySix) {
    CullingScene s;
    auto& mesh = s.place("Wall", 100, "room2").addComponent<engine::MeshRenderer>();
    std::vector<double> passes;
    s.begin();
    const double started = s.world.time().time;
    // The mesh is switched on before each frame, so each pass shows up as the frame in which it
    // went off. 1000 frames of 0.02 s make 20 s: room for passes at 1, 7, 13 and 19, with the next
    // one due at 25. The tolerance of 0.03 is a little more than one frame.
    for (int frame = 0; frame < 1000; ++frame) {
        mesh.setEnabled(true);
        s.world.runFrames(1);
        if (!mesh.enabled()) passes.push_back(s.world.time().time - started);
    }
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_NEAR(passes[0], 1, 0.03);
    EXPECT_NEAR(passes[1], 7, 0.03);
    EXPECT_NEAR(passes[2], 13, 0.03);
    EXPECT_NEAR(passes[3], 19, 0.03);
}

TEST(CullingTimer, OnAnObjectOtherThanThePlayerItRemovesItself) {
    CullingScene s;
    auto& other = s.world.createObject("Camera");
    auto& stray = other.addComponent<world::Enable_Disable>();
    stray.MeshRenderer = true;
    // The handle turns empty once the component is gone, which a plain reference could not show;
    // stray must not be used after the run below.
    engine::Handle<world::Enable_Disable> handle = &stray;
    auto& mesh = s.place("Wall", 500, "room2").addComponent<engine::MeshRenderer>();
    // With the player's own mesh pass off, the stray component is the one left that could switch
    // the mesh. Ten seconds would be enough for its passes at 1 s and 7 s.
    s.culling->MeshRenderer = false;
    s.world.runFor(10);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(mesh.enabled());
}

TEST(CullingTimer, ACheckBeforeStartUpRunsTheScenePassesWithEmptyLists) {
    CullingScene s;
    auto& room = s.addRoom("room2", 500);
    auto& mesh = s.place("Wall", 500, "room2").addComponent<engine::MeshRenderer>();
    // No begin() before this call. The mesh goes off because its pass searches the scene, while
    // the equally distant room stays on because the list of rooms is filled at start-up and is
    // still empty.
    s.culling->Check();
    EXPECT_FALSE(mesh.enabled());
    EXPECT_TRUE(room.activeSelf());
}

// ---------------------------------------------------------------- rooms and generated doors

TEST(CullingRooms, RoomsAndGeneratedDoorsSwitchAsWholeObjects) {
    CullingScene s;
    auto& nearRoom = s.addRoom("room2", 39.99f);
    auto& farRoom = s.addRoom("room2", 40);
    auto& inactive = s.addRoom("room3", 500);
    // Off while begin() gathers the rooms and on again before the pass. At 500 a listed room would
    // go off, so staying active shows that it is not in the list.
    inactive.setActive(false);
    auto& nearDoor = s.place("Door1", 29.99f).addComponent<FakeDoor>();
    auto& farDoor = s.place("Door1", 30).addComponent<FakeDoor>();
    // At 35 this door lies between the two limits: past the 30 for generated doors, so being in
    // the list would switch its object off, but within the 40 for door components, so its script
    // stays on.
    auto& otherDoor = s.place("BigDoor", 35).addComponent<FakeDoor>();
    nearDoor.DoorGeneration = farDoor.DoorGeneration = true;
    s.begin();
    inactive.setActive(true);
    s.culling->Check();
    EXPECT_TRUE(nearRoom.activeSelf());
    EXPECT_FALSE(farRoom.activeSelf());
    EXPECT_TRUE(inactive.activeSelf()) << "a room inactive at start-up is never gathered";
    EXPECT_TRUE(nearDoor.gameObject().activeSelf());
    EXPECT_FALSE(farDoor.gameObject().activeSelf());
    EXPECT_TRUE(otherDoor.gameObject().activeSelf()) << "only generated doors are in the list";
    EXPECT_TRUE(otherDoor.enabled());

    // The far room is now at distance 0 and the far door at 10. Both objects are inactive at this
    // point, so the pass has to reach them through its lists to bring them back.
    s.player.object->transform().setPosition({40, 0, 0});
    s.culling->Check();
    EXPECT_TRUE(farRoom.activeSelf());
    EXPECT_TRUE(farDoor.gameObject().activeSelf());
}

TEST(CullingRooms, ARoomWithoutIdentityIsLeftAlone) {
    CullingScene s;
    auto& room = s.place("room2", 500);
    room.addComponent<testkit::FakeRoomRecord>();
    // The control: the same name and distance, but with an identity. It goes off, which shows that
    // the pass ran and that the missing identity is what spared the other room.
    auto& identified = s.addRoom("room2", 500);
    s.begin();
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
    EXPECT_FALSE(identified.activeSelf());
}

TEST(CullingRooms, TheIdentityIsFoundBelowTheRoomObjectEvenWhileItIsOff) {
    CullingScene s;
    auto& room = s.place("room2", 500);
    room.addComponent<testkit::FakeRoomRecord>();
    auto& mesh = s.world.createObject("Mesh", &room.transform());
    auto& identity = s.world.createObject("Identity", &mesh.transform());
    identity.addComponent<FakeLevelObject>();
    identity.setTag("room049");
    s.hub->roomName = "room049";
    s.begin();
    // Switched off after start-up, so the pass has to find the identity two levels down in an
    // inactive tree. At 500 the distance rule would leave the room off; it comes back because the
    // tag found there equals the current room.
    room.setActive(false);
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
}

// The room object carries its own identity here. A null tag leaves the tag unset, so such a row
// has to be recognised by its name.
struct KeptRoomCase {
    const char* what;
    const char* identityName;
    const char* identityTag;
    const char* currentRoom;
};

class CullingKeptRoom : public ::testing::TestWithParam<KeptRoomCase> {};

TEST_P(CullingKeptRoom, StaysActiveAtAnyDistanceWhileThePlayerIsInIt) {
    const KeptRoomCase& c = GetParam();
    CullingScene s;
    auto& room = s.place(c.identityName, 5000);
    room.addComponent<testkit::FakeRoomRecord>();
    room.addComponent<FakeLevelObject>();
    if (c.identityTag) room.setTag(c.identityTag);
    // The current room is read from the hub on each pass, so changing this string between two
    // checks is enough to move the player from one room to another; the distance stays at 5000.
    s.hub->roomName = c.currentRoom;
    s.begin();
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
    s.hub->roomName = "room2";
    s.culling->Check();
    EXPECT_FALSE(room.activeSelf()) << "another current room: the 40 rule again";
}

// The tag marks room049 and the name marks the other three. The dark chamber is the odd row: it is
// kept while the current room is "start", so the two strings need not be equal.
INSTANTIATE_TEST_SUITE_P(Table, CullingKeptRoom,
                         ::testing::Values(KeptRoomCase{"Room049", "room049", "room049", "room049"},
                                           KeptRoomCase{"DarkChamber", "173new2dark", nullptr, "start"},
                                           KeptRoomCase{"Storage", "room3storage", nullptr, "room3storage"},
                                           KeptRoomCase{"Tunnel", "room2tunnel2", nullptr, "room2tunnel2"}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(CullingRooms, ANameAloneDoesNotKeepRoom049NorATagAloneTheOthers) {
    CullingScene s;
    auto& byName = s.addRoom("room049", 500);
    auto& byTag = s.addRoom("Storage", 500, "room3storage");
    s.hub->roomName = "room049";
    s.begin();
    s.culling->Check();
    EXPECT_FALSE(byName.activeSelf());
    s.hub->roomName = "room3storage";
    // The first pass has already switched the second room off. This one would bring it back if its
    // tag were enough, since a kept room is switched on at any distance.
    s.culling->Check();
    EXPECT_FALSE(byTag.activeSelf());
}

TEST(CullingRooms, NeverTheRoomThePlayerStandsInNorOneWhoseEventRuns) {
    CullingScene s;
    auto& standing = s.addRoom("room2", 300);
    auto& entry = s.world.createObject("Mesh", &standing.transform()).addComponent<world::AmbienceRoom>();
    auto& eventRoom = s.addRoom("room3", 300);
    auto& event = s.world.createObject("Event", &eventRoom.transform()).addComponent<FakeRoomEvent>();
    auto& plain = s.addRoom("room2", 300);
    s.begin();
    // The trigger is called directly, because the player stays at the origin, 300 away from the
    // room. It has to follow begin(), and the player's collider has to be passed, as that is what
    // the room entry is told about.
    entry.onTriggerEnter(*s.playerBody);
    event.running = true;
    s.culling->Check();
    EXPECT_TRUE(standing.activeSelf());
    EXPECT_TRUE(eventRoom.activeSelf());
    EXPECT_FALSE(plain.activeSelf());

    // Leaving the trigger and ending the event removes both reasons to keep the rooms, and the
    // distance of 300 counts again in the next pass.
    entry.onTriggerExit(*s.playerBody);
    event.running = false;
    s.culling->Check();
    EXPECT_FALSE(standing.activeSelf());
    EXPECT_FALSE(eventRoom.activeSelf());
}

TEST(CullingRooms, DestroyedEntriesAreSkipped) {
    CullingScene s;
    auto& gone = s.addRoom("room2", 500);
    auto& kept = s.addRoom("room2", 500);
    auto& goneDoor = s.place("Door1", 500).addComponent<FakeDoor>();
    auto& keptDoor = s.place("Door1", 500).addComponent<FakeDoor>();
    goneDoor.DoorGeneration = keptDoor.DoorGeneration = true;
    s.begin();
    s.world.destroy(gone);
    s.world.destroy(goneDoor.gameObject());
    // Lets the destruction complete before the pass. The pass then has to drop the dead entries
    // and still reach the living ones behind them, which leaves one entry in each list.
    s.world.runFrames(1);
    s.culling->Check();
    EXPECT_FALSE(kept.activeSelf());
    EXPECT_FALSE(keptDoor.gameObject().activeSelf());
    EXPECT_EQ(s.culling->RoomObjects.size(), 1u);
    EXPECT_EQ(s.culling->DoorObjects.size(), 1u);
    s.world.destroy(kept);
    s.world.destroy(keptDoor.gameObject());
    s.world.runFor(13);  // the timed passes meet them gone
    EXPECT_TRUE(s.culling->RoomObjects.empty());
    EXPECT_TRUE(s.culling->DoorObjects.empty());
}

TEST(CullingRooms, WhatLiesInARoomThatComesBackIsSwitchedInTheSamePass) {
    CullingScene s;
    auto& room = s.addRoom("room2", 45);
    auto& lamp = s.world.createObject("Lamp", &room.transform()).addComponent<engine::SpriteRenderer>();
    s.begin();
    s.culling->Check();
    ASSERT_FALSE(room.activeSelf());
    lamp.setEnabled(false);
    // Now 35 from the room, within the 40 for rooms and for sprites alike. The sprite pass visits
    // active objects only, so the lamp can come on in this pass only if the room is active again
    // before the sprites are handled.
    s.player.object->transform().setPosition({10, 0, 0});
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
    EXPECT_TRUE(lamp.enabled());
}

TEST(CullingRooms, AFloorSwitchedOffByAFarJumpIsThereAgainWhenThePlayerJumpsBack) {
    CullingScene s;
    auto& room = s.addRoom("room2", 0);
    auto& floor = s.world.createObject("Floor", &room.transform()).addComponent<engine::MeshCollider>();
    s.begin();
    s.culling->Check();
    ASSERT_TRUE(floor.enabled());
    s.player.object->transform().setPosition({500, 0, 0});  // an elevator or the forest door
    s.culling->Check();
    ASSERT_FALSE(room.activeSelf());
    s.player.object->transform().setPosition({1, 0, 0});  // and back
    // One pass has to restore both room and floor. If the floor had to wait for the next timed
    // pass, up to six seconds later, the player would stand on a collider that is off.
    s.culling->Check();
    EXPECT_TRUE(room.activeSelf());
    EXPECT_TRUE(floor.enabled()) << "standing on it at once";
}

// Starts its room's sound the moment the room comes back, as a fan's hum does.
struct SoundsWhenBack : engine::Component {
    // Not owned. The test sets it after addComponent(), so onEnable() can run before there is a
    // source, which is why it checks for null.
    engine::AudioSource* source = nullptr;
    void onEnable() override {
        if (source) source->play();
    }
};

TEST(CullingRooms, ASoundStartedAsItsRoomComesBackAfterAFarJumpFindsItsSourceOn) {
    CullingScene s;
    // As the generator places them: the room in its cell, both in the room list.
    auto& cell = s.addRoom("cell", 0);
    // Both objects carry a room record and an identity, so the pass switches an outer and an inner
    // room separately. The sound hangs on the inner one, which becomes active in the hierarchy
    // once both are on.
    auto& room = s.world.createObject("room2", &cell.transform());
    room.addComponent<testkit::FakeRoomRecord>();
    room.addComponent<FakeLevelObject>();
    auto& source = s.world.createObject("Fan", &room.transform()).addComponent<engine::AudioSource>();
    source.setClip(testkit::clip("Fan", 10));
    source.setLoop(true);
    room.addComponent<SoundsWhenBack>().source = &source;
    s.begin();
    s.player.object->transform().setPosition({500, 0, 0});
    s.culling->Check();
    ASSERT_FALSE(cell.activeSelf() || room.activeSelf());
    ASSERT_FALSE(source.enabled()) << "the jump took the source out of hearing first";
    s.player.object->transform().setPosition({1, 0, 0});
    // onEnable() calls play() in the middle of this pass, so the source has to be enabled by the
    // time the rooms become active; switching it on afterwards would come too late for the sound.
    s.culling->Check();
    EXPECT_TRUE(room.activeInHierarchy());
    EXPECT_TRUE(source.isPlaying());
}

// ---------------------------------------------------------------- lens flares

TEST(CullingFlares, SwitchedWithTheirFlickerOnlyWhileTheOptionIsOn) {
    // Near flares start off and far ones on, the reverse of what culling would give. With the
    // option on, all of them change; with it off, or with no settings object, each keeps the state
    // it had.
    for (int option : {-1, 0, 1}) {  // -1: no settings screen in the scene
        CullingScene s;
        if (option >= 0) s.world.createObject("Settings").addComponent<FakeSettings>().enableLightFlares = option == 1;
        auto& nearLamp = s.place("Lamp", 39.99f, "room2");
        auto& nearFlare = nearLamp.addComponent<engine::LensFlare>();
        auto& nearFlicker = nearLamp.addComponent<world::LightFlares>();
        auto& farLamp = s.place("Lamp", 40, "room2");
        auto& farFlare = farLamp.addComponent<engine::LensFlare>();
        auto& farFlicker = farLamp.addComponent<world::LightFlares>();
        auto& bare = s.place("Lamp", 400, "room2").addComponent<engine::LensFlare>();
        s.begin();
        nearFlare.setEnabled(false);
        nearFlicker.setEnabled(false);
        s.culling->Check();
        const bool on = option == 1;
        EXPECT_EQ(nearFlare.enabled(), on);
        EXPECT_EQ(nearFlicker.enabled(), on);
        EXPECT_EQ(farFlare.enabled(), !on);
        EXPECT_EQ(farFlicker.enabled(), !on);
        EXPECT_EQ(bare.enabled(), !on) << "a flare without flicker is switched alone";
    }
}

TEST(CullingFlares, AFlareInARoomSwitchedOffInThisPassIsNotVisited) {
    CullingScene s;
    s.world.createObject("Settings").addComponent<FakeSettings>().enableLightFlares = true;
    auto& room = s.addRoom("room2", 45);
    auto& lamp = s.world.createObject("Lamp", &room.transform());
    lamp.transform().setLocalPosition({-10, 0, 0});  // within 40 of the player, in a room that is not
    auto& flare = lamp.addComponent<engine::LensFlare>();
    s.begin();
    // The lamp's world position is 45 - 10 = 35, close enough to be switched on. It stays off
    // because the room, at 45, is switched off earlier in the same pass and the flares in it are
    // then skipped.
    flare.setEnabled(false);
    s.culling->Check();
    EXPECT_FALSE(room.activeSelf());
    EXPECT_FALSE(flare.enabled());
}

}  // namespace
