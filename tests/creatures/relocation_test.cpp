// The statue's relocation ahead of a far player, its warp to a soldier, and
// the markers of room events.
#include <gtest/gtest.h>

#include "creature_scene.hpp"
#include "engine/platform/log.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV173Teleport;

// A seed whose first draw from [lo, hi) is `value`.
std::uint64_t seedDrawingFirst(int lo, int hi, int value) {
    for (std::uint64_t seed = 0;; ++seed) {
        engine::Random r(seed);
        if (r.range(lo, hi) == value) return seed;
    }
}

// The player at z -40 looking along +z at the statue, which faces away from it
// along +z. The player's middle and the points are at the height at which the
// statue stands, so that distances lie flat; points are given from the player.
struct FarStatue : Scene {
    explicit FarStatue(float distance) : Scene(31, 46) {
        bake();
        addPlayer({0, 0, -40});
        statue = &addStatue({0, 0, -40 + distance});
        world.runFrames(2);
        const Vec3 at = statue->transform().position();
        player.object->transform().setPosition({at.x, at.y, at.z - distance});
        teleport = statue->gameObject().getComponent<ZEV173Teleport>();
        squad = &world.createObject("Squad").addComponent<testkit::FakeSquadArrival>();
    }
    Vec3 fromPlayer(Vec3 offset) const { return player.object->transform().position() + offset; }
    void point(Vec3 offset) {
        auto& o = world.createObject("ZEV173Teleport");
        o.setTag("ZEV173Teleport");
        o.transform().setPosition(fromPlayer(offset));
    }
    // Runs one check with the world's draws starting from the seed.
    Vec3 checkedFrom(std::uint64_t seed = 0) {
        world.random().seed(seed);
        teleport->Check();
        return statue->transform().position();
    }

    creatures::ZEV173AI* statue = nullptr;
    ZEV173Teleport* teleport = nullptr;
    testkit::FakeSquadArrival* squad = nullptr;
};

constexpr Vec3 kAhead{0, 0, 30};  // from the player, in the statue's direction

TEST(StatueRelocation, PutsAFarStatueOnAPointAheadOfThePlayerAtAFairDistance) {
    struct Case {
        const char* what;
        float distance;
        std::vector<Vec3> points;
        bool relocated;
    };
    const Case cases[] = {
        {"75.01 away", 75.01f, {kAhead}, true},
        {"75 away", 75, {kAhead}, false},
        {"only a point at a right angle", 76, {{28, 0, 0}}, false},
        {"only a point behind", 76, {{27, 0, -4}}, false},
        {"only points at exactly 25 and 50", 76, {{0, 0, 25}, {0, 0, 50}}, false},
        {"every kind of point", 76, {{28, 0, 0}, {27, 0, -4}, {0, 0, 25}, kAhead, {0, 0, 50}}, true},
    };
    for (const Case& c : cases) {
        FarStatue s(c.distance);
        for (Vec3 p : c.points) s.point(p);
        const Vec3 before = s.statue->transform().position();
        const Vec3 after = s.checkedFrom();
        if (c.relocated) {
            EXPECT_LT(flat(after, s.fromPlayer(kAhead)), 0.05f) << c.what;
        } else {
            EXPECT_LT(flat(after, before), 1e-4f) << c.what;
        }
    }
}

TEST(StatueRelocation, OnceTheSquadIsInOneCheckInFiftyPutsItAtASoldier) {
    const std::uint64_t two = seedDrawingFirst(0, ZEV173Teleport::kSoldierOdds, ZEV173Teleport::kSoldierDraw);
    const std::uint64_t three = seedDrawingFirst(0, ZEV173Teleport::kSoldierOdds, ZEV173Teleport::kSoldierDraw + 1);
    const Vec3 soldierAt{10, 0, 0};
    struct Case {
        const char* what;
        float distance;
        bool squadArrived;
        std::uint64_t seed;
        Vec3 expected;  // where the statue stands afterwards
        bool moves;     // false: where it stood
    };
    for (const Case& c : {Case{"next to the player", 5, true, two, soldierAt, true},
                          Case{"before the squad came", 76, false, two, {}, true},
                          Case{"another draw", 5, true, three, {}, false}}) {
        FarStatue s(c.distance);
        s.point(kAhead);
        s.squad->ntf_spawned = c.squadArrived;
        auto& soldier = s.world.createObject("Soldier");
        soldier.setTag("MTF1");
        soldier.transform().setPosition(soldierAt);
        const Vec3 before = s.statue->transform().position();
        const Vec3 after = s.checkedFrom(c.seed);
        const Vec3 expected = !c.moves ? before : c.squadArrived ? c.expected : s.fromPlayer(kAhead);
        EXPECT_LT(flat(after, expected), 0.05f) << c.what;
    }
}

TEST(StatueRelocation, AHeldOrBoxedStatueStaysEvenForASoldier) {
    const std::uint64_t two = seedDrawingFirst(0, ZEV173Teleport::kSoldierOdds, ZEV173Teleport::kSoldierDraw);
    for (bool boxed : {false, true}) {
        FarStatue s(76);
        s.point(kAhead);
        s.squad->ntf_spawned = true;
        auto& soldier = s.world.createObject("Soldier");
        soldier.setTag("MTF1");
        soldier.transform().setPosition({10, 0, 0});
        if (boxed) {
            auto& holder = s.world.createObject("Holder").addComponent<engine::AudioSource>();
            holder.transform().setPosition({-10, 0, 0});
            s.statue->ContBox(holder);
            s.statue->canMove = true;  // a room event that frees the statue does not free it from its box
        } else {
            s.statue->canMove = false;
        }
        const Vec3 before = s.statue->transform().position();
        EXPECT_LT(flat(s.checkedFrom(two), before), 1e-4f) << boxed;
        EXPECT_LT(flat(s.checkedFrom(0), before), 1e-4f) << boxed;
    }
}

TEST(StatueRelocation, ARoomEventPutsTheStatueOnItsMarker) {
    FarStatue s(76);
    auto& marker = s.world.createObject("Marker");
    marker.transform().setPosition({10, 0, -20});
    marker.transform().setEulerAngles({0, 45, 0});
    auto& target = s.world.createObject("Event").addComponent<creatures::ZEV173TeleportTarget>();
    const engine::Quat facing = s.statue->transform().rotation();
    target.Teleport(&marker.transform(), false);
    EXPECT_LT(flat(s.statue->transform().position(), {10, 0, -20}), 1e-3f);
    EXPECT_LT(engine::angleBetween(s.statue->transform().rotation(), facing), 0.01f);
    target.Teleport(&marker.transform(), true);
    EXPECT_LT(engine::angleBetween(s.statue->transform().rotation(), marker.transform().rotation()), 0.01f);

    engine::LogCapture log;
    target.Teleport(nullptr, true);
    EXPECT_TRUE(log.contains(creatures::ZEV173TeleportTarget::kNoPoint));
    EXPECT_LT(flat(s.statue->transform().position(), {10, 0, -20}), 1e-3f);
}

}  // namespace
}  // namespace creaturetest
