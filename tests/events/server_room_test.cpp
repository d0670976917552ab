// The server room: the guard and the shy creature's scene, the doors and the two levers.
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animation.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room2servers.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using engine::Vec3;

// Builds the room round the script and runs its first frame, so a test starts with the scene under
// way or, given a saved state, with the room restored.
struct ServerRoom : eventtest::Scene {
    explicit ServerRoom(int saved = 0) : Scene("room2servers") {
        sounds().ZEV096Guard = {clip("096ServerRoom1", 5), clip("096ServerRoom2", 3)};
        sounds().GunshotSFX = clip("Gunshot", 0.05f);
        hub = &world.createObject("Rooms").addComponent<world::RoomTemplates>();
        auto& catalogue = world.createObject("Resources").addComponent<content::ResourcesManager>();
        catalogue.Objects.push_back(engine::makeTemplate("096", [](engine::GameObject& o) { o.setTag("zev096"); }));
        for (float z : {-10.f, 10.f}) {
            auto& d = world.createObject("Door").addComponent<devices::DoorScript>();
            d.transform().setPosition({0, 0, z});
            // Each button points at its own door. That link is what live() reads, so a button cut
            // off from its door counts as dead.
            d.gameObject().createChild("Button").addComponent<devices::testhand>().door = &d;
            doors.push_back(&d);
        }
        // One door starts open and one shut, so the first test can see the scene close a door that
        // really was open.
        doors[0]->opened = true;
        for (const char* name : {"GeneratorLever", "PowerLever"}) {
            engine::GameObject& handle = room->createChild(name).createChild("Handle");
            handle.addComponent<engine::BoxCollider>();
            levers.push_back(&handle.addComponent<devices::Lever>());
            levers.back()->rotationX = -90;
        }
        host = &room->createChild("room2servers");
        auto part = [&](const char* name, Vec3 at = {}, bool shown = true) -> engine::GameObject& {
            engine::GameObject& o = host->createChild(name);
            o.transform().setPosition(at);
            o.setActive(shown);
            return o;
        };
        part("DoorPoint1", {0, 0, -9});
        part("DoorPoint2", {0, 0, 9});
        part("ShyPoint", {2, 0, 0});
        part("GuardPoint", {-2, 0, 0});
        part("GuardPoint2", {0, 0, 3});
        // Decals and the generator's running part start hidden, so finding them shown proves that
        // the script did it.
        decals = &part("Decals", {}, false);
        generator = &part("GeneratorRunning", {}, false);
        part("Guard", {-3, 0.9f, 4});
        part("Shy", {3, 1.1f, -4});
        part("Source").addComponent<engine::AudioSource>();
        part("GuardVoice").addComponent<engine::AudioSource>();
        // Has to come before the fit and the first frame, since the script chooses between playing
        // the scene and restoring the room from this value.
        lv->EventState = saved;
        events::room2servers::script().fit(*host, *room);
        script = host->getComponent<events::room2servers>();
        script->lv = lv;
        playerBox = &player->addComponent<engine::BoxCollider>();
        world.runFrames(1);
    }
    bool live(devices::DoorScript* d) const {
        return d->gameObject().getComponentInChildren<devices::testhand>(true)->door.get() == d;
    }
    void pull(int lever) {
        // Use only moves the lever; the frame after it lets the script read the new position and
        // update the state, the buttons and the generator.
        levers[lever]->Use();
        world.runFrames(1);
    }
    std::size_t creatures() const { return world.findGameObjectsWithTag("zev096").size(); }

    world::RoomTemplates* hub = nullptr;
    std::vector<devices::DoorScript*> doors;
    std::vector<devices::Lever*> levers;  // 0 generator, 1 power
    engine::GameObject* host = nullptr;
    engine::GameObject* decals = nullptr;
    engine::GameObject* generator = nullptr;
    events::room2servers* script = nullptr;
    engine::BoxCollider* playerBox = nullptr;
};

