/*
 * Runs small worlds step by step and checks which trigger events each side of an overlap records,
 * in what order and at which physics step. The fixture builds listening volumes and listening
 * kinematic bodies; a test moves, switches or destroys one, runs frames, and compares strings such
 * as "enter:crate@3", where the number is the step. One frame runs one physics step here, so the
 * counts given to runFrames fix the expected numbers. The transitions() lists leave out stays and
 * step numbers.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_scene.hpp"

using namespace engine;
using namespace physics_scene;

namespace {

using Strings = std::vector<std::string>;

// Walks its controller forward a little every physics step.
struct Walker : Component {
    Vec3 step{0, -0.05f, 0.1f};
    // Needs a CharacterController on the same object, since the pointer that is looked up is used
    // unchecked.
    void fixedUpdate() override { gameObject().getComponent<CharacterController>()->move(step); }
};

class Trigger : public ::testing::Test {
protected:
    BoxCollider& volume(std::string name, Vec3 center, Vec3 size = {4, 3, 2}) {
        BoxCollider& box = addBox(world, std::move(name), center, size, true);
        box.gameObject().addComponent<Listener>();
        return box;
    }
    // A kinematic body that triggers notice when it is moved by setting its position.
    GameObject& body(std::string name, Vec3 position) {
        GameObject& o = world.createObject(std::move(name));
        o.transform().setPosition(position);
        o.addComponent<Rigidbody>().setIsKinematic(true);
        o.addComponent<SphereCollider>().setRadius(0.5f);
        o.addComponent<Listener>();
        return o;
    }
    // The object must carry a Listener, because the result is dereferenced unchecked. The
    // reference is dead once that object is destroyed.
    static Listener& ears(Collider& c) { return *c.gameObject().getComponent<Listener>(); }
    static Listener& ears(GameObject& o) { return *o.getComponent<Listener>(); }

    // Google Test builds a new fixture for each test, so step numbers start again from 1 in an
    // empty world.
    World world;
};

TEST_F(Trigger, PlayerWalkedThroughAVolumeEntersStaysAndLeaves) {
    addFloor(world, {-10, 0, -10}, {10, 0, 20});
    BoxCollider& zone = volume("zone", {0, 1.5f, 5});
    // After step n the player stands at z = 0.05 + 0.1n. The zone spans z 4 to 6, so with the
    // capsule's radius the limits are 3.6 and 6.4. The extra 0.05 keeps steps off those limits:
    // step 35 reaches 3.55 and step 36 reaches 3.65, step 63 reaches 6.35 and step 64 reaches
    // 6.45.
    CharacterController& player = addPlayer(world, {0, 0, 0.05f});
    player.gameObject().addComponent<Listener>();
    player.gameObject().addComponent<Walker>();
    world.runFrames(100);

    // The capsule (radius 0.4) first overlaps at z = 3.65 (step 36) and is clear at z = 6.45 (step 64).
    const Strings expected{"enter:Player@36", "exit:Player@64"};
    Strings transitions;
    // Stays are filtered by hand because transitions() would also drop the step numbers compared
    // here.
    for (auto& h : ears(zone).heard)
        if (h.rfind("stay", 0) != 0) transitions.push_back(h);
    EXPECT_EQ(transitions, expected);
    // Stays fill the steps strictly between entering and leaving: 37 to 63 makes 27.
    EXPECT_EQ(ears(zone).only("stay").size(), 27u);
    EXPECT_EQ(ears(zone).heard[1], "stay:Player@37");
    EXPECT_EQ(ears(player).transitions(), (Strings{"enter:zone", "exit:zone"}));
    EXPECT_EQ(ears(player).only("stay").size(), 27u);
}

TEST_F(Trigger, TeleportsIntoAndOutOfVolumesCount) {
    BoxCollider& a = volume("A", {0, 0, 0});
    BoxCollider& b = volume("B", {10, 0, 0});
    GameObject& crate = body("crate", {0, 0, -20});
    world.runFrames(2);
    EXPECT_TRUE(ears(a).heard.empty());

    crate.transform().setPosition({0, 0, 0});
    world.runFrames(2);
    // A spans x -2 to 2 and B spans x 8 to 12, so this jump leaves one and lands in the other
    // within a single step. Step 5 therefore carries both the exit from A and the enter into B.
    crate.transform().setPosition({10, 0, 0});
    world.runFrames(1);
    crate.transform().setPosition({0, 0, -20});
    world.runFrames(1);

    EXPECT_EQ(ears(a).heard, (Strings{"enter:crate@3", "stay:crate@4", "exit:crate@5"}));
    EXPECT_EQ(ears(b).heard, (Strings{"enter:crate@5", "exit:crate@6"}));
    // Leaving one volume is heard before arriving in the next.
    EXPECT_EQ(ears(crate).transitions(), (Strings{"enter:A", "exit:A", "enter:B", "exit:B"}));
}

TEST_F(Trigger, DeactivatedVolumeLetsItsOccupantOutAtOnce) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    GameObject& crate = body("crate", {0, 0, 0});
    world.runFrames(3);
    ears(zone).heard.clear();
    ears(crate).heard.clear();

    // The exit is delivered inside this call, before another frame runs, so it carries the number
    // of the last step, 3.
    zone.gameObject().setActive(false);
    EXPECT_EQ(ears(crate).heard, (Strings{"exit:zone@3"}));
    world.runFrames(2);
    // An inactive object hears nothing, not even its own volume's end.
    EXPECT_TRUE(ears(zone).heard.empty());
    EXPECT_EQ(ears(crate).heard.size(), 1u);

    zone.gameObject().setActive(true);
    world.runFrames(1);
    // The crate's list was not cleared after the exit, so it holds both events, while the zone
    // missed its exit and holds only the new enter.
    EXPECT_EQ(ears(crate).transitions(), (Strings{"exit:zone", "enter:zone"}));
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate"}));
}

TEST_F(Trigger, DisabledColliderEndsItsPairsForBothSides) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    GameObject& crate = body("crate", {0, 0, 0});
    world.runFrames(2);
    // Only the collider is switched off. The zone's object stays active, so its listener does hear
    // the exit, unlike after setActive(false).
    zone.setEnabled(false);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate", "exit:crate"}));
    EXPECT_EQ(ears(crate).transitions(), (Strings{"enter:zone", "exit:zone"}));
    world.runFrames(2);
    zone.setEnabled(true);
    world.runFrames(1);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate", "exit:crate", "enter:crate"}));
}

TEST_F(Trigger, DestroyedOccupantLeavesAtTheEndOfTheFrame) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    GameObject& crate = body("crate", {0, 0, 0});
    // Taken before the destruction, because the crate reference can't be used once the frame has
    // ended. The handle tests false when the listener is gone.
    Handle<Listener> crateEars(&ears(crate));
    world.runFrames(2);
    world.destroy(crate);
    // Still there until the frame ends, so the volume hears about it while it exists.
    EXPECT_EQ(ears(zone).only("exit").size(), 0u);
    world.runFrames(1);
    EXPECT_FALSE(crateEars);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate", "exit:crate"}));
    world.runFrames(3);
    // Ten characters cover "exit:crate" without its step number. That it is still the last entry
    // after three more frames shows that no event follows it.
    EXPECT_EQ(ears(zone).heard.back().substr(0, 10), "exit:crate");
}

TEST_F(Trigger, DestroyedVolumeTellsOnlyTheOccupant) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    GameObject& crate = body("crate", {0, 0, 0});
    world.runFrames(2);
    world.destroy(zone.gameObject());
    world.runFrames(2);
    EXPECT_EQ(ears(crate).transitions(), (Strings{"enter:zone", "exit:zone"}));
}

TEST_F(Trigger, SwitchingIsTriggerEndsAndStartsContacts) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    body("crate", {0, 0, 0});
    world.runFrames(2);
    zone.setIsTrigger(false);
    world.runFrames(2);
    zone.setIsTrigger(true);
    world.runFrames(1);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate", "exit:crate", "enter:crate"}));
    // Steps 1 and 2 give the enter and one stay, so the exit is entry 2. Its number is 3 because
    // the change takes effect in the next step, not inside setIsTrigger.
    EXPECT_EQ(ears(zone).heard[2], "exit:crate@3");
}

TEST_F(Trigger, NeedsABodyOnOneSide) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    BoxCollider& wall = addBox(world, "wall", {0, 0, 0}, {1, 1, 1});
    wall.gameObject().addComponent<Listener>();
    world.runFrames(3);
    EXPECT_TRUE(ears(zone).heard.empty());
    // A trigger carried by a body meets fixed colliders too.
    GameObject& carrier = body("carrier", {0, 0, 5});
    carrier.getComponent<SphereCollider>()->setIsTrigger(true);
    carrier.transform().setPosition({0, 0, 0});
    world.runFrames(1);
    EXPECT_EQ(ears(wall).transitions(), (Strings{"enter:carrier"}));
    // The carrier meets the zone as well, so two triggers also form a pair when one of them has a
    // body.
    EXPECT_EQ(ears(carrier).transitions(), (Strings{"enter:zone", "enter:wall"}));
}

TEST_F(Trigger, ReachesDisabledComponentsAndTheBodysObject) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    zone.gameObject().getComponent<Listener>()->setEnabled(false);
    GameObject& crate = world.createObject("crate");
    crate.transform().setPosition({0, 0, 0});
    crate.addComponent<Rigidbody>().setIsKinematic(true);
    crate.addComponent<Listener>();
    // The collider sits on a child and the Rigidbody on its parent. The zone is told of the
    // collider's object, while both the child and the parent hear about the zone.
    GameObject& handle = crate.createChild("handle");
    handle.addComponent<BoxCollider>();
    handle.addComponent<Listener>();
    world.runFrames(1);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:handle"}));
    EXPECT_EQ(ears(crate).transitions(), (Strings{"enter:zone"}));
    EXPECT_EQ(ears(handle).transitions(), (Strings{"enter:zone"}));
}

TEST_F(Trigger, IgnoredPairsStaySilent) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    GameObject& crate = body("crate", {0, 0, 0});
    physics(world).ignoreCollision(zone, *crate.getComponent<Collider>());
    world.runFrames(2);
    EXPECT_TRUE(ears(zone).heard.empty());
    // The two have overlapped all along, so lifting the ignore brings an enter in the next step
    // without any movement.
    physics(world).ignoreCollision(zone, *crate.getComponent<Collider>(), false);
    world.runFrames(1);
    EXPECT_EQ(ears(zone).transitions(), (Strings{"enter:crate"}));
}

// Turns off whatever walks in.
struct Trap : Component {
    void onTriggerEnter(Collider& other) override { other.gameObject().setActive(false); }
};

TEST_F(Trigger, OccupantSwitchedOffInsideItsEnterLeavesCleanly) {
    BoxCollider& zone = volume("zone", {0, 0, 0});
    zone.gameObject().addComponent<Trap>();
    GameObject& crate = body("crate", {0, 0, 0});
    world.runFrames(3);
    EXPECT_FALSE(crate.activeSelf());
    // Both events fall in step 1, since the trap's switch-off ends the pair as soon as it has
    // begun. The crate is inactive before its own enter could reach it, so it hears neither event.
    EXPECT_EQ(ears(zone).heard, (Strings{"enter:crate@1", "exit:crate@1"}));
    EXPECT_TRUE(ears(crate).heard.empty());
}

}  // namespace
