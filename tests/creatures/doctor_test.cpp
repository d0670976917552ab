// The plague doctor: roaming between markers, sighting and following, the
// ring, the kill, forgetting, the doors it opens and its relocation.
#include <gtest/gtest.h>

#include <algorithm>

#include "creature_scene.hpp"
#include "devices/door_registry.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/devices/fake_devices.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV049AI;

// Adds a marker the doctor can roam to. The returned reference lets a test read `bars`, which goes
// up when the doctor bars the marker.
FakeWayPoint& marker(Scene& s, Vec3 at) {
    auto& m = s.world.createObject("Marker").addComponent<FakeWayPoint>();
    m.transform().setPosition(at);
    return m;
}

// The doctor at the origin, the player `away` along +z looking at it.
struct Consultation : Scene {
    // The default of 28 lies beyond the doctor's sight reach of 15, so a test starts with an
    // unnoticed player unless it moves the player closer.
    explicit Consultation(float away = 28) {
        bake();
        addPlayer({0, 0, away}, 180);
        doctor = &addDoctor({0, 0, 0});
        world.runFrames(2);
    }
    // The player's middle at the doctor's height, `d` along +z, so that distances
    // lie flat; whole coordinates but for the distance, so that 15 comes out as 15.
    void playerAt(float d) {
        const Vec3 at{0, doctor->transform().position().y, 0};
        doctor->transform().setPosition(at);
        player.object->transform().setPosition(at + Vec3{0, 0, d});
    }
    ZEV049AI* doctor = nullptr;
};

TEST(PlagueDoctor, RoamsToTheNearestFreeMarkerOnItsLevelAndBarsItOnArrival) {
    Consultation s;
    FakeWayPoint& a = marker(s, {8, 0, 0});
    FakeWayPoint& b = marker(s, {-12, 0, 0});
    // Only 4 across from the doctor, this marker would be the nearest if height were ignored. At
    // 11 up it has to be left out of the list altogether.
    FakeWayPoint& high = marker(s, {4, 11, 0});
    s.world.runFor(1.0);
    ASSERT_EQ(s.doctor->waypoint.get(), &a.gameObject());
    EXPECT_EQ(s.doctor->waypoints.size(), 2u) << "the high marker is on another level";
    // Stepping stops as soon as the marker is barred, so the distance read next is the one at the
    // moment of arrival. The limit of 1000 steps ends the loop if the doctor never gets there.
    for (int i = 0; i < 1000 && a.bars == 0; ++i) s.world.step(engine::World::kHeadlessStep);
    EXPECT_EQ(a.bars, 1);
    EXPECT_LE(flat(s.doctor->transform().position(), {8, 0, 0}), ZEV049AI::kArrived);
    s.world.runFor(1.0);
    // The second marker is now 20 away, yet it is chosen because the nearer one is barred.
    EXPECT_EQ(s.doctor->waypoint.get(), &b.gameObject());
    EXPECT_EQ(leading(*s.doctor->anim, kDoctorClips), "walk");
    EXPECT_FLOAT_EQ(s.doctor->anim->state("walk")->speed, ZEV049AI::kWalkSpeed);
    EXPECT_EQ(high.bars, 0);
}

TEST(PlagueDoctor, HeldByAnEventItStandsIdleWithoutAMarker) {
    Consultation s;
    marker(s, {8, 0, 0});
    // Clearing canMove stops the choice of a marker as well as the walking: a free marker 8 away
    // stays unchosen for three seconds.
    s.doctor->canMove = false;
    s.world.runFor(3.0);
    EXPECT_FALSE(s.doctor->waypoint);
    EXPECT_LT(flat(s.doctor->transform().position(), {0, 0, 0}), 0.05f);
    EXPECT_EQ(leading(*s.doctor->anim, kDoctorClips), "idle");
}