// Follows one scene of about 29 s by stopping just after each turn: 0.6 while the guard walks, 0
// once he halts, 1.9 when he moves again, then the burst of fire. The order at the end matters
// too: at kPlaced the figures are hidden and the creature stands in the room while the doors are
// still shut, and they open only with kOver.
TEST(ServerRoom, TheSceneRunsBehindShutDoorsAndLeavesBloodTheCreatureAndOpenDoors) {
    ServerRoom r;
    EXPECT_FALSE(r.doors[0]->opened);
    EXPECT_FALSE(r.live(r.doors[0]) || r.live(r.doors[1]));
    EXPECT_EQ(r.starts("096ServerRoom1"), 1);
    EXPECT_NEAR(r.script->guard->getComponent<engine::NavMeshAgent>()->speed(), 0.6f, 1e-5f);
    EXPECT_TRUE(r.script->eventRunning()) << "the culling keeps the room through the scene";
    r.world.runFor(7.1f);
    EXPECT_EQ(r.script->guard->getComponent<engine::NavMeshAgent>()->speed(), 0) << "the guard halts at 7 s";
    r.world.runFor(11);  // 18.1 s
    EXPECT_NEAR(r.script->guard->getComponent<engine::NavMeshAgent>()->speed(), 1.9f, 1e-5f);
    r.world.runFor(2.5f);  // 20.6 s: firing
    EXPECT_TRUE(r.script->shooting);
    r.world.runFor(0.5f);  // 21.1 s
    EXPECT_FALSE(r.script->shooting);
    // The number of shots may vary from run to run, so it is held to a range here and kept, to
    // show later that no further shot followed.
    const int shots = r.starts("Gunshot");
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 6);
    EXPECT_EQ(r.blink->LightBlink, 3);
    EXPECT_EQ(r.starts("096ServerRoom2"), 1);
    EXPECT_FALSE(r.script->guard->activeSelf() || r.script->zev096->activeSelf());
    EXPECT_TRUE(r.decals->activeSelf());
    // This is a new object made from the catalogue's "096" template and found by its tag, not the
    // scene's own figure, which was hidden just above.
    EXPECT_EQ(r.creatures(), 1u);
    EXPECT_EQ(r.lv->EventState, events::room2servers::kPlaced);
    EXPECT_FALSE(r.doors[0]->opened);
    r.world.runFor(8);
    EXPECT_EQ(r.lv->EventState, events::room2servers::kOver);
    EXPECT_TRUE(r.doors[0]->opened && r.doors[1]->opened);
    EXPECT_EQ(r.starts("Gunshot"), shots) << "the last shot fired and scheduled no other";
}

// The states after the entry work out as 4, plus 1 for the generator, plus 2 for the power. The
// power is on at first, so raising the generator gives 4 + 1 + 2 = 7, dropping the power 5,
// dropping the generator 4, and restoring the power 6. The buttons work at 7 alone, while the
// generator's part follows its own lever at 7 and 5.
TEST(ServerRoom, ThePlayersWalkInShutsTheDoorsAndOnlyBothLeversGiveTheButtonsBack) {
    ServerRoom r(events::room2servers::kOver);
    EXPECT_TRUE(r.doors[0]->opened && r.doors[1]->opened);
    r.script->onTriggerEnter(*r.playerBox);
    EXPECT_EQ(r.lv->EventState, events::room2servers::kEntered);
    EXPECT_FALSE(r.doors[0]->opened || r.doors[1]->opened);
    struct Step {
        int lever;
        int state;
        bool live, generatorShown;
    };
    // Both start at their minimum: the generator off, the power on.
    for (const Step& s : {Step{0, 7, true, true}, Step{1, 5, false, true}, Step{0, 4, false, false}, Step{1, 6, false, false}}) {
        SCOPED_TRACE(s.state);
        r.pull(s.lever);
        EXPECT_EQ(r.lv->EventState, s.state);
        EXPECT_EQ(r.live(r.doors[0]), s.live);
        EXPECT_EQ(r.generator->activeSelf(), s.generatorShown);
    }
}

TEST(ServerRoom, ARestoreRebuildsTheRoomFromItsStateWithoutPlayingTheSceneAgain) {
    struct Case {
        int saved;
        bool open, live;
        int becomes;
    };
    // Saved 3 is a passing state and has moved on to 1, with the doors open, by the end of the
    // run; the other values stay as they were saved. In the lever states 4 to 7 the doors are
    // shut, and just 7 gives the buttons back.
    for (const Case& k : {Case{1, true, false, 1}, Case{2, false, false, 2}, Case{3, true, false, 1}, Case{4, false, false, 4},
                          Case{5, false, false, 5}, Case{6, false, false, 6}, Case{7, false, true, 7}}) {
        SCOPED_TRACE(k.saved);
        ServerRoom r(k.saved);
        // Longer than the whole scene, so a scene that started again, even late, would have left
        // its sound or its creature behind.
        r.world.runFor(30);
        EXPECT_EQ(r.starts("096ServerRoom1"), 0);
        EXPECT_EQ(r.creatures(), 0u) << "the creature comes back with the level, not from the scene";
        EXPECT_TRUE(r.decals->activeSelf());
        EXPECT_FALSE(r.script->guard->activeSelf());
        EXPECT_EQ(r.doors[0]->opened, k.open);
        EXPECT_EQ(r.doors[1]->opened, k.open);
        EXPECT_EQ(r.lv->EventState, k.becomes);
        // Below 4 the table's live column is not compared, so its values there say nothing about
        // the buttons.
        if (k.saved >= 4) {
            EXPECT_EQ(r.live(r.doors[0]), k.live);
        }
    }
}

TEST(ServerRoom, TheLightsFlickerOnlyWhileThePlayerIsInTheRoomDuringTheScene) {
    for (const char* where : {"room2servers", "room2"}) {
        SCOPED_TRACE(where);
        ServerRoom r;
        r.hub->roomName = where;
        // Ends long before the shots at about 20 s, so a blink counted here belongs to the flicker
        // during the scene and not to the firing.
        r.world.runFor(5);
        EXPECT_EQ(r.blink->LightBlink > 0, std::string(where) == "room2servers");
    }
}

}  // namespace
