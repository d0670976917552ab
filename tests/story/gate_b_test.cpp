/*
 * Runs the gate B ending against a simulated world and checks its sounds, camera shakes,
 * helicopters and end screen by time. GateB wires an exit component that stays off until begin()
 * enables it, and begin() returns the zero point that later times are measured from. ExitVolumes
 * adds the trigger volumes on top, with the siren, door and spinning helicopter they act on. Tests
 * set their switches first, step the world to just before or after a due moment, then read what
 * the fakes recorded.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "player/scene_helpers.hpp"
#include "story/exit1.hpp"
#include "story/exit1_trigger.hpp"
#include "story_scene.hpp"

using namespace storytest;

namespace {

struct GateB : StoryScene {
    story::EXIT1* exit = nullptr;
    FakeApache *apache1 = nullptr, *apache2 = nullptr, *apache3 = nullptr;
    engine::GameObject* smoke = nullptr;
    devices::DoorScript* squadDoor = nullptr;
    engine::GameObject* canvas = nullptr;

    GateB() {
        auto& area = world.createObject("EXIT1");
        exit = &area.addComponent<story::EXIT1>();
        // The exit is switched off before a frame has run, so its timeline cannot start while the
        // fields below are still being filled in.
        exit->setEnabled(false);
        exit->alarm = &source("alarm");
        exit->music1 = &source("music1");
        exit->music2 = &source("music2");
        exit->music2->setVolume(0);
        exit->AW = &source("AW");
        exit->AWFailed = &source("AWFailed");
        exit->Explode = &source("Explode");
        exit->siren = &source("siren");
        exit->shoot = &source("shoot");
        auto& holder = world.createObject("apache1");
        // The exit is handed the holder while the recorder sits on its child, so the "Return"
        // expected of this helicopter has to reach it from the parent. The other two carry the
        // recorder on the very object the exit gets.
        apache1 = &holder.createChild("Apache").addComponent<FakeApache>();
        exit->apache1 = &holder;
        // Each pair holds the address of a member pointer, so the loop body fills in apache2 and
        // apache3 themselves. Both start inactive, which lets a test see them switched on at 12 s.
        for (auto [name, heli] : {std::pair{"apache2", &apache2}, std::pair{"apache3", &apache3}}) {
            auto& o = world.createObject(name);
            *heli = &o.addComponent<FakeApache>();
            o.setActive(false);
        }
        exit->apache2 = &apache2->gameObject();
        exit->apache3 = &apache3->gameObject();
        smoke = &world.createObject("Smoke");
        smoke->setActive(false);
        apache2->smoke = smoke;
        // Soldiers start 9 units from their posts, at x 10 against 1 and x -10 against -1.
        // Stopping within 1 unit leaves 8 to walk, which sets the time of the shot.
        exit->MTF1 = &point("MTF1", {10, 0, 0});
        exit->MTF2 = &point("MTF2", {-10, 0, 0});
        exit->MTFpoint1 = &point("MTFpoint1", {1, 0, 0});
        exit->MTFpoint2 = &point("MTFpoint2", {-1, 0, 0});
        squadDoor = &addDoor({0, 0, 8});
        exit->MTFDoor = squadDoor;
        // Starts hidden, so a test can see it shown with the soldiers' shot and hidden again once
        // the end screen is up.
        canvas = &world.createObject("canvas");
        canvas->setActive(false);
        exit->canvas = canvas;
        world.runFrames(1);
    }
    double begin() {
        // Read before enabling, so sounds the exit starts at once measure as 0 s from here.
        const double t0 = world.time().time;
        exit->setEnabled(true);
        return t0;
    }
    // Gives the first start in world time, so callers subtract t0. A clip that never played gives
    // -1, which also fails the timing checks, since -1 - t0 lies below every time expected.
    double startOf(const char* clipName) {
        const auto times = startTimesOf(clipName);
        return times.empty() ? -1 : times.front();
    }
};

TEST(GateBExit, AnEnabledWarheadDetonatesAt86point5AndEndsWithEndingThree) {
    GateB s;
    const double t0 = s.begin();
    s.runUntil(t0 + 12.05);
    EXPECT_TRUE(s.apache2->gameObject().activeSelf());
    EXPECT_TRUE(s.apache3->gameObject().activeSelf());
    const double shown = s.runUntilEndScreen(t0 + 120);
    EXPECT_NEAR(shown - t0, 90.5, 0.05);
    EXPECT_EQ(s.endingPlayed(), std::nullopt) << "the ending's clip comes 2 s after the end screen";
    // The ending's clip is due 2 s after the end screen, so a tenth more is enough to catch it.
    s.runUntil(shown + 2.1);
    EXPECT_EQ(s.endingPlayed(), 3);
    EXPECT_NEAR(s.startOf("682Battle") - t0, 0, 0.03);
    EXPECT_NEAR(s.startOf("GateB2") - t0, 0, 0.03);
    EXPECT_NEAR(s.startOf("DetonatingAlphaWarheads") - t0, 29.5, 0.05);
    EXPECT_NEAR(s.startOf("Siren") - t0, 41.5, 0.05);
    EXPECT_NEAR(s.startOf("Nuke2") - t0, 86.5, 0.05);
    EXPECT_EQ(s.startOf("Gunshot"), -1);
    EXPECT_EQ(s.startOf("AlphaWarheadsFail"), -1);
    // Only the first six shakes have their times checked, and the size test keeps the index inside
    // this list. Each shake is still collected, so a seventh would fail the comparison of amounts
    // and durations below.
    const std::vector<double> shakeTimes{0.1, 2.5, 16.5, 25.5, 26.8, 29.5};
    std::vector<std::pair<float, float>> shakes;
    for (const auto& k : s.shake->shakes) {
        if (shakes.size() < shakeTimes.size()) {
            EXPECT_NEAR(k.at - t0, shakeTimes[shakes.size()], 0.05);
        }
        shakes.emplace_back(k.amount, k.duration);
    }
    EXPECT_EQ(shakes, (std::vector<std::pair<float, float>>{{0.5f, 0.3f}, {0.5f, 0.2f}, {3, 2.5f}, {2, 1.5f}, {2.5f, 2}, {4, 2}}));
    EXPECT_EQ(s.apache2->calls, std::vector<std::string>{"Crash"});
    EXPECT_EQ(s.apache1->calls, std::vector<std::string>{"Return"});
    EXPECT_EQ(s.apache3->calls, std::vector<std::string>{"Return"});
    EXPECT_TRUE(s.smoke->activeSelf());
    EXPECT_FALSE(s.end->input->activeSelf());
    EXPECT_EQ(s.exit->MTF1->transform().position().x, 10) << "the soldiers never move";
    EXPECT_FALSE(s.canvas->activeSelf()) << "the overlay gives way to the end screen";
}

TEST(GateBExit, AFailedWarheadBringsTheSoldiersWhoseShotEndsWithEndingTwo) {
    GateB s;
    // Must come before begin(), so the timeline runs with the warhead off from its first frame.
    s.exit->setAWEnabled(false);
    const double t0 = s.begin();
    // The two stops lie 0.05 s either side of 71.5 s, proving that the failure is neither early
    // nor late.
    s.runUntil(t0 + 71.45);
    EXPECT_EQ(s.startOf("AlphaWarheadsFail"), -1);
    EXPECT_FALSE(s.exit->failed);
    s.runUntil(t0 + 71.55);
    EXPECT_NEAR(s.startOf("AlphaWarheadsFail") - t0, 71.5, 0.05);
    EXPECT_FALSE(s.squadDoor->opened);
    // 8 units at 2 a second until both are within 1 of their posts.
    s.runUntil(t0 + 75.45);
    EXPECT_EQ(s.startOf("Gunshot"), -1);
    s.runUntil(t0 + 75.6);
    EXPECT_NEAR(s.startOf("Gunshot") - t0, 75.5, 0.05);
    EXPECT_TRUE(s.squadDoor->opened);
    EXPECT_TRUE(s.canvas->activeSelf());
    const double shown = s.runUntilEndScreen(t0 + 120);
    // With the shot at 75.5 s the end screen is due at about 79.5 s, well inside the 120 s limit.
    EXPECT_NEAR(shown - s.startOf("Gunshot"), 4, 0.05);
    s.runUntil(shown + 2.1);
    EXPECT_EQ(s.endingPlayed(), 2);
    EXPECT_EQ(s.startTimesOf("Gunshot").size(), 1u) << "soldiers that stay at their posts fire no second time";
    EXPECT_EQ(s.startOf("Nuke2"), -1);
}

TEST(GateBExit, TheFirstMusicFadesOutOverTwoSecondsAsTheExitMusicFadesIn) {
    GateB s;
    const double t0 = s.begin();
    s.runUntil(t0 + 1);
    EXPECT_NEAR(s.exit->music1->volume(), 0.5f, 0.02);
    EXPECT_NEAR(s.exit->music2->volume(), 0.5f, 0.02);
    // A straight fall of one half a second would reach -0.5 by now, so the exact 0 shows that the
    // fade stops at its end.
    s.runUntil(t0 + 3);
    EXPECT_EQ(s.exit->music1->volume(), 0);
    EXPECT_NEAR(s.exit->music2->volume(), 1, 0.02);
}

struct ExitVolumes : GateB {
    engine::GameObject* rot1 = nullptr;
    FakeApache* heli = nullptr;
    player::RotateObject* spin = nullptr;
    devices::DoorScript* door = nullptr;
    engine::AudioSource* siren = nullptr;

    // The GateB constructor has already run, so the world and the disabled exit exist when the
    // volumes' props are added.
    ExitVolumes() {
        sounds().AlarmSFX = {clip("Alarm"), clip("Alarm3"), clip("Alarm4")};
        rot1 = &world.createObject("rot1");
        spin = &rot1->addComponent<player::RotateObject>();
        heli = &rot1->createChild("Helicopter").addComponent<FakeApache>();
        // The helicopter starts off while its parent spins. Volumes of kind 1 and 2 swap the two,
        // so both states have to be set up this way round.
        heli->setEnabled(false);
        door = &addDoor({0, 0, -8});
        siren = &source("Siren");
    }
    // Whatever its kind, a volume gets the same props, so a test can also check that a kind leaves
    // alone what is not its own.
    story::EXIT1Trigger& volume(int kind) {
        auto& o = world.createObject("Volume");
        o.addComponent<engine::BoxCollider>().setIsTrigger(true);
        auto& t = o.addComponent<story::EXIT1Trigger>();
        t.Trigger = kind;
        t.Siren = siren;
        t.rot1 = rot1;
        t.door1 = door;
        t.exit1_event = exit;
        return t;
    }
    engine::BoxCollider& creature() { return world.createObject("Creature").addComponent<engine::BoxCollider>(); }
};

TEST(GateBVolumes, OnlyThePlayerSetsOffAVolumeAndKindsOutsideOneToThreeNeverDoAnything) {
    for (int kind : {0, 1, 2, 3, 4}) {
        ExitVolumes s;
        story::EXIT1Trigger& t = s.volume(kind);
        // The handle turns false once the volume's object is destroyed, whereas the reference t
        // would dangle. After the player's entry only the handle is read.
        engine::Handle<engine::GameObject> o = &t.gameObject();
        t.onTriggerEnter(s.creature());
        s.world.runFrames(1);
        EXPECT_TRUE(o) << kind;
        EXPECT_FALSE(s.exit->enabled());
        EXPECT_FALSE(s.heli->enabled());
        t.onTriggerEnter(*s.playerBody);
        s.world.runFrames(1);
        EXPECT_EQ(static_cast<bool>(o), kind < 1 || kind > 3) << kind << ": a kind of 1 to 3 fires once and goes";
    }
}

TEST(GateBVolumes, TheAlarmSoundsTheSirenAndFreesTheHelicopter) {
    ExitVolumes s;
    s.volume(1).onTriggerEnter(*s.playerBody);
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("Siren"), std::vector<std::string>{"Alarm3"});
    EXPECT_TRUE(s.heli->enabled());
    EXPECT_FALSE(s.spin->enabled());
    EXPECT_TRUE(s.heli->calls.empty());
    EXPECT_FALSE(s.exit->enabled());
}

TEST(GateBVolumes, TheExitShutsTheDoorForGoodAndStartsTheEnding) {
    // A door that is already shut has to stay shut, so the volume cannot simply flip its state.
    for (bool open : {true, false}) {
        ExitVolumes s;
        if (open) s.door->UseDoor(true);
        s.world.runFrames(1);
        s.volume(2).onTriggerEnter(*s.playerBody);
        s.world.runFrames(1);
        EXPECT_FALSE(s.door->opened) << open;
        for (auto* button : s.door->gameObject().getComponentsInChildren<devices::testhand>(true))
            EXPECT_FALSE(button->door) << "the door's buttons no longer work it";
        EXPECT_TRUE(s.exit->enabled());
        EXPECT_EQ(s.heli->calls, std::vector<std::string>{"ChangeLook"}) << "it stops facing the player";
        EXPECT_TRUE(s.heli->enabled());
        EXPECT_FALSE(s.spin->enabled());
        EXPECT_EQ(s.startTimesOf("682Battle").size(), 1u) << "the exit's ending has begun";
    }
}

TEST(GateBVolumes, TheSkyVolumeOpensTheFarViewWithoutFog) {
    ExitVolumes s;
    auto& camera = s.world.createObject("Main Camera");
    camera.setTag("MainCamera");
    auto& cam = camera.addComponent<engine::Camera>();
    cam.farClipPlane = 20;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    auto& fog = s.player.object->addComponent<FakePlayerFog>();
    fog.globalFog = &camera.addComponent<engine::GlobalFogEffect>();
    // No frame runs after this call, so the camera and fog changes have to happen inside
    // onTriggerEnter itself. The volume is given neither object and has to find them on its own.
    s.volume(3).onTriggerEnter(*s.playerBody);
    EXPECT_EQ(cam.farClipPlane, 150);
    EXPECT_EQ(cam.clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_FALSE(fog.globalFog->enabled());
}

}  // namespace
