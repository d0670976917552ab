// The darting creature: out beside the player only while the eyes are shut,
// darting while seen, hidden again on arrival; and its room's trigger.
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "creature_scene.hpp"
#include "world/room_names.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV372AI;

// The tests drive the creature in two ways. AiTick called by hand advances its decisions without
// world time passing, while runFor lets the world run it frame by frame.
struct Darting : Scene {
    Darting() {
        addPlayer({0, 0, 0});
        creature = &add<ZEV372AI>(dartingTemplate(), ZEV372AI::kHidingPlace);
        world.runFrames(2);
    }
    // Ticks until it comes out, at most `ticks`.
    bool comesOut(int ticks) {
        // The loop ends at the first tick that clears idle, so the caller reads the creature
        // exactly where it came out. When it stays hidden, the whole budget of ticks is spent
        // before false is returned.
        for (int i = 0; i < ticks && creature->idle; ++i) creature->AiTick();
        return !creature->idle;
    }
    ZEV372AI* creature = nullptr;
};

TEST(DartingCreature, ItComesOutBesideThePlayerOnlyWhileTheEyesAreShutAndNotInTheOtherPlaces) {
    struct Case {
        const char* room;
        bool eyesShut;
        bool comesOut;
    };
    // The first two cases differ in the eyes alone. The last two keep the eyes shut and change the
    // room, so the room's name by itself must hold the creature back.
    const Case cases[] = {
        {"room2closets", true, true},
        {"room2closets", false, false},
        {world::rooms::kPocketDimension, true, false},
        {world::rooms::kOtherDimension, true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene, because a creature that has come out would leave its
        // place, its idle flag and the granted achievement to the next case.
        Darting s;
        s.hub->roomName = c.room;
        s.player.blink->blscreentime = c.eyesShut;
        EXPECT_EQ(s.comesOut(400), c.comesOut) << c.room << " " << c.eyesShut;
        // Staying hidden means more than idle being set: after all 400 ticks the creature still
        // stands exactly on its hiding place and nothing has been granted.
        if (!c.comesOut) {
            EXPECT_EQ(s.creature->transform().position(), ZEV372AI::kHidingPlace);
            EXPECT_TRUE(s.achievements->granted.empty());
            continue;
        }
        const Vec3 at = s.creature->transform().position();
        const Vec3 p = s.player.object->transform().position();
        // The slack of 1e-3 absorbs float rounding at both ends of the range. The height over the
        // player is checked on its own in the line after the range.
        EXPECT_GE(flat(at, p), ZEV372AI::kNearest - 1e-3f);
        EXPECT_LE(flat(at, p), ZEV372AI::kFarthest + 1e-3f);
        EXPECT_NEAR(at.y, p.y + ZEV372AI::kAboveFeet, 1e-4f);
        // randPos is the point it will dart to. The reach is checked axis by axis, so the target
        // lies in a box around the creature and may be farther off than kDartReach along a
        // diagonal.
        const Vec3 off = s.creature->randPos - at;
        for (float v : {off.x, off.y, off.z}) EXPECT_LE(std::abs(v), ZEV372AI::kDartReach);
        EXPECT_EQ(s.achievements->granted, (std::vector<std::string>{"372"}));
    }
}

TEST(DartingCreature, OutItWaitsUnseenDartsWhileSeenAndHidesOnArrival) {
    Darting s;
    s.player.blink->blscreentime = true;
    ASSERT_TRUE(s.comesOut(400));
    s.player.blink->blscreentime = false;
    // Behind the player's back it only jitters.
    const Vec3 p = s.player.object->transform().position();
    s.creature->transform().setPosition(p + Vec3{0, 0.2f, -2});
    // The target lies 4 beyond the creature, so a dart made by mistake would show clearly in the
    // position check after one second.
    s.creature->randPos = p + Vec3{0, 0.2f, -6};
    s.world.runFor(1);
    EXPECT_LT(engine::distance(s.creature->transform().position(), p + Vec3{0, 0.2f, -2}), 1e-4f);
    // The jitter sits on the root child and not on the creature's own transform, which is why the
    // transform is held to 1e-4 and the root is allowed 0.02.
    EXPECT_LT(engine::distance(s.creature->root->transform().position(), p + Vec3{0, 0.2f, -2}), 0.02f) << "jitter";
    // Before the player's eyes it darts off at 4 a second.
    s.creature->transform().setPosition(p + Vec3{0, 0.2f, 2});
    s.creature->randPos = p + Vec3{0, 0.2f, 6};
    s.world.runFor(0.5);
    // Half a second at 4 a second covers 2 of the 4 units, from z 2 to z 4. The remaining 2 take
    // another half second, so the one-second run that follows is long enough for arrival and
    // hiding.
    EXPECT_NEAR(s.creature->transform().position().z, p.z + 4, 0.15f);
    s.world.runFor(1);
    EXPECT_TRUE(s.creature->idle);
    EXPECT_EQ(s.creature->transform().position(), ZEV372AI::kHidingPlace);
    EXPECT_TRUE(s.player.health->hits.empty()) << "it never hurts";
}

TEST(DartingCreature, ItsRoomBringsItOnceOnThePlayersEntry) {
    Scene s;
    auto& catalogue = s.world.createObject("Resources").addComponent<content::ResourcesManager>();
    // The scene begins without a creature, and the template goes into the catalogue before any
    // frame runs and before the room exists.
    catalogue.Objects.push_back(dartingTemplate());
    s.addPlayer({0, 0, -10});
    auto& room = s.world.createObject("roompj");
    auto& volume = room.addComponent<engine::BoxCollider>();
    volume.setIsTrigger(true);
    // Centred on the origin, the trigger reaches 3 along z, so the player and the crate both start
    // well outside it at -10.
    volume.setSize({6, 4, 6});
    room.addComponent<creatures::roompj>();
    auto& other = s.world.createObject("Crate");
    other.transform().setPosition({0, 0.5f, -10});
    other.addComponent<engine::BoxCollider>();
    other.addComponent<engine::Rigidbody>().setIsKinematic(true);
    s.world.runFrames(2);
    other.transform().setPosition({0, 0.5f, 0});
    s.world.runFrames(2);
    EXPECT_TRUE(s.world.findObjectsOfType<ZEV372AI>().empty()) << "only the player brings it";
    // The player goes in and out twice, with two frames at each place so that the move is noticed.
    // A trigger that fired on each entry would leave two creatures.
    for (int entry = 0; entry < 2; ++entry) {
        s.player.object->transform().setPosition({0, 0.95f, 0});
        s.world.runFrames(2);
        s.player.object->transform().setPosition({0, 0.95f, -10});
        s.world.runFrames(2);
    }
    const auto creatures = s.world.findObjectsOfType<ZEV372AI>();
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->transform().position(), ZEV372AI::kHidingPlace);
}

}  // namespace
}  // namespace creaturetest
