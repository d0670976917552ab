// The beings items bring: the glasses' entities, the bell's apparition and the
// other dimension's inhabitants; and the groups of start items.
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "items/apparitions/twitch.hpp"
#include "items/apparitions/zev14991.hpp"
#include "items/apparitions/zev178.hpp"
#include "items/apparitions/zev5131.hpp"
#include "items/start_items.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;
using worldtest::clip;

// A clip without any movement. Its name is what isPlaying() is asked for, and looping keeps it
// from ending during a test.
engine::AnimationClipPtr stillClip(const char* name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 1;
    c->wrapMode = engine::WrapMode::Loop;
    return c;
}

// The entity stays at the origin, so the player's position alone sets the distance between them.
// Both clips go to the entity and to its animation, which can only play clips it has been given.
struct Glasses : InventoryScene {
    items::ZEV178* entity = nullptr;
    engine::Animation* animation = nullptr;
    Glasses() {
        sounds().Slash = {clip("Slash1"), clip("Slash2")};
        auto& o = world.createObject("178");
        animation = &o.addComponent<engine::Animation>();
        entity = &o.addComponent<items::ZEV178>();
        entity->idle = stillClip("idle");
        entity->attack = stillClip("attack");
        animation->addClip(entity->idle);
        animation->addClip(entity->attack);
        entity->bones = &o.createChild("Body");
        world.runFrames(1);
    }
    void standAt(float distance) {
        // Moving along x makes the coordinate equal to the distance.
        player.object->transform().setPosition({distance, 0, 0});
        runUntil(world.time().time + 1.05);  // one think
    }
};

TEST(Glasses, WithinReachTheEntityAttacksAndItsBlowsAddWoundsUntilTheyKill) {
    Glasses g;
    // Exactly 2.5 is still out of reach and 2.49 is within it, so the limit itself doesn't count.
    g.standAt(2.5f);
    EXPECT_EQ(g.animation->clip, g.entity->idle);
    // Called directly while out of reach: the blow checks the distance itself and leaves no wound.
    g.entity->Attack();
    EXPECT_EQ(g.player.health->Injuries, 0);
    g.standAt(2.49f);
    EXPECT_EQ(g.animation->clip, g.entity->attack);
    EXPECT_TRUE(g.animation->isPlaying("attack"));
    g.entity->Attack();
    EXPECT_GE(g.player.health->Injuries, 0.4f);
    EXPECT_LE(g.player.health->Injuries, 0.8f);
    g.world.runFrames(1);
    ASSERT_EQ(g.clipsStartedOn("FPSController").size(), 1u);
    EXPECT_EQ(g.clipsStartedOn("FPSController")[0].substr(0, 5), "Slash");
    EXPECT_TRUE(g.player.health->hits.empty());
    // From 3.6 even the lightest blow, 0.4, brings the wounds to 4.0, so the kill doesn't depend
    // on how hard the blow happens to be.
    g.player.health->Injuries = 3.6f;
    g.entity->Attack();
    ASSERT_EQ(g.player.health->hits.size(), 1u);
    EXPECT_EQ(g.player.health->hits[0].second, items::ZEV178::kDeathText);
}

TEST(Glasses, TheEntityFacesAndShiversOnlyForAPlayerCloserThanFifteen) {
    Glasses g;
    g.player.object->transform().setPosition({0, 0, 10});
    g.world.runFrames(30);
    EXPECT_GT(engine::dot(g.entity->transform().forward(), {0, 0, 1}), 0.99f);
    // At exactly 15 the entity no longer turns. The player has moved a quarter turn round it, so a
    // turn would show clearly.
    g.player.object->transform().setPosition({15, 0, 0});
    const engine::Quat facing = g.entity->transform().rotation();
    g.world.runFrames(30);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_GT(std::fabs(engine::dot(g.entity->transform().rotation(), facing)), 0.9999f);
    // In a paused frame the shiver keeps its amplitudes.
    EXPECT_EQ(items::Approach(0, 0.15f, 1, 0), 0.15f);
    // The results fit a step from the second value towards the first, divided by the third: 0.15 +
    // (0 - 0.15) / 1 = 0 here, and 0.2 + (1 - 0.2) / 4 = 0.4 below.
    EXPECT_EQ(items::Approach(0, 0.15f, 1, 0.02f), 0.0f);
    EXPECT_EQ(items::Approach(1, 0.2f, 4, 0.02f), 0.4f);
}

