// The rolling noise creature: its choice every 5 s, the doors it toggles and
// the blast that ends an approach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creature_scene.hpp"
#include "devices/door_registry.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/devices/fake_devices.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV066;

// Stands the creature at the origin with the player the given distance off along x, and keeps hold
// of the blur and shake that a blast acts on. Two of the tests call AiTick by hand with no frame
// in between, so the distance set here still holds at each tick; the blast test runs frames
// instead.
struct Rolling : Scene {
    explicit Rolling(float playerAway) {
        bake();
        addPlayer({playerAway, 0, 0});
        blur = &player.object->createChild("Camera").addComponent<FakeMotionBlur>();
        shake = &player.object->addComponent<FakeShake>();
        creature = &add<ZEV066>(rollingTemplate(), {0, 0, 0});
        creature->player = player.object;
        world.runFrames(2);
        // Level with it, so that the distance is the case's to the last bit.
        player.object->transform().setPosition(creature->transform().position() + Vec3{playerAway, 0, 0});
    }
    FakeMotionBlur* blur = nullptr;
    FakeShake* shake = nullptr;
    ZEV066* creature = nullptr;
};

// Seven is exclusive. Of the forty draws, 20 to 25 start an approach and 0 to 19 start a wander,
// so 200 ticks bring about 30 approach draws and a near case is all but sure to see one.
TEST(RollingCreature, ItApproachesOnlyAPlayerWithinSevenAndOnlyInSixOfFortyDraws) {
    struct Case {
        float away;
        bool approaches;
    };
    for (const Case c : {Case{3, true}, Case{6.9f, true}, Case{7, false}, Case{12, false}}) {
        Rolling s(c.away);
        int approaches = 0, wanders = 0;
        for (int tick = 0; tick < 200; ++tick) {
            // A copy of the world's generator: drawing from it leaves the real one where it was,
            // so r is the number the coming AiTick draws first.
            engine::Random peek = s.world.random();
            const int r = peek.range(0, 40);
            s.creature->AiTick();
            if (s.creature->moveToPlayer) ++approaches;
            EXPECT_EQ(s.creature->moveToPlayer, c.approaches && r >= 20 && r <= 25) << "r " << r << " at " << c.away;
            if (r <= 19) {
                ++wanders;
                EXPECT_FALSE(s.creature->agent->isStopped());
                // A destination 5 off along both x and z lies the root of 50 away, about 7.0711;
                // the factor 1.4143 gives 7.0715, just enough room for rounding.
                EXPECT_LE(flat(s.creature->agent->destination(), s.creature->transform().position()), 5 * 1.4143f);
            }
        }
        EXPECT_EQ(approaches > 0, c.approaches) << c.away;
        EXPECT_GT(wanders, 0);
    }
}

// The limit of two is exclusive, and closeness alone is not enough: the creature must also be
// approaching.
TEST(RollingCreature, AnApproachThatComesWithinTwoBlastsOnceAndAPassingCreatureNever) {
    struct Case {
        const char* what;
        bool approaching;
        float away;
        bool blasts;
    };
    const Case cases[] = {
        {"approaching at 1.9", true, 1.9f, true},
        {"approaching at 2", true, 2.0f, false},
        {"rolling past at 1", false, 1.0f, false},
    };
    for (const Case& c : cases) {
        Rolling s(c.away);
        // Stopping the agent keeps the distance at the case's value while the frames run.
        s.creature->agent->setIsStopped(true);
        s.creature->moveToPlayer = c.approaching;
        // Several frames, so that a blast repeated on each frame would be counted more than once.
        s.world.runFrames(3);
        const auto heard = s.clipsStartedOn("FPSController");
        const int blasts = static_cast<int>(std::count(heard.begin(), heard.end(), "Blast"));
        EXPECT_EQ(blasts, c.blasts ? 1 : 0) << c.what;
        EXPECT_EQ(s.shake->shakes.size(), c.blasts ? 1u : 0u) << c.what;
        EXPECT_EQ(s.creature->moveToPlayer, c.approaching && !c.blasts) << "only a blast ends the approach early";
        // Without a blast the list of shakes is empty, so shakes[0] below must not be read.
        if (!c.blasts) continue;
        EXPECT_FLOAT_EQ(s.shake->shakes[0].amount, ZEV066::kShakeAmount);
        EXPECT_FLOAT_EQ(s.shake->shakes[0].duration, ZEV066::kShakeSeconds);
        EXPECT_FLOAT_EQ(s.blur->blurAmount, ZEV066::kBlastBlur);
        EXPECT_TRUE(s.blur->inPDFlag) << "the blur fades out by itself";
        EXPECT_TRUE(s.player.health->noBlurChange);
        EXPECT_TRUE(s.player.health->hits.empty()) << "it never hurts";
    }
}

// The player at 30 is too far for an approach. The far door stands at exactly 15, which is already
// outside; the other three stand well within reach, and each is ruled out by one field alone: key,
// zev860door or elev.
TEST(RollingCreature, StandingItTogglesThePlainDoorsWithinFifteenAndNoOthers) {
    Rolling s(30);
    auto templ = devices::fixture::doorTemplate();
    auto& plain = devices::fixture::placeDoor(s.world, templ, {10, 0, 0}, 1);
    auto& far = devices::fixture::placeDoor(s.world, templ, {0, 0, 15}, 2);
    auto& keyed = devices::fixture::placeDoor(s.world, templ, {-5, 0, 0}, 3);
    keyed.key = 2;
    auto& forest = devices::fixture::placeDoor(s.world, templ, {0, 0, -5}, 4);
    forest.zev860door = true;
    auto& lift = devices::fixture::placeDoor(s.world, templ, {5, 0, 5}, 5);
    lift.elev = &s.world.createObject("Elevator").addComponent<testkit::FakeElevator>();
    s.world.runFrames(1);
    int toggles = 0;
    // Starting from the door's present state keeps that state from being counted as a toggle.
    bool last = plain.opened;
    for (int tick = 0; tick < 120; ++tick) {
        s.creature->AiTick();
        s.creature->transform().setPosition({0, 0, 0});  // the wanders go nowhere
        if (plain.opened != last) ++toggles;
        last = plain.opened;
    }
    // More than two changes need open, close and open again; a door that was merely opened would
    // count one.
    EXPECT_GT(toggles, 2) << "an open door closes again";
    for (devices::DoorScript* door : {&far, &keyed, &forest, &lift}) EXPECT_FALSE(door->opened);
    EXPECT_TRUE(s.player.health->hits.empty());
}

}  // namespace
}  // namespace creaturetest
