/*
 * Exercises small trigger and timer components: switching a list of components or one object,
 * showing an event for good or by chance, granting achievements, hiding a teleport point's tag for
 * a while, and flickering a flare. Trigger tests mostly call the handlers directly and send in the
 * creature as well as the player, to show that only the player counts. Components that remove
 * themselves are checked after a further frame. Timer tests measure from the moment of the start
 * call, because setup has already used up a frame.
 */
#include <gtest/gtest.h>

#include "culling_scene.hpp"
#include "world/triggers/events.hpp"
#include "world/triggers/time_disabler.hpp"
#include "world/triggers/trigger_components.hpp"

using namespace worldtest;

namespace {

// A trigger volume's owner and two bodies that walk into it: the player and a creature.
struct TriggerScene : CullingScene {
    TriggerScene() {
        auto& creature = world.createObject("173");
        creature.setTag("zev173");
        creatureBody = &creature.addComponent<engine::BoxCollider>();
    }
    engine::BoxCollider* creatureBody = nullptr;
};

TEST(TriggerComponents, ThePlayerSwitchesTheListOnAndOffOthersDoNothing) {
    TriggerScene s;
    auto& volume = s.world.createObject("Volume");
    auto& trigger = volume.addComponent<world::TriggerComponents>();
    auto& a = s.world.createObject("A").addComponent<FakeLever>();
    auto& b = s.world.createObject("B").addComponent<FakeLeverRay>();
    a.setEnabled(false);
    b.setEnabled(false);
    // The null entry sits in the middle on purpose: b behind it must still be switched, so an
    // empty slot may neither crash nor end the loop.
    trigger.components = {&a, nullptr, &b};
    s.world.runFrames(1);

    trigger.onTriggerEnter(*s.creatureBody);
    EXPECT_FALSE(a.enabled());
    trigger.onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(a.enabled());
    EXPECT_TRUE(b.enabled());
    trigger.onTriggerExit(*s.creatureBody);
    EXPECT_TRUE(a.enabled());
    a.setEnabled(true);
    trigger.onTriggerExit(*s.playerBody);
    EXPECT_FALSE(a.enabled()) << "each exit switches off, whoever switched it on";
    EXPECT_FALSE(b.enabled());
}

TEST(TriggerGameObjects, ShowsTheObjectWhileThePlayerIsInside) {
    TriggerScene s;
    auto& trigger = s.world.createObject("Volume").addComponent<world::TriggerGameObjects>();
    auto& shown = s.world.createObject("Event");
    shown.setActive(false);
    trigger.gObject = &shown;
    s.world.runFrames(1);
    trigger.onTriggerEnter(*s.creatureBody);
    EXPECT_FALSE(shown.activeSelf());
    trigger.onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(shown.activeSelf());
    trigger.onTriggerExit(*s.creatureBody);
    EXPECT_TRUE(shown.activeSelf());
    trigger.onTriggerExit(*s.playerBody);
    EXPECT_FALSE(shown.activeSelf());
    // There is no expectation after this; the test passes if the entry returns normally with no
    // object set.
    trigger.gObject = nullptr;
    trigger.onTriggerEnter(*s.playerBody);  // nothing to show
}

TEST(EventsTrigger, TypeOneAlwaysShowsTheEventOnTheFirstEntryThenIsGone) {
    TriggerScene s;
    auto& volume = s.world.createObject("Volume");
    // The type is left at its default here; the next tests set it explicitly.
    auto& events = volume.addComponent<world::Events>();
    // The trigger removes only its own component and the volume stays, so the Handle follows the
    // component and not the object.
    engine::Handle<world::Events> handle = &events;
    auto& event = s.world.createObject("Event");
    event.setActive(false);
    events.Event = &event;
    s.world.runFrames(1);
    events.onTriggerEnter(*s.creatureBody);
    // This frame gives a wrongly requested removal the chance to happen before the trigger is
    // checked.
    s.world.runFrames(1);
    ASSERT_TRUE(handle) << "another object leaves it armed";
    EXPECT_FALSE(event.activeSelf());
    events.onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(event.activeSelf());
    // Hiding the event by hand makes a second showing visible. The component still exists at this
    // point, so it must remember by itself that it has fired.
    event.setActive(false);
    events.onTriggerEnter(*s.playerBody);  // before the removal takes effect
    EXPECT_FALSE(event.activeSelf());
    s.world.runFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(volume.activeSelf());
}

TEST(EventsTrigger, OtherTypesShowTheEventSixTimesInEleven) {
    // Covers a value below one, one above it and one that is not whole; each must lead to the
    // roll.
    for (float type : {0.0f, 2.0f, 1.5f}) {
        TriggerScene s;
        // A fixed seed makes the count repeatable from run to run.
        s.world.random().seed(2024);
        std::vector<world::Events*> triggers;
        std::vector<engine::GameObject*> shown;
        // The expected count is 5500 * 6 / 11 = 3000. The tolerance of 0.03 is 165 events, about
        // four and a half standard deviations.
        const int n = 5500;
        for (int i = 0; i < n; ++i) {
            auto& events = s.world.createObject("Volume").addComponent<world::Events>();
            events.type = type;
            auto& event = s.world.createObject("Event");
            event.setActive(false);
            events.Event = &event;
            triggers.push_back(&events);
            shown.push_back(&event);
        }
        s.world.runFrames(1);
        // StartEvent is called directly, so no collider is needed for the thousands of triggers.
        for (auto* t : triggers) t->StartEvent();
        int count = 0;
        for (auto* e : shown) count += e->activeSelf() ? 1 : 0;
        EXPECT_NEAR(count / static_cast<double>(n), 6.0 / 11.0, 0.03) << "type " << type;
        s.world.runFrames(1);
        // The triggers must go whether or not their roll showed the event, so an unlucky roll is
        // not repeated on the next entry.
        EXPECT_EQ(s.world.findObjectsOfType<world::Events>().size(), 0u) << "every trigger is gone after its roll";
    }
}

TEST(EventsTrigger, TheRollShowsTheEventOnDrawsZeroToFive) {
    // The draw is the game generator's next whole number from 0 to 10.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TriggerScene s;
        auto& events = s.world.createObject("Volume").addComponent<world::Events>();
        events.type = 0;
        auto& event = s.world.createObject("Event");
        event.setActive(false);
        events.Event = &event;
        s.world.runFrames(1);
        // Seeding comes after the frame and just before the roll, so numbers drawn during setup
        // cannot shift the sequence. The second generator with the same seed then predicts the
        // very draw that StartEvent makes.
        s.world.random().seed(seed);
        engine::Random same(seed);
        // The upper bound is exclusive, so eleven values are possible and 0 to 5 are six of them:
        // a draw of 5 shows the event and a draw of 6 does not.
        const int draw = same.range(0, 11);
        events.StartEvent();
        EXPECT_EQ(event.activeSelf(), draw <= 5) << "draw " << draw;
    }
}