// A player at the origin faces +z, with a camera that looks either the same way or backwards. The
// flag therefore decides whether the apparition can be seen, without changing where it appears.
struct Bell : InventoryScene {
    items::ZEV5131* apparition = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    explicit Bell(bool cameraSeesIt) {
        engine::addRenderServices(world);
        // Two rooms lie ahead and one behind. Those at 10 and -10 are equally far off, so choosing
        // the one at 10 shows that direction counts and not distance alone.
        for (float z : {10.0f, 20.0f, -10.0f}) {
            auto& room = world.createObject("Room");
            room.transform().setPosition({0, 0, z});
            room.addComponent<testkit::FakeLevelObject>().room = true;
        }
        auto& eye = player.object->createChild("MainCamera");
        eye.setTag("MainCamera");
        eye.addComponent<engine::Camera>();
        if (!cameraSeesIt) eye.transform().setLocalEulerAngles({0, 180, 0});
        player.object->addComponent<engine::CapsuleCollider>();
        auto& o = world.createObject("513-1");
        apparition = &o.addComponent<items::ZEV5131>();
        auto& part = o.createChild("Body");
        body = &part.addComponent<engine::SkinnedMeshRenderer>();
        // The mesh gives the body a size, so there is something for the camera to see.
        body->mesh = engine::makeBoxMesh({0.5f, 1.7f, 0.5f});
        apparition->mesh = &part;
        world.runFrames(1);
    }
    // Thinks until it appears (one chance in 200 each half second).
    bool waitForAppearance() {
        // At one chance in 200 each half second the wait averages 100 seconds of game time. The
        // step limit ends the loop if it never appears, and the caller's assertion then fails.
        for (int i = 0; i < 40000 && !apparition->waitForPlayer; ++i) world.step(engine::World::kHeadlessStep);
        return apparition->waitForPlayer;
    }
};

TEST(BellApparition, ItAppearsInTheNearestRoomAheadWaitsToBeSeenRingsGlidesAndRests) {
    Bell b(true);
    EXPECT_EQ(b.apparition->transform().position(), items::ZEV5131::kOutOfTheFacility);
    ASSERT_TRUE(b.waitForAppearance());
    // It appears half a unit above the position of the nearer room, and its way leads to the next
    // room at z = 20.
    EXPECT_LT(engine::distance(b.apparition->transform().position(), {0, 0.5f, 10}), 0.01f);
    ASSERT_TRUE(b.apparition->way);
    EXPECT_LT(engine::distance(b.apparition->way->transform().position(), {0, 0, 20}), 0.01f);
    b.world.runFrames(3);  // seen: it rings, then glides 1.5 s later
    EXPECT_FALSE(b.apparition->waitForPlayer);
    const auto rung = b.clipsStartedOn("FPSController");
    ASSERT_FALSE(rung.empty());
    EXPECT_TRUE(rung.back() == "Bell2" || rung.back() == "Bell3");
    b.runUntil(b.world.time().time + 1.55);
    // The glide may already be over at this point, so either gliding or resting is accepted.
    EXPECT_TRUE(b.apparition->Waypoint || b.apparition->timer);
    b.runUntil(b.world.time().time + 3);
    EXPECT_EQ(b.apparition->transform().position(), items::ZEV5131::kOutOfTheFacility);
    EXPECT_TRUE(b.apparition->timer);
    // The rest ends within about 20 seconds; until then the timer flag stays set.
    b.runUntil(b.world.time().time + 20.1);
    EXPECT_FALSE(b.apparition->timer);
}

TEST(BellApparition, UnseenItOnlyWaits) {
    Bell b(false);
    ASSERT_TRUE(b.waitForAppearance());
    // The camera looks the other way, so a hundred frames pass without the ring or the glide that
    // being seen would start.
    b.world.runFrames(100);
    EXPECT_TRUE(b.apparition->waitForPlayer);
    EXPECT_FALSE(b.apparition->Waypoint);
}

TEST(Inhabitant, ItWandersTowardsLargerCoordinatesOrStandsMurmuringOnlyWhileItsGroupIsOn) {
    InventoryScene s;
    s.sounds().ZEV1499Idle = {clip("Idle1")};
    auto& group = s.world.createObject("NPCs");
    // Made a child of the group, so that switching the group off reaches the inhabitant as well.
    auto& o = s.world.createObject("1499-1", &group.transform());
    auto& agent = o.addComponent<engine::NavMeshAgent>();
    auto& anim = o.addComponent<engine::Animation>();
    auto& inhabitant = o.addComponent<items::ZEV14991>();
    inhabitant.agent = &agent;
    inhabitant.anim = &anim;
    inhabitant.idle = stillClip("idle");
    inhabitant.walk = {stillClip("walk")};
    anim.addClip(inhabitant.idle);
    anim.addClip(inhabitant.walk[0]);
    inhabitant.audio = &o.addComponent<engine::AudioSource>();
    s.world.runFrames(1);
    // Collects the distinct states of the agent. A size of 2 after the ticks means that it both
    // walked and stood.
    std::set<bool> stopped;
    for (int tick = 0; tick < 12; ++tick) {
        inhabitant.AiTick();
        stopped.insert(agent.isStopped());
    }
    EXPECT_EQ(stopped.size(), 2u);
    group.setActive(false);
    const bool before = agent.isStopped();
    // AiTick() is called directly, so it has to notice for itself that the group is off and leave
    // the agent as it was.
    for (int tick = 0; tick < 12; ++tick) inhabitant.AiTick();
    EXPECT_EQ(agent.isStopped(), before);
}

TEST(StartItems, ARestoredSaveRemovesEveryGroupWithItsItems) {
    InventoryScene s;
    auto& group = s.world.createObject("StartItems");
    auto& marker = group.addComponent<items::StartItems>();
    s.world.instantiate(s.catalogue->GetObject("key1"), &group.transform());
    EXPECT_EQ(s.lyingInWorld("key1"), 1u);
    marker.Delete();
    // The items are counted after a frame, in which the deletion is carried out.
    s.world.runFrames(1);
    EXPECT_EQ(s.lyingInWorld("key1"), 0u);
}

}  // namespace
