/*
 * Sends colliders into a PocketDimensionTrigger and checks where the player lands and which
 * player, camera, save and achievement state changes with it. The tests call onTriggerEnter
 * directly after begin(), so no physics is involved. A trigger's role is chosen by setting exit or
 * point before the entry, and exits also need objects made by exitPoint(). The fakes record the
 * calls they get, and the tests compare those records.
 */
#include <gtest/gtest.h>

#include "culling_scene.hpp"
#include "engine/render/image_effects.hpp"
#include "world/pocket/pocket_dimension_trigger.hpp"

using namespace worldtest;

namespace {

// Stamina 4, walk speed 1 and saving forbidden differ from the 19, 3 and true expected after an
// exit, so each check proves a real change.
struct PocketScene : CullingScene {
    PocketScene() {
        // The order matters: an exit is expected to play the second entry, Exit.mp3.
        sounds().PocketDimensionSFX = {clip("Impact.mp3"), clip("Exit.mp3"), clip("Rumble.mp3")};
        auto& cameraObject = world.createObject("Camera", &player.object->transform());
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<engine::Camera>();
        blur = &cameraObject.addComponent<FakeMotionBlur>();
        bob = &cameraObject.addComponent<FakeAnimTest>();
        fog = &cameraObject.addComponent<engine::GlobalFogEffect>();
        blink = &player.object->addComponent<FakeBlink>();
        controller = &player.object->addComponent<FakeController>();
        controller->m_WalkSpeed = 1;
        settings = &world.createObject("Settings").addComponent<FakeSettings>();
        achievements = &world.createObject("Achievements").addComponent<FakeAchievements>();
        save = &world.createObject("SaveLoad").addComponent<FakeSave>();
        save->canSave = false;
        player.stamina->maxStamina = 4;
        auto& creature = world.createObject("106");
        creature.setTag("zev106");
        creatureBody = &creature.addComponent<engine::BoxCollider>();
        // The trigger starts with no role. Each test gives it one, except where the lack of a role
        // is what is tested.
        trigger = &world.createObject("PDExit").addComponent<world::PocketDimensionTrigger>();
    }
    // The tag marks the object as a place to land. With no such object in the scene, an exit
    // trigger leaves the player where it is, as the last test checks.
    engine::GameObject& exitPoint(engine::Vec3 at) {
        auto& p = world.createObject("ExitPoint");
        p.setTag("PDTeleport");
        p.transform().setPosition(at);
        return p;
    }
    engine::Vec3 playerAt() const { return player.object->transform().position(); }

    engine::Camera* camera = nullptr;
    FakeMotionBlur* blur = nullptr;
    FakeAnimTest* bob = nullptr;
    engine::GlobalFogEffect* fog = nullptr;
    FakeBlink* blink = nullptr;
    FakeController* controller = nullptr;
    FakeSettings* settings = nullptr;
    FakeAchievements* achievements = nullptr;
    FakeSave* save = nullptr;
    engine::BoxCollider* creatureBody = nullptr;
    world::PocketDimensionTrigger* trigger = nullptr;
};

TEST(PocketExit, PutsThePlayerBackAndGivesEverythingBack) {
    PocketScene s;
    s.settings->fog = true;
    s.exitPoint({300, 0, 0});
    auto& there = s.place("Wall", 310, "room2").addComponent<engine::MeshRenderer>();
    s.trigger->exit = true;
    s.begin();
    // The forced pass turns the wall off while the player is still at the start. Without this step
    // the later check that it is enabled would pass even if no culling followed the teleport.
    s.culling->Check();
    ASSERT_FALSE(there.enabled());
    s.player.object->transform().setRotation(engine::Quat::euler({0, 90, 0}));
    // The rotation is read back from the transform, so the later comparison is with the stored
    // value and not with a freshly computed one.
    const engine::Quat turned = s.player.object->transform().rotation();
    s.trigger->onTriggerEnter(*s.playerBody);
    EXPECT_FLOAT_EQ(s.camera->farClipPlane, 20);
    EXPECT_EQ(s.camera->backgroundColor, (engine::Color{0, 0, 0, 5.0f / 255.0f}));
    EXPECT_FALSE(s.fog->enabled());
    EXPECT_EQ(s.blink->blackouts, std::vector<float>{0.2f});
    EXPECT_EQ(s.playerAt(), (engine::Vec3{300, 0, 0}));
    EXPECT_EQ(s.player.object->transform().rotation(), turned) << "the rotation stays";
    EXPECT_EQ(s.achievements->granted, std::vector<std::string>{"pd"});
    EXPECT_TRUE(there.enabled()) << "culled at once around the new place";
    EXPECT_EQ(s.blur->inPD, 1);
    EXPECT_EQ(s.bob->rolls, std::vector<float>{0});
    EXPECT_EQ(s.player.stamina->maxStamina, 19);
    EXPECT_TRUE(s.save->canSave);
    EXPECT_FLOAT_EQ(s.controller->m_WalkSpeed, 3);
    // The recorded clip starts are read only after a frame has run.
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("FPSController"), std::vector<std::string>{"Exit.mp3"});