TEST(PlagueDoctor, SeesAPlayerWithinFifteenAndFollowsIt) {
    // The two distances stand on either side of the reach, showing that exactly 15 still counts as
    // seen.
    for (float d : {15.0f, 15.01f}) {
        Consultation s;
        // Held still, the doctor cannot roam and change the distance under test. Sighting the
        // player sets canMove again, so the same flag also shows that the hold has been lifted.
        s.doctor->canMove = false;
        s.playerAt(d);
        s.world.runFor(1.0);
        const bool sees = d <= ZEV049AI::kSeeReach;
        EXPECT_EQ(s.doctor->playerDetected, sees) << d;
        EXPECT_EQ(s.doctor->canMove, sees) << d;
        if (!sees) continue;
        const std::vector<std::string> lines = s.clipsStartedOn("Voice");
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 is a prefix test: the line may be any of the clips whose name
        // begins with Spotted.
        EXPECT_EQ(lines[0].rfind("Spotted", 0), 0u);
        s.world.runFor(2.0);
        EXPECT_EQ(leading(*s.doctor->anim, kDoctorClips), "walk_detected");
        EXPECT_FLOAT_EQ(s.doctor->anim->state("walk_detected")->speed, ZEV049AI::kWalkSpeed);
        s.world.runFor(5.0);
        EXPECT_LT(flat(s.doctor->transform().position(), s.player.object->transform().position()), 3.5f);
        // Eight seconds have passed with the player in view, so a grant repeated at each sighting
        // would show up here as more than one entry.
        EXPECT_EQ(s.achievements->granted, std::vector<std::string>{"049"}) << "reported once";
    }
}

TEST(PlagueDoctor, ARingHoldsItOffForSevenTicksInReachAndGivesWayOnTheEighth) {
    Consultation s;
    // With the agent off the doctor stays where playerAt put it, and with playerDetected set by
    // hand the ticks go straight to the reach and ring rules without a sighting first.
    s.doctor->agent->setEnabled(false);
    s.doctor->playerDetected = true;
    s.items->wearing714 = true;
    s.playerAt(3);
    // A reference to the live list, so hits made by later ticks show up in it.
    auto& hits = s.player.health->bloodlessHits;
    for (int tick = 1; tick <= 7; ++tick) {
        s.doctor->AiTick();
        ASSERT_TRUE(hits.empty()) << tick;
    }
    s.world.runFrames(1);
    // One entry after seven ticks: the ring's line is spoken once and not on each tick.
    EXPECT_EQ(s.clipsStartedOn("Voice"), std::vector<std::string>{"714Equipped"});
    // A tick out of reach starts the count again.
    s.playerAt(3.5f);
    s.doctor->AiTick();
    // 3.5 is outside the kill reach of 3, and that one tick puts the counter back to its full
    // value although seven ticks had already been used.
    EXPECT_EQ(s.doctor->zev714Times, ZEV049AI::kRingTicks);
    s.playerAt(3);
    // Counting from the full value again, seven ticks pass and the eighth both takes the ring off
    // and kills.
    for (int tick = 1; tick <= 8; ++tick) s.doctor->AiTick();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], std::make_pair(ZEV049AI::kKillAmount, std::string(ZEV049AI::kDeathText)));
    EXPECT_EQ(s.items->ringsTakenOff, 1) << "taken off through the inventory";
    EXPECT_FALSE(s.items->wearing714);
}

TEST(PlagueDoctor, KillsAPlayerInReachUnlessGodModeOrDead) {
    struct Case {
        float distance;
        bool godmode;
        float bloodloss;
        bool kills;
    };
    // Exactly 3 is in reach and 3.01 is not. The last two cases stand at 1, well in reach, so that
    // god mode or a blood loss of 100 alone has to prevent the kill.
    for (Case c : {Case{3, false, 0, true}, Case{3.01f, false, 0, false}, Case{1, true, 0, false}, Case{1, false, 100, false}}) {
        Consultation s;
        s.doctor->agent->setEnabled(false);
        s.doctor->playerDetected = true;
        s.player.health->godmode = c.godmode;
        s.player.health->Bloodloss = c.bloodloss;
        s.playerAt(c.distance);
        s.doctor->AiTick();
        EXPECT_EQ(s.player.health->bloodlessHits.size(), c.kills ? 1u : 0u) << c.distance << c.godmode;
        // The kill clip must lead exactly when a hit was dealt, so a refused kill shows no
        // animation either.
        EXPECT_EQ(leading(*s.doctor->anim, kDoctorClips) == "kill", c.kills) << c.distance << c.godmode;
    }
}