TEST(AchievementTrigger, GrantsOnEveryEntryOfThePlayer) {
    TriggerScene s;
    auto& achievements = s.world.createObject("Achievements").addComponent<FakeAchievements>();
    auto& trigger = s.world.createObject("Volume").addComponent<world::AchievementTrigger>();
    trigger.Achievement = "tesla";
    s.world.runFrames(1);
    trigger.onTriggerEnter(*s.creatureBody);
    trigger.onTriggerEnter(*s.playerBody);
    // The second entry follows without an exit between, and still counts.
    trigger.onTriggerEnter(*s.playerBody);
    EXPECT_EQ(achievements.granted, (std::vector<std::string>{"tesla", "tesla"}));
}

TEST(Triggers, OnlyThePlayerEntersThroughThePhysics) {
    TriggerScene s;
    engine::physics(s.world);
    auto& volume = s.world.createObject("Volume");
    // The volume is 4 wide around x = 100 and spans 98 to 102; both bodies start well outside it.
    volume.transform().setPosition({100, 0, 0});
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({4, 4, 4});
    auto& trigger = volume.addComponent<world::TriggerGameObjects>();
    auto& shown = s.world.createObject("Event");
    shown.setActive(false);
    trigger.gObject = &shown;
    // The creature gets the same kind of body as the player, so a missing body cannot be why it is
    // ignored.
    s.creatureBody->gameObject().addComponent<engine::Rigidbody>().setIsKinematic(true);
    s.player.object->addComponent<engine::Rigidbody>().setIsKinematic(true);
    s.world.runFrames(2);

    s.creatureBody->transform().setPosition({100, 0, 0});
    s.world.runFrames(3);
    EXPECT_FALSE(shown.activeSelf());
    s.player.object->transform().setPosition({100, 0, 0});
    s.world.runFrames(3);
    EXPECT_TRUE(shown.activeSelf());
    // The creature is still inside the volume here, and its presence must not keep the object
    // shown.
    s.player.object->transform().setPosition({0, 0, 0});
    s.world.runFrames(3);
    EXPECT_FALSE(shown.activeSelf());
}

// ---------------------------------------------------------------- teleport points

