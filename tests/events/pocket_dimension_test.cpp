/*
 * Checks how the pocket dimension deals roles to its passages, how the trench harms the player,
 * and how the kill volumes strike. Passages, Trench and the last test each fit one script to a
 * bare scene, run the world for a set time and read the flags, wounds or hits it leaves. Timing
 * matters throughout: seeds, flags and counters are set after the fit and before the first frame,
 * since that frame already acts on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/pd_trenches.hpp"
#include "events/pocket_dimension.hpp"
#include "events/room2pdkill.hpp"
#include "player/screen_shake.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using eventtest::Scene;
using events::PocketDimension;
using world::PocketDimensionTrigger;

// The deal's host with that many passages in each list and the five destinations.
struct Passages : Scene {
    // Takes the number of passages for the main and the side list; a list of 0 is allowed and
    // leaves that side empty.
    Passages(int main, int side) : Scene("room2pd") {
        event->setActive(true);
        for (int i = 1; i <= main; ++i) addPart("Passage" + std::to_string(i));
        for (int i = 1; i <= side; ++i) addPart("Side" + std::to_string(i));
        for (const char* name : {"Point1", "Point2", "Point3", "TrenchPoint", "TrapPoint"}) addPart(name);
        PocketDimension::script().fit(*event, *room);
        pd = event->getComponent<PocketDimension>();
        // Copies of the lists as they stand before the deal. They let the tests count roles after
        // the component has removed itself, when pd may no longer be used; the tests then ask the
        // event for the component again.
        main_ = pd->triggers;
        side_ = pd->triggers2;
    }
    int count(const std::vector<PocketDimension::Passage>& list, bool (*role)(const PocketDimensionTrigger&)) {
        int n = 0;
        // The role test yields a bool, which adds 0 or 1. A passage that carried two roles would
        // count once under each.
        for (const auto& p : list) n += role(*p);
        return n;
    }
    PocketDimension* pd = nullptr;
    std::vector<PocketDimension::Passage> main_, side_;
};

bool isExit(const PocketDimensionTrigger& t) { return t.exit; }
bool isNext(const PocketDimensionTrigger& t) { return t.next; }
bool isArena(const PocketDimensionTrigger& t) { return t.arena; }
bool isReturn(const PocketDimensionTrigger& t) { return t.returnPoint; }
bool isTrench(const PocketDimensionTrigger& t) { return t.trench; }
bool isTrap(const PocketDimensionTrigger& t) { return t.trap; }

TEST(PocketDimensionDeal, EveryRoleGoesToOnePassageAndTheRestLeadOnwardOneAFrame) {
    // The counts have to hold whatever the draw, so several seeds are tried. With 8 main passages,
    // 5 take the single roles and 3 are left to lead onward: one after the first frame, all 3
    // after the third, and the component is gone by the fifth.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Passages p(8, 2);
        p.world.random().seed(seed);
        p.world.runFrames(1);
        EXPECT_EQ(p.count(p.main_, isExit), 1);
        EXPECT_EQ(p.count(p.main_, isArena), 1);
        EXPECT_EQ(p.count(p.main_, isReturn), 1);
        EXPECT_EQ(p.count(p.main_, isTrench), 1);
        EXPECT_EQ(p.count(p.main_, isTrap), 1);
        EXPECT_EQ(p.count(p.main_, isNext), 1) << "one onward passage in the first frame";
        // Sums the two roles because the draw decides which side passage gets which.
        EXPECT_EQ(p.count(p.side_, isArena) + p.count(p.side_, isReturn), 2);
        p.world.runFrames(2);
        EXPECT_EQ(p.count(p.main_, isNext), 3);
        ASSERT_NE(p.event->getComponent<PocketDimension>(), nullptr);
        p.world.runFrames(2);
        EXPECT_EQ(p.event->getComponent<PocketDimension>(), nullptr) << "gone once both lists are dealt";
        for (const auto& t : p.main_) {
            if (t->exit) EXPECT_EQ(t->point, nullptr) << "the exit draws its point when used";
            if (t->next) EXPECT_EQ(t->point.get(), p.world.find("Point2"));
        }
    }
}

TEST(PocketDimensionDeal, ShortListsSkipTheRolesTheyLackAndASetFlagSkipsItsRole) {
    Passages p(2, 0);
    // Set before the first frame, so the deal takes the exit as already given. The two passages
    // then go to the arena and the return, and no passage remains for the trench, the trap or an
    // onward way.
    p.pd->exit = true;
    p.world.runFrames(1);
    EXPECT_EQ(p.count(p.main_, isExit), 0);
    EXPECT_EQ(p.count(p.main_, isArena), 1);
    EXPECT_EQ(p.count(p.main_, isReturn), 1);
    p.world.runFrames(1);
    EXPECT_EQ(p.event->getComponent<PocketDimension>(), nullptr) << "nothing left to deal, nothing drawn from nothing";
}

// The trench with the player on its line, in the dimension or not.
struct Trench : Scene {
    Trench() : Scene("room2pd") {
        event->setActive(true);
        hub = &world.createObject("Templates").addComponent<world::RoomTemplates>();
        hub->roomName = "room2pd";
        shake = &player->addComponent<player::ScreenShake>();
        // The component is off, yet the tests expect its shakeWithOutTime flag to change: the
        // trench writes the flag itself.
        shake->setEnabled(false);
        look = &player->addComponent<testkit::FakeLookAt>();
        plane = &addPart("Plane", {-30, 1, 0});
        addPart("PlaneTarget", {30, 1, 0});
        addPart("PlaneStart", {-30, 1, 0});
        addSound("TrenchSound");
        events::PDtrenches::script().fit(*event, *room);
        trench = event->getComponent<events::PDtrenches>();
        // A speed of 0 pins the plane at x = -30, so the distance a test picks stays put, and a
        // count of 1000 cannot run out within the few seconds a test lasts. The test of the
        // plane's return sets both anew.
        trench->speed = 0;
        trench->next = 1000;
    }
    // Height 1 matches the plane's, so the distance between them is the difference in x alone.
    void standAt(float x) { player->transform().setPosition({x, 1, 0}); }
    world::RoomTemplates* hub = nullptr;
    player::ScreenShake* shake = nullptr;
    testkit::FakeLookAt* look = nullptr;
    engine::GameObject* plane = nullptr;
    events::PDtrenches* trench = nullptr;
};

TEST(PocketDimensionTrench, WoundsShakesAndHoldsTheViewByTheTrueDistanceOnlyInTheDimension) {
    struct Case {
        float x;  // the player's distance to the plane
        bool near;
        float woundsPerSecond;
    };
    // The wounds fit 1 - distance / 20 a second: 0 units gives 1, 5 gives 0.75, and 20 gives 0. At
    // exactly 20 the shake and the held view still apply though nothing is wounded; at 25 all
    // three have stopped.
    for (const Case& k : {Case{25, false, 0}, Case{5, true, 0.75f}, Case{20, true, 0}, Case{0, true, 1}}) {
        SCOPED_TRACE(k.x);
        Trench t;
        t.standAt(-30 + k.x);
        t.world.runFor(1);
        EXPECT_NEAR(t.health->Injuries, k.woundsPerSecond, 0.03f);
        EXPECT_EQ(t.shake->shakeWithOutTime, k.near);
        EXPECT_EQ(t.look->toLook.get(), k.near ? t.plane : nullptr);
    }
    Trench t;
    t.standAt(-30);
    // The true distance is 15, so a second should wound 1 - 15 / 20 = 0.25. Measured along x it
    // would be 0 and wound a full 1.
    t.plane->transform().setPosition({-30, 16, 0});  // level on x, 15 above
    t.trench->move->transform().setPosition({-30, 16, 0});
    t.world.runFor(1);
    EXPECT_NEAR(t.health->Injuries, 0.25f, 0.02f) << "the plane's true distance counts, not its distance along x";

    t.hub->roomName = "room2";
    // The wounds already taken remain, so this second lets the change of room take hold, and the
    // next one is compared with the value read after it.
    t.world.runFor(1);
    const float before = t.health->Injuries;
    t.world.runFor(1);
    EXPECT_EQ(t.health->Injuries, before) << "outside the dimension the trench touches nobody";
    EXPECT_FALSE(t.shake->shakeWithOutTime);
    EXPECT_EQ(t.look->toLook.get(), nullptr);
}

TEST(PocketDimensionTrench, ThePlaneIsPutBackWhenItsCountRunsOut) {
    Trench t;
    // Far from the whole flight, so the player plays no part here.
    t.standAt(100);
    t.trench->speed = 10;
    // The plane leaves x = -30 at 10 units a second and is near -15 after 1.5 s. The count of 2
    // runs out before 2.1 s, and the 0.1 s since the reset brings it only to about -29. The new
    // count must then stand above 44.
    t.trench->next = 2;
    t.world.runFor(1.5);
    EXPECT_GT(t.plane->transform().position().x, -20);
    t.world.runFor(0.6);
    EXPECT_LT(t.plane->transform().position().x, -28) << "back at its start";
    EXPECT_GT(t.trench->next, 44);
}

TEST(PocketDimensionKill, EachEntryKillsWithTheVolumesTextAndSound) {
    struct Case {
        bool trigger;
        const char* audio;
        const char* heard;
        bool blackout;
    };
    // The flag picks the death text, fractures for true and injuries for false. The name is
    // matched to a clip from either sound list, and "none" stands for no sound, so that case has
    // no clip to count.
    for (const Case& k : {Case{true, "Impact", "Impact", false}, Case{false, "Horror8", "Horror8", true},
                          Case{true, "none", nullptr, false}}) {
        SCOPED_TRACE(k.audio);
        Scene s("room2pd");
        s.sounds().PocketDimensionSFX = {clip("Exit"), clip("Impact"), clip("Rumble")};
        s.sounds().HorrorSFX = {clip("Horror7"), clip("Horror8")};
        s.event->setActive(true);
        events::room2pdkill::script(k.trigger, k.audio).fit(*s.event, *s.room);
        auto* kill = s.event->getComponent<events::room2pdkill>();
        for (int entry = 1; entry <= 2; ++entry) {
            // Two entries, each with a frame to act in, show that a kill does not use the volume
            // up: hits, sounds and blackouts must all come to two where they occur.
            kill->onTriggerEnter(s.player->addComponent<engine::BoxCollider>());
            s.world.runFrames(1);
        }
        ASSERT_EQ(s.health->hits.size(), 2u) << "the volume stays live";
        EXPECT_EQ(s.health->hits[0].first, events::room2pdkill::kDamage);
        EXPECT_EQ(s.health->hits[0].second, k.trigger ? events::room2pdkill::kDeathFractures : events::room2pdkill::kDeathInjuries);
        if (k.heard) EXPECT_EQ(s.starts(k.heard), 2);
        EXPECT_EQ(s.blink->blackouts.size(), k.blackout ? 2u : 0u);
    }
}

}  // namespace