TEST(PlagueDoctor, ForgetsAPlayerWhoseLastSightLineWasBlocked) {
    for (bool hides : {true, false}) {
        Scene s;
        // The wall goes in before the bake and on the far side from the player, who is first seen
        // in the open at z -10.
        s.addWall(6, -3, 3);
        s.bake();
        s.addPlayer({0, 0, -10}, 0);
        ZEV049AI& doctor = s.addDoctor({0, 0, 0});
        // A doctor that followed would change both the distance and the sight line, so it is kept
        // at the origin.
        doctor.agent->setEnabled(false);
        s.world.runFor(1.0);
        ASSERT_TRUE(doctor.playerDetected);
        // Behind the wall within 15, or away beyond 15 in the open.
        s.player.object->transform().setPosition(hides ? Vec3{0, 0.95f, 10} : Vec3{0, 0.95f, -20});
        s.world.runFor(8.0);
        // At 10 behind the wall the player is near but hidden, and is forgotten. At 20 in the open
        // the player is out of sight reach, yet stays detected because no line was blocked.
        EXPECT_EQ(doctor.playerDetected, !hides) << hides;
    }
}

TEST(PlagueDoctor, OpensOnlyTheDoorsItsRulesLet) {
    enum class Kind { Plain, Unlinked, Keyed, Checkpoint, Checkpoint2, Elevator };
    struct Case {
        const char* what;
        Kind kind;
        float doorAt;
        float playerAt;     // from the doctor
        bool lockdown;
        int infectionRoom;  // 0 none, 1 open, 2 closed, 3 open in a room the culling hid
        bool opens;
    };
    // The table pins the limits. A door opens at 3.9 but not at 4, and a card door opens with the
    // player at 30 but not at 29. An infection checkpoint follows the infection room and not the
    // lockdown: with the lockdown on it still opens if there is no room or the room is closed.
    const Case cases[] = {
        {"a plain door with its button", Kind::Plain, 3.9f, 20, false, 0, true},
        {"a plain door at 4", Kind::Plain, 4, 20, false, 0, false},
        {"a plain door whose button is cut off", Kind::Unlinked, 2, 20, false, 0, false},
        {"a card door, the player 30 off", Kind::Keyed, 2, 30, false, 0, true},
        {"a card door, the player 29 off", Kind::Keyed, 2, 29, false, 0, false},
        {"a checkpoint in the lockdown", Kind::Checkpoint, 2, 20, true, 0, false},
        {"a checkpoint after the lockdown", Kind::Checkpoint, 2, 20, false, 0, true},
        {"an infection checkpoint, no infection room", Kind::Checkpoint2, 2, 20, true, 0, true},
        {"an infection checkpoint, the room open", Kind::Checkpoint2, 2, 20, false, 1, false},
        {"an infection checkpoint, the room closed", Kind::Checkpoint2, 2, 20, true, 2, true},
        {"an infection checkpoint, the room open far away", Kind::Checkpoint2, 2, 20, false, 3, false},
        {"an elevator door", Kind::Elevator, 2, 20, false, 0, false},
    };
    for (const Case& c : cases) {
        Consultation s(40);
        s.doctor->agent->setEnabled(false);
        s.hub->lczlockdown = c.lockdown;
        if (c.infectionRoom) {
            engine::GameObject& room = s.world.createObject("008");
            room.addComponent<FakeInfectionRoom>().closed = c.infectionRoom == 2;
            // Switching the room's object off stands for the culling. The refusal expected in that
            // case means the doctor must find the room even while it is inactive and still read it
            // as open.
            room.setActive(c.infectionRoom != 3);
        }
        // This comes before the door is placed, because it also sets the doctor's x and z to 0 and
        // the door is measured from the doctor. The door stands along x and the player along z.
        s.playerAt(c.playerAt);
        devices::DoorScript& door =
            devices::fixture::placeDoor(s.world, devices::fixture::doorTemplate(), s.doctor->transform().position() + Vec3{c.doorAt, 0, 0}, 1);
        switch (c.kind) {
            case Kind::Plain: break;
            // Clears the button's link to its door, leaving the button itself in place.
            case Kind::Unlinked: door.gameObject().getComponentInChildren<devices::testhand>()->door = nullptr; break;
            case Kind::Keyed: door.key = 2; break;
            case Kind::Checkpoint: door.checkpoint = true; break;
            case Kind::Checkpoint2: door.checkpoint2 = true; break;
            case Kind::Elevator: door.elev = &s.world.createObject("Lift").addComponent<FakeElevator>(); break;
        }
        door.setEnabled(false);  // culled: the doctor switches it on
        s.doctor->OpenNearbyDoors();
        // The three flags go together: a door that is let open is also marked by the doctor and
        // switched on, while a refused one stays shut, unmarked and culled.
        EXPECT_EQ(door.opened, c.opens) << c.what;
        EXPECT_EQ(door.zev049, c.opens) << c.what;
        EXPECT_EQ(door.enabled(), c.opens) << c.what;
    }
}

