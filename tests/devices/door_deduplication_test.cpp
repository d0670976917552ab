// Generated doors that coincide keep one working door; a lone one becomes scenery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/testhand.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace devices {
namespace {

using fixture::doorTemplate;
using fixture::placeDoor;

// Two doors a given distance apart on the x axis, each with a chosen number. The door records and
// their objects are held by separate handles, because a check can remove the whole object or only
// the record; a handle turns false once its target is gone.
struct Pair {
    engine::World world;
    engine::TemplatePtr templ = doorTemplate();
    engine::Handle<DoorScript> a, b;
    engine::Handle<engine::GameObject> objectA, objectB;

    Pair(float distance, int numberA, int numberB) {
        // The numbers are set by hand so that the outcome of a check does not hang on the random
        // draw a door makes.
        a = &placeDoor(world, templ, {0, 0, 0}, numberA);
        b = &placeDoor(world, templ, {distance, 0, 0}, numberB);
        objectA = &a->gameObject();
        objectB = &b->gameObject();
    }
    // Both checks in the given order within one frame, then the frame's end.
    void check(bool aFirst) {
        (aFirst ? a : b)->RemoveDuplicateDoor();
        // The first check may already have taken the other door's record away, so the second runs
        // only if its handle still leads somewhere.
        if (DoorScript* second = (aFirst ? b : a).get()) second->RemoveDuplicateDoor();
        world.runFrames(1);
    }
};

TEST(DoorDeduplication, OfTwoCoincidingDoorsTheSmallerNumberGoesInEitherOrder) {
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "a first" : "b first");
        Pair p(0.5f, 10, 20);
        p.check(aFirst);
        // Door a has 10 and b has 20, so a goes whether it checks first or is checked by the
        // other.
        EXPECT_FALSE(p.objectA);
        ASSERT_TRUE(p.b);
        // The survivor must remain a working door: its button mesh stays visible and its sound
        // source is kept. A door turned to scenery would have lost both.
        EXPECT_TRUE(p.b->gameObject().transform().find("ButtonFront/Mesh1")->gameObject().activeSelf());
        EXPECT_TRUE(p.b->aud2);
    }
}

TEST(DoorDeduplication, EqualNumbersStillLeaveOneWorkingDoor) {
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "a first" : "b first");
        // With both numbers at 20 the comparison cannot choose a loser.
        Pair p(0, 20, 20);
        engine::LogCapture log;
        p.check(aFirst);
        // One line only, even though both doors are asked to check: the tie is reported once and
        // settled by then.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(engine::text::startsWith(log.lines()[0], "ERROR! My Random is "));
        EXPECT_TRUE(engine::text::endsWith(log.lines()[0], " Nearest Door Random is 20"));
        // Which of the two stays is left open; the test asks only that exactly one object and one
        // record remain.
        EXPECT_NE(bool(p.objectA), bool(p.objectB));
        EXPECT_NE(bool(p.a), bool(p.b));
    }
}

TEST(DoorDeduplication, DoorsCoincideWithinOneUnit) {
    struct Case {
        float distance;
        bool coincide;
    };
    // The limit itself still counts as coinciding: 1.0 does, 1.01 does not.
    for (Case c : {Case{0, true}, Case{1.0f, true}, Case{1.01f, false}, Case{5, false}}) {
        SCOPED_TRACE(c.distance);
        Pair p(c.distance, 10, 20);
        p.check(true);
        // Apart, both stay as scenery without their records.
        EXPECT_EQ(bool(p.objectA), !c.coincide);
        EXPECT_TRUE(p.objectB);
        // Too far apart, each door is a lone one and loses its record, so b keeps it only when the
        // two coincide. Its object stays in every case, since 20 is the larger number.
        EXPECT_EQ(bool(p.b), c.coincide);
    }
}