    // The same trigger is entered again with nothing reset, which shows that an exit is not used
    // up.
    s.trigger->onTriggerEnter(*s.playerBody);
    EXPECT_EQ(s.achievements->granted.size(), 2u) << "granted again on every exit";
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("FPSController").size(), 2u);
}

// The settings object exists, but its fog flag keeps its default, unlike in the test above.
TEST(PocketExit, FogIsLeftAloneWhileTheFogOptionIsOff) {
    PocketScene s;
    s.exitPoint({300, 0, 0});
    s.trigger->exit = true;
    s.begin();
    s.trigger->onTriggerEnter(*s.playerBody);
    EXPECT_TRUE(s.fog->enabled());
}

TEST(PocketExit, EachExitPointIsEquallyLikely) {
    PocketScene s;
    s.exitPoint({300, 0, 0});
    s.exitPoint({0, 0, 300});
    s.exitPoint({-300, 0, 0});
    s.trigger->exit = true;
    s.begin();
    std::map<float, int> landed;
    for (int i = 0; i < 600; ++i) {
        // Starting from the origin each time makes a failed teleport visible: it would give the
        // key 0 and so a fourth entry in the map.
        s.player.object->transform().setPosition({});
        s.trigger->onTriggerEnter(*s.playerBody);
        // The sum gives each exit point its own key: 300 for {300, 0, 0}, 600 for {0, 0, 300} and
        // -300 for {-300, 0, 0}.
        ++landed[s.playerAt().x + 2 * s.playerAt().z];
    }
    ASSERT_EQ(landed.size(), 3u);
    // 600 entries over three points average 200 each, with a standard deviation of about 11.5, so
    // 45 is nearly four deviations.
    for (const auto& [where, n] : landed) EXPECT_NEAR(n, 200, 45) << where;
}

TEST(PocketExit, OtherRolesTeleportToTheirPoint) {
    PocketScene s;
    auto& arena = s.world.createObject("point3");
    arena.transform().setPosition({0, -500, 40});
    s.trigger->point = &arena;  // all role flags false still teleports
    auto& nearArena = s.place("Wall", 0, "room2");
    nearArena.transform().setPosition({0, -500, 45});
    auto& mesh = nearArena.addComponent<engine::MeshRenderer>();
    s.begin();
    // The wall stands 5 units from the arrival point and is switched off by hand, so only a
    // culling pass around the new place can turn it on.
    mesh.setEnabled(false);
    s.trigger->onTriggerEnter(*s.playerBody);
    EXPECT_EQ(s.playerAt(), (engine::Vec3{0, -500, 40}));
    EXPECT_EQ(s.blink->blackouts, std::vector<float>{0.2f});
    EXPECT_TRUE(mesh.enabled());
    // What an exit gives back stays untouched here: saving, the achievement and the walk speed.
    EXPECT_FALSE(s.save->canSave);
    EXPECT_TRUE(s.achievements->granted.empty());
    EXPECT_FLOAT_EQ(s.controller->m_WalkSpeed, 1);
}

TEST(PocketExit, OthersThanThePlayerAndUndealtTriggersDoNothing) {
    PocketScene s;
    s.exitPoint({300, 0, 0});
    s.begin();
    s.trigger->onTriggerEnter(*s.playerBody);  // no role dealt yet: nowhere to go
    EXPECT_EQ(s.playerAt(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(s.blink->blackouts.empty());

    // With the role set and an exit point present, only the identity of the entering body can stop
    // the teleport.
    s.trigger->exit = true;
    s.trigger->onTriggerEnter(*s.creatureBody);
    EXPECT_EQ(s.creatureBody->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(s.blink->blackouts.empty());
    EXPECT_TRUE(s.achievements->granted.empty());

    // A second scene is needed because the first one already has an exit point.
    PocketScene noExits;
    noExits.trigger->exit = true;
    noExits.begin();
    noExits.trigger->onTriggerEnter(*noExits.playerBody);  // an exit with no exit point in the scene
    EXPECT_EQ(noExits.playerAt(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(noExits.save->canSave);
    // PocketScene never sets the far plane, so 1000 is the untouched value; a completed exit would
    // have left 20.
    EXPECT_FLOAT_EQ(noExits.camera->farClipPlane, 1000);
}

}  // namespace