TEST(PlagueDoctor, AFarPlayerBringsItToAMarkerNearTheWayOrPutsItThere) {
    for (bool sameLevel : {true, false}) {
        Scene s(60, 10);
        // The ledge is centred at 10.25 and 0.5 thick, so its top is at 10.5, where the upper
        // marker stands. It is added before the bake so that the baked ground can include it.
        s.addBox("Ledge", {-40, 10.25f, 0}, {6, 0.5f, 6});
        s.bake();
        s.addPlayer({-55, 0, 0}, 180);
        ZEV049AI& doctor = s.addDoctor({40, 0, 0});
        marker(s, sameLevel ? Vec3{-40, 0, 0} : Vec3{-40, 10.5f, 0});  // 15 from the player
        marker(s, {-50, 0, 0});  // 5 from it: too near
        s.world.runFrames(2);
        // Called directly after two frames, so the doctor's position shows what this one call did
        // and not a walk.
        doctor.Check();
        if (sameLevel) {
            ASSERT_TRUE(doctor.waypoint);
            EXPECT_NEAR(doctor.waypoint->transform().position().x, -40, 1e-3f);
            // On the same level the marker becomes a destination and the doctor is still at its
            // start, with the way ahead of it.
            EXPECT_NEAR(doctor.transform().position().x, 40, 0.05f);
        } else {
            // On the other level the doctor is moved at once and no destination is left. The
            // marker near the player, though on the doctor's own level, is not used instead.
            EXPECT_FALSE(doctor.waypoint);
            EXPECT_NEAR(doctor.transform().position().x, -40, 0.05f);
            EXPECT_GT(doctor.transform().position().y, 10);
        }
    }
}

TEST(PlagueDoctor, TalksToItselfFromTenSecondsOnAndStepsAudibly) {
    Consultation s(40);
    // Standing still and 40 from the player, the doctor neither roams nor sights anyone, so
    // whatever the voice plays is its own talk.
    s.doctor->canMove = false;
    s.world.runFor(9.9);
    EXPECT_TRUE(s.clipsStartedOn("Voice").empty());
    s.world.runFor(0.8);
    ASSERT_EQ(s.clipsStartedOn("Voice").size(), 1u);
    EXPECT_EQ(s.clipsStartedOn("Voice")[0].rfind("Searching", 0), 0u);
    // After the line the next wait is drawn anew; with the slack these bounds come to 3.5 and 9.
    EXPECT_GE(s.doctor->voiceInt, 1 + 3 - 0.5f);
    EXPECT_LE(s.doctor->voiceInt, 1 + 8.0f);
    s.doctor->Step();
    // The footstep is asked for by hand, and one frame passes before the list of started clips is
    // read.
    s.world.runFrames(1);
    ASSERT_EQ(s.clipsStartedOn("FootSteps").size(), 1u);
    EXPECT_EQ(s.clipsStartedOn("FootSteps")[0].rfind("Step", 0), 0u);
}

}  // namespace
}  // namespace creaturetest