TEST(DoorDeduplication, ALoneDoorBecomesScenery) {
    engine::World world;
    auto templ = doorTemplate();
    DoorScript& door = placeDoor(world, templ, {3, 0, 4}, 5);
    door.UseDoor(true);
    // The leaf travels 1 unit in about 50 frames, so 25 frames leave it near 0.5.
    world.runFrames(25);  // half open
    // The object, the button and the sound source are fetched now, because the door record is gone
    // after the check and can no longer be asked for them.
    engine::GameObject& object = door.gameObject();
    auto* point = object.transform().find("Button point")->gameObject().getComponent<devices::testhand>();
    engine::Handle<engine::AudioSource> source = door.aud2;
    // A door of a room template nearby takes no part.
    engine::World& w = world;
    auto& fromTemplate = *w.instantiate(templ, {3, 0, 4.5f}, engine::Quat::identity()).getComponent<DoorScript>();
    // At half a unit away this door would count as coinciding and keep the other from being alone.
    // Clearing the flag takes it out of the comparison.
    fromTemplate.DoorGeneration = false;

    door.RemoveDuplicateDoor();
    world.runFrames(1);
    EXPECT_EQ(object.getComponent<DoorScript>(), nullptr);
    EXPECT_FALSE(source);
    // The button outlives the door record, so its pointer to the door has to be cleared.
    EXPECT_EQ(point->door, nullptr);
    EXPECT_FALSE(object.transform().find("ButtonFront/Mesh1")->gameObject().activeSelf());
    // Only the mesh of the button is hidden; the frame around it is still drawn.
    EXPECT_TRUE(object.transform().find("ButtonFront/Frame")->gameObject().getComponent<engine::MeshRenderer>()->enabled());
    // Meshes outside the button parts are left as they are; the object stays where it stood.
    engine::Transform& leaf = *object.transform().find("Leaf");
    EXPECT_TRUE(leaf.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(object.transform().position().z, 4);
    // Its animation goes too, and the leaf keeps the pose it had.
    EXPECT_EQ(object.getComponent<engine::Animator>(), nullptr);
    const float halfOpen = leaf.localPosition().x;
    EXPECT_NEAR(halfOpen, 0.5f, 0.05f);
    // Fifty frames would be more than enough to finish the opening if anything still drove the
    // leaf.
    world.runFrames(50);
    EXPECT_EQ(leaf.localPosition().x, halfOpen);
}

TEST(DoorDeduplication, TheCheckRunsASecondAfterItIsAskedFor) {
    Pair p(0.2f, 30, 40);
    p.a->CDG();
    p.b->CDG();
    // CDG only schedules the check: at 0.9 s both doors stand, and by 1.1 s door a with the
    // smaller 30 has gone.
    p.world.runFor(0.9);
    EXPECT_TRUE(p.objectA);
    p.world.runFor(0.2);
    EXPECT_FALSE(p.objectA);
    EXPECT_TRUE(p.b);
}

TEST(DoorDeduplication, ADoorRemovedBeforeItsCheckRunsNoCheck) {
    Pair p(0.2f, 30, 40);
    p.a->CDG();
    p.b->CDG();
    // Destroying b also has to drop the check it had waiting.
    p.world.destroy(*p.objectB);
    p.world.runFor(1.1);
    // b is gone before the checks, so a is alone and becomes scenery.
    EXPECT_FALSE(p.objectB);
    ASSERT_TRUE(p.objectA);
    // Had b still been there, a would have vanished as the smaller number. Alone, it keeps its
    // object and loses only the record.
    EXPECT_FALSE(p.a);
}

TEST(DoorScript, ForcedUseTogglesBothLeaves) {
    engine::World world;
    auto templ = doorTemplate();
    DoorScript& first = placeDoor(world, templ, {}, 1);
    DoorScript& second = placeDoor(world, templ, {1, 0, 0}, 2);
    // The link is set in one direction only; using the first leaf is what moves the second.
    first.SecondDoor = &second;
    first.UseDoor(true);
    EXPECT_TRUE(first.opened);
    EXPECT_TRUE(second.opened);
    EXPECT_FALSE(first.played);  // the first leaf's sound stands for both
    EXPECT_TRUE(second.played);
    for (const DoorScript* leaf : {&first, &second}) {
        EXPECT_FALSE(leaf->en);
        // A forced use locks each leaf for 7, where opening by a creature below sets only 3.
        EXPECT_FLOAT_EQ(leaf->timer, 7);
        EXPECT_FLOAT_EQ(leaf->ttttimet, 1.35f);
    }
    // Both leaves are still locked from the first use, and the forced call turns them all the
    // same.
    first.UseDoor(true);
    EXPECT_FALSE(first.opened);
    EXPECT_FALSE(second.opened);
}

TEST(DoorScript, ACreatureOpensTheDoorForThreeSecondsAndItsSecondLeafWithIt) {
    engine::World world;
    auto templ = doorTemplate();
    DoorScript& first = placeDoor(world, templ, {}, 1);
    DoorScript& second = placeDoor(world, templ, {1, 0, 0}, 2);
    first.SecondDoor = &second;
    // The second round calls Open049 on a door that is already open: it must not toggle shut, and
    // every value must come out the same.
    for (int time = 0; time < 2; ++time) {
        first.Open049();
        EXPECT_TRUE(first.opened);  // opening an open door keeps it open
        EXPECT_TRUE(second.opened);
        EXPECT_TRUE(first.zev049);
        EXPECT_FALSE(first.played);
        EXPECT_TRUE(second.played);
        for (const DoorScript* leaf : {&first, &second}) {
            EXPECT_FALSE(leaf->en);
            EXPECT_FLOAT_EQ(leaf->timer, 3);
            EXPECT_FLOAT_EQ(leaf->ttttimet, 1.35f);
        }
    }
    // The mark stays on the leaf the creature used and is not passed on to its partner.
    EXPECT_FALSE(second.zev049);
}

TEST(DoorScript, AsksItsAnimationEveryFrameForTheStateItsRecordSays) {
    engine::World world;
    DoorScript& door = placeDoor(world, doorTemplate(), {}, 1);
    engine::Transform& leaf = *door.transform().find("Leaf");
    ASSERT_TRUE(door.anim);
    world.runFrames(5);
    EXPECT_EQ(door.anim->currentState(), "Door1Close");
    EXPECT_EQ(leaf.localPosition().x, 0) << "a door made shut stands shut";
    door.UseDoor(true);
    world.runFrames(25);
    EXPECT_EQ(door.anim->currentState(), "Door1Open");
    // If each request restarted the state, the leaf would hang near 0 instead of reaching the
    // middle after 25 frames.
    EXPECT_NEAR(leaf.localPosition().x, 0.5f, 1e-3f) << "asked again every frame, the opening is not started over";
    world.runFrames(50);
    EXPECT_EQ(leaf.localPosition().x, 1);
    door.UseDoor(true);
    // Sixty frames cover the whole way back, which takes about 50.
    world.runFrames(60);
    EXPECT_EQ(door.anim->currentState(), "Door1Close");
    EXPECT_EQ(leaf.localPosition().x, 0);
}

TEST(DoorScript, DrawsItsNumberWhenMade) {
    engine::World world;
    world.random().seed(99);
    // A second generator with the same seed foretells the draw. This holds only while the door's
    // number is the first thing drawn from the world's generator, so another draw before it would
    // break the test.
    engine::Random replica(99);
    auto& door = *world.instantiate(doorTemplate(), {}, engine::Quat::identity()).getComponent<DoorScript>();
    EXPECT_EQ(door.RandomForDoorGeneration, replica.range(1, 999999999));
}

}  // namespace
}  // namespace devices