TEST(TimeDisabler, TakesThePointOutOfTheSearchesForThirtySeconds) {
    Scene s;
    auto& point = s.world.createObject("Point");
    point.setTag("ZEV173Teleport");
    auto& disabler = point.addComponent<world::TimeDisabler>();
    s.world.runFrames(1);
    // All later times are offsets from this one.
    const double t0 = s.world.time().time;
    disabler.StartTimer();
    EXPECT_TRUE(s.world.findGameObjectsWithTag("ZEV173Teleport").empty());
    EXPECT_EQ(point.tag(), "Untagged");
    // A second start while the wait is running must be ignored. Restarting would move the end to
    // t0 + 50 and extending would move it to t0 + 60, but the tag has to be back by t0 + 30.1.
    s.runUntil(t0 + 20);
    disabler.StartTimer();  // neither restarted nor extended
    s.runUntil(t0 + 29.9);
    EXPECT_EQ(point.tag(), "Untagged");
    s.runUntil(t0 + 30.1);
    EXPECT_EQ(point.tag(), "ZEV173Teleport");
    EXPECT_FALSE(disabler.disabled);
    s.runUntil(t0 + 31);
    // Once the wait is over the point can be taken out again. This one starts at t0 + 31, so it
    // ends at t0 + 61, bracketed by the two checks that follow.
    disabler.StartTimer();
    s.runUntil(t0 + 60.9);
    EXPECT_EQ(point.tag(), "Untagged");
    s.runUntil(t0 + 61.1);
    EXPECT_EQ(point.tag(), "ZEV173Teleport");
}

TEST(TimeDisabler, APointDeactivatedDuringTheWaitGetsItsTagBack) {
    Scene s;
    auto& room = s.world.createObject("room2");
    // The point is a child of the room, so switching the room off also makes the point inactive in
    // the middle of its wait.
    auto& point = s.world.createObject("Point", &room.transform());
    point.setTag("ZEV173Teleport");
    auto& disabler = point.addComponent<world::TimeDisabler>();
    s.world.runFrames(1);
    disabler.StartTimer();
    s.world.runFor(10);
    room.setActive(false);  // the culling switches the room off
    // 10 s before and 25 s after the switch make 35 s, so the thirty seconds run out while the
    // point is inactive.
    s.world.runFor(25);
    // No frame runs between this call and the checks, so the tag and the flag must be restored by
    // the time it returns.
    room.setActive(true);
    EXPECT_EQ(point.tag(), "ZEV173Teleport");
    EXPECT_FALSE(disabler.disabled);
    disabler.StartTimer();
    EXPECT_EQ(point.tag(), "Untagged") << "and it can be taken out again";
}

// ---------------------------------------------------------------- flare flicker

TEST(LightFlares, FlickersBetweenSevenTenthsAndFullEveryFewFrames) {
    Scene s;
    auto& lamp = s.world.createObject("Lamp");
    auto& flare = lamp.addComponent<engine::LensFlare>();
    auto& flicker = lamp.addComponent<world::LightFlares>();
    s.world.runFrames(1);
    EXPECT_EQ(flicker.baseColor, engine::Color::white());
    EXPECT_GE(flicker.flickerTimer, 0.05f);
    EXPECT_LE(flicker.flickerTimer, 0.1f);
    std::vector<engine::Color> seen;
    std::vector<std::uint64_t> changedAt;
    engine::Color last = flare.color;
    // 500 frames of 0.02 s are 10 s. With at most six frames between changes there are at least 83
    // of them, so requiring more than 60 leaves some room.
    for (int frame = 0; frame < 500; ++frame) {
        s.world.runFrames(1);
        if (!(flare.color == last)) {
            seen.push_back(flare.color);
            changedAt.push_back(s.world.time().frameCount);
            last = flare.color;
        }
    }
    // An assertion that stops the test, since the loops below would pass on empty lists.
    ASSERT_GT(seen.size(), 60u);
    for (const auto& c : seen) {
        EXPECT_FLOAT_EQ(c.r, c.g);
        EXPECT_FLOAT_EQ(c.g, c.b);
        // The small slack allows for rounding in the float product.
        EXPECT_GE(c.r, 0.7f - 1e-6f);
        EXPECT_LE(c.r, 1.0f);
        EXPECT_FLOAT_EQ(c.a, 255.0f);
    }
    // At 0.02 s a frame, 0.05 s is 2.5 frames and 0.1 s is 5, and a change can land only on a
    // whole frame. The stored frame counts rise, so the unsigned difference cannot wrap.
    for (std::size_t i = 1; i < changedAt.size(); ++i) {
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 2u) << "0.05 s or more between changes at 0.02 s a frame";
        EXPECT_LE(changedAt[i] - changedAt[i - 1], 6u);
    }
    flicker.setEnabled(false);
    const engine::Color held = flare.color;
    // Two seconds hold many flicker intervals, so a flicker still running would have changed the
    // colour.
    s.world.runFor(2);
    EXPECT_EQ(flare.color, held) << "a disabled flicker keeps the last colour";
}

}  // namespace
