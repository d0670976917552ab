// Tesla gates: armed by the player or the old creature, the discharge 0.6 s
// later, its kill zone for 0.6 s, the re-arm; the squad held and let through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/mtf_tesla.hpp"
#include "devices/tesla.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "testkit/creatures/fake_creatures.hpp"
#include "testkit/world/world_scene.hpp"

namespace devices {
namespace {

using namespace testkit;
using engine::Vec3;

// A parking place: the gate's volume ends at z = 2, so a body at z = 30 cannot arm it.
constexpr Vec3 kAway{0, 0, 30};

// A gate across z = 0 with an arming volume 2 deep on each side and a thin kill zone.
struct GateScene : worldtest::Scene {
    // Null until the constructor has made the gate from its template; the helpers below need it
    // set.
    Tesla* gate = nullptr;
    FakeAchievements* achievements = &world.createObject("Achievements").addComponent<FakeAchievements>();

    GateScene() {
        using worldtest::clip;
        sounds().TeslaIdleSFX = clip("Idle");
        sounds().TeslaActivateSFX = clip("WindUp");
        sounds().TeslaShockSFX = clip("Shock");
        sounds().TeslaPowerUpSFX = clip("PowerUp");
        sounds().mtfTeslaSFX = {clip("Tesla0"), clip("Tesla1"), clip("Tesla2"), clip("Tesla3")};
        // The player is placed far off before the gate exists, so the gate does not arm during the
        // set-up frame.
        addPlayer(kAway).object->addComponent<engine::CharacterController>();
        // The pointers set in here name the template's own children. The tests read `killzone`
        // through the instance, so they rely on instantiate making the copy's pointers lead to the
        // copy's children.
        auto templ = engine::makeTemplate("TeslaGate", [](engine::GameObject& root) {
            auto& volume = root.addComponent<engine::BoxCollider>();
            volume.setIsTrigger(true);
            volume.setCenter({0, 1.5f, 0});
            // Centred at y = 1.5, this covers x and z from -2 to 2 and y from 0 to 3.
            volume.setSize({4, 3, 4});
            auto& t = root.addComponent<Tesla>();
            t.idle = &root.addComponent<engine::AudioSource>();
            engine::GameObject& zone = root.createChild("KillZone");
            zone.transform().setLocalPosition({0, 1.5f, 0});
            // No size is set on this box. Its reach comes from the zone's scale, which the gate
            // changes while it flashes and keeps at 0.01 in z; that is why a body can stand in the
            // arming volume and still be clear of the flash.
            auto& flash = zone.addComponent<engine::BoxCollider>();
            flash.setIsTrigger(true);
            zone.addComponent<TeslaKillZone>();
            t.killzone = &zone;
            engine::GameObject& point = root.createChild("Point106");
            point.transform().setLocalPosition({0, 0, -3});
            t.zev106Point = &point;
        });
        gate = world.instantiate(templ).getComponent<Tesla>();
        world.runFrames(1);
    }
    void put(engine::GameObject& o, Vec3 at) { o.transform().setPosition(at); }
    engine::GameObject& body() { return *player.object; }
    std::vector<double> heard(const char* clip) { return startTimesOf(clip); }
    // The flash is the kill zone being active. The gate switches the object on for the discharge
    // and off again after it.
    bool flashing() const { return gate->killzone->activeSelf(); }
};

TEST(Tesla, WindsUpAtOnceDischargesForSixTenthsAndRearms) {
    GateScene s;
    // Read before the player is moved, so the gate arms about a frame later than `at`. The checks
    // stand 0.05 s either side of each expected moment to absorb that: 0.55 and 0.65 around the
    // discharge at 0.6, 1.15 and 1.25 around its end at 1.2.
    const double at = s.world.time().time;
    s.put(s.body(), {0, 1, -1.5f});  // in the volume, short of the flash
    s.world.runFrames(1);
    EXPECT_EQ(s.heard("WindUp").size(), 1u);
    EXPECT_FALSE(s.gate->canActivate);
    s.runUntil(at + 0.55);
    EXPECT_FALSE(s.flashing());
    s.runUntil(at + 0.65);
    EXPECT_TRUE(s.flashing());
    EXPECT_EQ(s.heard("Shock").size(), 1u);
    s.runUntil(at + 1.15);
    EXPECT_TRUE(s.flashing());
    s.runUntil(at + 1.25);
    EXPECT_FALSE(s.flashing());
    EXPECT_FALSE(s.gate->canActivate);
    // The player leaves before the re-arm. A body still in the volume could set the gate off
    // again, and `canActivate` would then read false at 1.65.
    s.put(s.body(), kAway);
    s.runUntil(at + 1.65);
    EXPECT_TRUE(s.gate->canActivate);
    EXPECT_EQ(s.heard("Idle").size(), 2u) << "the hum from the start, and again at the re-arm";
    EXPECT_TRUE(s.player.health->bloodlessHits.empty()) << "short of the flash, nothing happened";
}

TEST(Tesla, TheFlashKillsWhoeverStandsInItAndOnlyThen) {
    struct Case {
        double leaveAt;  // seconds after stepping into the gate; past 1.2 the player stays
        bool dies;
    };
    // The discharge comes at 0.6 s. Leaving at 0.5 gets out during the wind-up, and leaving at 0.7
    // is 0.1 s too late. With 5.0 the player is there for the whole flash.
    for (Case c : {Case{0.5, false}, Case{0.7, true}, Case{5.0, true}}) {
        SCOPED_TRACE(c.leaveAt);
        GateScene s;
        const double at = s.world.time().time;
        s.put(s.body(), {0, 1, 0});  // in the gate's plane
        s.runUntil(at + c.leaveAt);
        s.put(s.body(), kAway);
        s.runUntil(at + 1.3);
        const auto& hits = s.player.health->bloodlessHits;
        // An assertion rather than an expectation, because the comparison below reads hits[0] and
        // needs the list to hold something.
        ASSERT_EQ(!hits.empty(), c.dies);
        if (!c.dies) continue;
        // Only the first hit is compared, so a player who is struck more than once does not upset
        // the test.
        EXPECT_EQ(hits[0], (std::pair<float, std::string>{99999, TeslaKillZone::kDeathText}));
        EXPECT_TRUE(s.player.health->hits.empty()) << "the gate leaves no blood";
    }
}

TEST(Tesla, TheFlashFlickersWithinItsScales) {
    GateScene s;
    s.put(s.body(), {0, 1, -1.5f});
    s.runUntil(s.world.time().time + 0.65);  // the flash's first frame is behind us
    bool sixSeen = false, sevenSeen = false;
    // Samples at most 25 frames and stops as soon as the zone is switched off, since the scale
    // means nothing outside the flash.
    for (int frame = 0; frame < 25; ++frame) {
        s.world.runFrames(1);
        if (!s.flashing()) break;
        const Vec3 scale = s.gate->killzone->transform().localScale();
        EXPECT_GE(scale.x, 4.35f);
        EXPECT_LE(scale.x, 6.0f);
        // The height takes one of two whole values, which a float holds exactly, so == is sound
        // here. The width may lie anywhere in its range.
        EXPECT_TRUE(scale.y == 6 || scale.y == 7) << scale.y;
        sixSeen |= scale.y == 6;
        sevenSeen |= scale.y == 7;
        EXPECT_EQ(scale.z, 0.01f);
    }
    // Both heights must turn up among the sampled frames, which is why one look at the scale would
    // not do.
    EXPECT_TRUE(sixSeen && sevenSeen);
}

// The old creature: "stop" leaves it where it is, or sends it out of the facility as the real one does.
// Gives up as the real one does: far away, out of the gate's reach.
struct OldCreature : testkit::FakeOldCreature {
    bool sendsAway = false;
    void stop() override {
        // The base call comes first so that the stop is recorded in `stops` even when the creature
        // is then moved away.
        testkit::FakeOldCreature::stop();
        if (sendsAway) transform().setPosition({-9999, -9999, -9999});
    }
};

TEST(Tesla, TheOldCreatureArmsItWithinFourAndIsCaughtIfStillThere) {
    struct Case {
        const char* name;
        float distance;
        bool leavesBeforeTheFlash, sendsAway;
        bool arms, caught;
    };
    // 3.9 and 4.0 pin the limit: the distance must be strictly below four. The other two cases
    // start at 3, well inside, and differ only in what happens after the gate has armed.
    const Case cases[] = {
        {"at 3.9", 3.9f, false, false, true, true},
        {"at 4.0", 4.0f, false, false, false, false},
        {"gone by the flash", 3.0f, true, false, true, false},
        {"sent out of the facility", 3.0f, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GateScene s;
        auto& body = s.world.createObject("106");
        body.setTag("zev106");
        auto& creature = body.addComponent<OldCreature>();
        creature.sendsAway = c.sendsAway;
        s.put(body, {c.distance, 0, 0});
        // Set by hand because the creature was made after the gate's first frame. Left null, the
        // first check would be spent on finding it and the wind-up would come one check later.
        s.gate->zev106 = &body;
        s.runUntil(0.55);  // the first check
        EXPECT_EQ(s.heard("WindUp").size(), c.arms ? 1u : 0u);
        // Moved after the wind-up has started but before the discharge. At 8 it is out of reach,
        // so the gate still fires but catches nothing.
        if (c.leavesBeforeTheFlash) s.put(body, {8, 0, 0});
        // Armed at about 0.5, the gate discharges at about 1.1, so 1.2 is just after the catch.
        s.runUntil(1.2);
        EXPECT_EQ(creature.stops.size(), c.caught ? 1u : 0u);
        EXPECT_EQ(s.achievements->granted.size(), c.caught ? 1u : 0u);
        s.runUntil(3.0);
        const float toPoint = engine::distance(body.transform().position(), {0, 0, -3});
        // From {3.9, 0, 0} the point is about 4.9 away, so ending within 1 shows real movement and
        // not a lucky start.
        if (c.caught && !c.sendsAway) EXPECT_LE(toPoint, 1.0f) << "dragged towards the gate's point";
        // At -9999 on each axis the creature is about 17,300 from the point. Had the gate gone on
        // dragging it after the stop, the distance would have shrunk.
        if (c.sendsAway) EXPECT_GT(toPoint, 10000.0f) << "left out of the facility, not hauled back";
    }
}

TEST(Tesla, ALostCreatureIsFoundAgainAndArmsItOnceWithThePlayer) {
    GateScene s;
    auto& body = s.world.createObject("Lurker");
    body.setTag("zev106");
    body.addComponent<OldCreature>();
    s.put(body, {2, 0, 0});
    s.runUntil(0.45);
    EXPECT_FALSE(s.gate->zev106) << "no object named 106 at the start";
    s.runUntil(0.55);  // the check finds it by its tag and looks no further this tick
    EXPECT_EQ(s.gate->zev106.get(), &body);
    EXPECT_TRUE(s.heard("WindUp").empty());
    s.runUntil(1.05);
    // The next check, half a second after the one that found the creature, is the one that arms
    // the gate.
    EXPECT_EQ(s.heard("WindUp").size(), 1u);
    s.put(s.body(), {0, 1, -1.5f});  // the player steps in while it winds up
    // The wind-up began at about 1.0, so by 1.7 the discharge at 1.6 has passed. A second arming
    // by the player would show as a second "WindUp".
    s.runUntil(1.7);
    EXPECT_EQ(s.heard("WindUp").size(), 1u) << "the player and the creature arm it once";
    EXPECT_EQ(s.heard("Shock").size(), 1u);
    EXPECT_EQ(body.getComponent<OldCreature>()->stops.size(), 1u);
}

// Adds a walkable floor and the squad's own volume in front of the gate. MTFTesla holds the
// soldiers and switches the gate through its `tesla` pointer.
struct SquadScene : GateScene {
    MTFTesla* squad = nullptr;
    SquadScene() {
        auto& floor = world.createObject("Floor");
        // The floor is 0.5 thick, so lowering it by 0.25 puts its top at y = 0, where the soldiers
        // stand.
        floor.transform().setPosition({0, -0.25f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({60, 0.5f, 60});
        // Built before any soldier is created, so their agents have a mesh to stand on.
        floor.addComponent<engine::NavMeshSurface>().buildNavMesh();
        auto& volume = world.createObject("SquadVolume");
        // With a depth of 2 this covers z from -7 to -5, clear of the gate's arming volume, which
        // begins at -2. A waiting soldier does not touch the gate.
        volume.transform().setPosition({0, 1, -6});
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({4, 2, 2});
        squad = &volume.addComponent<MTFTesla>();
        squad->tesla = gate;
    }
    engine::GameObject& soldier(const std::string& name) {
        auto& o = world.createObject(name);
        o.setTag("MTF1");
        // x = 10 is on the floor but outside the volume, which ends at x = 2. A test then chooses
        // the moment of entry by calling put().
        o.transform().setPosition({10, 0, -6});
        o.addComponent<engine::CharacterController>();
        o.addComponent<engine::NavMeshAgent>();
        o.addComponent<engine::AudioSource>();
        world.runFrames(1);
        return o;
    }
    bool held(engine::GameObject& o) { return o.getComponent<engine::NavMeshAgent>()->isStopped(); }
};

TEST(Tesla, TheSquadIsHeldTenSecondsWhileTheGateGoesOffForThirty) {
    SquadScene s;
    engine::GameObject& first = s.soldier("First");
    engine::GameObject& second = s.soldier("Second");
    // Read after both soldiers are made, because soldier() runs a frame for each.
    const double at = s.world.time().time;
    s.put(first, {0, 0, -6});
    s.world.runFrames(1);
    EXPECT_TRUE(s.held(first));
    EXPECT_EQ(s.clipsStartedOn("First"), std::vector<std::string>{"Tesla0"});
    s.runUntil(at + 3);
    s.put(second, {1, 0, -6});
    s.world.runFrames(1);
    // Calls the handler directly to give a second entry for a soldier already on the list. `ntf`
    // must still hold two, First and Second, with no duplicate.
    s.squad->onTriggerEnter(*first.getComponent<engine::CharacterController>());  // seen entering again
    EXPECT_TRUE(s.held(second));
    EXPECT_TRUE(s.clipsStartedOn("Second").empty()) << "one announcement per countdown";
    EXPECT_EQ(s.squad->ntf.size(), 2u);

    // The gate goes off between 10.15 and 10.25 s after the first entry, and comes back 30 s
    // later, between 40.15 and 40.25. Second came in at 3 s but is released together with First,
    // so the count runs from the first entry only.
    s.runUntil(at + 10.15);
    EXPECT_TRUE(s.gate->gameObject().activeSelf());
    s.runUntil(at + 10.25);
    EXPECT_FALSE(s.gate->gameObject().activeSelf());
    EXPECT_FALSE(s.held(first));
    EXPECT_FALSE(s.held(second));
    const auto onPlayer = s.clipsStartedOn("FPSController");
    ASSERT_EQ(onPlayer.size(), 1u);
    // Index 0 of the squad's clips is the announcement on entry. The line heard on the player
    // afterwards is one of the other three, and the test accepts any of them.
    EXPECT_TRUE(onPlayer[0] == "Tesla1" || onPlayer[0] == "Tesla2" || onPlayer[0] == "Tesla3") << onPlayer[0];

    s.runUntil(at + 40.15);
    EXPECT_FALSE(s.gate->gameObject().activeSelf());
    s.runUntil(at + 40.25);
    EXPECT_TRUE(s.gate->gameObject().activeSelf());
    EXPECT_EQ(s.heard("PowerUp").size(), 1u);
    // The flag has to drop again, or the next soldier to enter would find a countdown still marked
    // as running.
    EXPECT_FALSE(s.squad->runned);

    engine::GameObject& third = s.soldier("Third");
    s.put(third, {-1, 0, -6});
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("Third"), std::vector<std::string>{"Tesla0"}) << "a new countdown";
}

}  // namespace
}  // namespace devices
