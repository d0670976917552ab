// Security monitors (the picture taken by hand, glitches, the stare hazard on
// its single-precision clock) and lockdown monitors (blinking until the lockdown ends).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/camera_monitor.hpp"
#include "devices/lockdown_monitor.hpp"
#include "engine/anim/animation.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "testkit/world/world_scene.hpp"

namespace devices {
namespace {

using namespace testkit;
using engine::Vec3;

// A 4 by 4 picture with four bytes a pixel needs 64 bytes. Each call makes a separate object, and
// the tests tell the pictures apart by pointer, not by content.
engine::TexturePtr texture(const char* name) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->width = t->height = 4;
    t->rgba.assign(64, 255);
    return t;
}

// The player 3 in front of a monitor on the wall, looking at it.
struct MonitorScene : worldtest::Scene {
    CameraMonitor* monitor = nullptr;
    engine::Camera* eye = nullptr;
    FakeHeartbeat* heart = nullptr;
    FakeLookAt* view = nullptr;
    FakeSettings* settings = nullptr;
    FakeMotionBlur* blur = nullptr;
    FakeItemsStatus* worn = nullptr;
    engine::BrightnessEffect* brightness = nullptr;
    engine::MaterialPtr screen = std::make_shared<engine::Material>();
    engine::TexturePtr live = texture("live"), broadcast = texture("079"), stare1 = texture("stare1"), stare2 = texture("stare2");
    double started = 0;

    explicit MonitorScene(bool ignore = false) {
        engine::addRenderServices(world);  // the renderers' "seen" flags
        sounds().ZEV079Broadcast = {worldtest::clip("Broadcast1"), worldtest::clip("Broadcast3")};
        // A single clip leaves no choice for the sting, so the tests can look for it by name.
        sounds().HorrorSFX = {worldtest::clip("Horror0")};
        addHub();
        addPlayer({0, 0, 3}).object->addComponent<engine::CharacterController>();
        engine::GameObject& body = *player.object;
        heart = &body.addComponent<FakeHeartbeat>();
        blur = &body.addComponent<FakeMotionBlur>();
        worn = &body.addComponent<FakeItemsStatus>();
        auto& second = world.createObject("SecondPlayerPoint", &body.transform());
        second.setTag("SecondPlayerPoint");
        second.transform().setLocalPosition({0, 0.5f, 0});
        second.addComponent<engine::SphereCollider>().setRadius(0.1f);
        auto& eyeObject = world.createObject("MainCamera", &body.transform());
        eyeObject.setTag("MainCamera");
        eyeObject.transform().setLocalPosition({0, 0.7f, 0});
        eye = &eyeObject.addComponent<engine::Camera>();
        view = &eyeObject.addComponent<FakeLookAt>();
        brightness = &eyeObject.addComponent<engine::BrightnessEffect>();
        settings = &world.createObject("Settings").addComponent<FakeSettings>();
        // The setting is the base that the stare darkens and that a release must restore. It
        // differs from 1 so that a fixed value in its place would be noticed.
        settings->brightnessValue = 1.5f;
        // The player faces the wall before the monitor is made, so the stare can begin with the
        // first tick and tick numbers match stare steps.
        lookAtMonitor();

        screen->mainTexture = live;
        auto templ = engine::makeTemplate("Monitor", [this, ignore](engine::GameObject& root) {
            root.transform().setLocalPosition({0, 1.2f, 0});
            auto& glass = root.createChild("Screen");
            auto& r = glass.addComponent<engine::MeshRenderer>();
            r.mesh = engine::makeBoxMesh({1, 0.6f, 0.05f});
            r.setMaterial(screen);
            // This camera draws into the same picture that the screen's material shows, so a
            // picture taken here appears on the monitor.
            auto& camObject = root.createChild("SecurityCamera");
            camObject.transform().setLocalPosition({5, 2, 5});
            auto& cam = camObject.addComponent<engine::Camera>();
            cam.targetTexture = live;
            auto& m = root.addComponent<CameraMonitor>();
            m.cam = &cam;
            m.cameraMaterial = screen;
            m.cameraSprite = live;
            m.zev079 = broadcast;
            m.sprites = {stare1, stare2};
            m.ignoreZEV895 = ignore;
        });
        monitor = world.instantiate(templ).getComponent<CameraMonitor>();
        world.runFrames(1);
        // Ticks are counted from this moment, after the monitor's first frame.
        started = world.time().time;
    }
    // The eye 3 from the screen, turned to face it.
    void lookAtMonitor() { player.object->transform().setRotation(engine::Quat::euler({0, 180, 0})); }
    void lookAway() { player.object->transform().setRotation(engine::Quat::identity()); }
    // Stops 0.01 s after the given tick, so that tick has run and the following one has not.
    // Counting from the start keeps errors from adding up over many calls.
    void untilTick(int n) { runUntil(started + n * CameraMonitor::kTickSeconds + 0.01); }
    bool viewHeld() const { return view->toLook.get() == &monitor->gameObject(); }
};

// The clock gains 0.2 a tick. It falls just short of 5 at tick 25 and passes it at tick 26, the
// first of the hold, with a blood loss of 1. By tick 60 that is 60 - 25 = 35.
TEST(CameraMonitor, AnUnbrokenStareHoldsAtTick26StingsAt61AndKillsAt121) {
    MonitorScene s;
    s.untilTick(25);
    EXPECT_FLOAT_EQ(s.monitor->stareTime, 5.0f);
    EXPECT_LT(s.monitor->stareTime, 5.0f) << "25 single-precision steps of 0.2 fall short of 5";
    EXPECT_FALSE(s.viewHeld());
    s.untilTick(26);
    EXPECT_TRUE(s.viewHeld());
    EXPECT_TRUE(s.heart->noChange);
    EXPECT_EQ(s.heart->bloodloss, 1);
    // At 5.2 s the brightness is 1.5 * 24.8 / 30 = 1.24, so the screen darkens in proportion to
    // the stare.
    EXPECT_NEAR(s.brightness->intensity, 1.5f * (30 - 5.2f) / 30, 1e-4);
    s.untilTick(60);
    EXPECT_EQ(s.heart->bloodloss, 35) << "one more every tick";
    EXPECT_TRUE(s.startTimesOf("Horror0").empty());
    s.untilTick(61);
    // Sixty-one steps of 0.2 would give 12.2, but the sting sets the clock to exactly 13. The 60
    // ticks after it add 12 and bring it to about 25 at tick 121, where the kill comes.
    EXPECT_EQ(s.monitor->stareTime, 13.0f);
    EXPECT_EQ(s.startTimesOf("Horror0").size(), 1u);
    EXPECT_TRUE(s.player.health->noBlurChange);
    EXPECT_EQ(s.blur->inPD, 1);
    s.untilTick(120);
    EXPECT_TRUE(s.player.health->bloodlessHits.empty());
    EXPECT_EQ(s.startTimesOf("Horror0").size(), 1u) << "the sting sounds once a stare";
    s.untilTick(121);
    ASSERT_EQ(s.player.health->bloodlessHits.size(), 1u);
    EXPECT_EQ(s.player.health->bloodlessHits[0], (std::pair<float, std::string>{99999, ""}));
    EXPECT_GE(s.blur->inPD, 1);
}

TEST(CameraMonitor, LookingAwayOrLosingSightOfTheScreenStartsTheStareAgainAndReleases) {
    // Each pass breaks one condition and keeps the other: first the player turns away from a
    // visible screen, then he still faces one that is not drawn. Either must undo the whole hold.
    for (bool outOfSight : {false, true}) {
        SCOPED_TRACE(outOfSight ? "screen out of sight" : "looking away");
        MonitorScene s;
        s.untilTick(30);
        ASSERT_TRUE(s.viewHeld());
        if (outOfSight) {
            s.monitor->screenRenderer->setEnabled(false);  // the rays still reach the player
        } else {
            s.lookAway();
        }
        // Two ticks are allowed for the release, which has to clear the view, the heart's lock and
        // the blood loss and put the brightness back to the setting.
        s.untilTick(32);
        EXPECT_EQ(s.monitor->stareTime, 0.0f);
        EXPECT_FALSE(s.view->toLook);
        EXPECT_FALSE(s.heart->noChange);
        EXPECT_EQ(s.heart->bloodloss, 0);
        EXPECT_FLOAT_EQ(s.brightness->intensity, 1.5f);
    }
}

TEST(CameraMonitor, AnIdleMonitorLeavesWhatOthersSetAndAViewedScreenKeepsItsHold) {
    MonitorScene s;
    // With the video off no stare builds up even though the player faces the screen. A monitor
    // that reset its targets on every idle tick would overwrite the values set below.
    s.hub->zev895video = false;
    s.brightness->intensity = 5.25f;  // night vision's brightness
    auto& other = s.world.createObject("Target");
    s.view->toLook = &other;
    s.heart->noChange = true;
    s.heart->bloodloss = 40;
    s.untilTick(20);
    EXPECT_EQ(s.monitor->stareTime, 0.0f);
    EXPECT_EQ(s.brightness->intensity, 5.25f);
    EXPECT_EQ(s.view->toLook.get(), &other);
    EXPECT_EQ(s.heart->bloodloss, 40);

    MonitorScene held;
    held.untilTick(30);
    // Set while the hold is in place and before the player turns away, so that the release is
    // tested against it.
    held.worn->monitor = &held.world.createObject("ScreenItem");
    held.lookAway();
    held.untilTick(32);
    EXPECT_TRUE(held.viewHeld()) << "viewing a screen item, the monitor releases nothing";
}

// Counts, after the frame's timed calls, the pictures asked of two cameras.
struct RenderProbe : engine::Component {
    engine::Handle<engine::Camera> security, coffin;
    int securityPictures = 0, coffinPictures = 0;
    // Adds 0 or 1 for each camera per frame. An empty handle counts as 0, so the probe also works
    // before its cameras are assigned.
    void lateUpdate() override {
        securityPictures += security && security->renderRequested();
        coffinPictures += coffin && coffin->renderRequested();
    }
};

TEST(CameraMonitor, ThePictureIsTakenEveryTickAndTheCoffinCameraTakesOverDuringAStare) {
    MonitorScene s;
    // The animation sits two levels above the coffin camera. The monitor is handed neither of
    // them: the camera's tag is its way in.
    auto& rig = s.world.createObject("Rig");
    auto& mount = s.world.createObject("Mount", &rig.transform());
    auto& coffinObject = s.world.createObject("CoffinCamera", &mount.transform());
    coffinObject.setTag("ZEV895CAM");
    auto& coffin = coffinObject.addComponent<engine::Camera>();
    // Camera and sway both start switched off, so finding the sway on after the stare shows that
    // the monitor did it.
    coffin.setEnabled(false);
    auto& sway = rig.addComponent<engine::Animation>();
    sway.setEnabled(false);
    auto& probe = s.world.createObject("Probe").addComponent<RenderProbe>();
    probe.security = s.monitor->cam.get();
    probe.coffin = &coffin;
    s.untilTick(25);
    EXPECT_EQ(probe.securityPictures, 25);
    EXPECT_EQ(probe.coffinPictures, 0);
    EXPECT_FALSE(sway.enabled());
    s.untilTick(35);
    // The counts add up to one picture a tick: 26 from the monitor's own camera and 9 from the
    // coffin camera, for ticks 27 to 35.
    EXPECT_EQ(probe.securityPictures, 26) << "tick 26 still drew its own camera: the stare held after the picture";
    EXPECT_EQ(probe.coffinPictures, 9);
    EXPECT_TRUE(sway.enabled());
    EXPECT_FALSE(s.monitor->cam->enabled()) << "drawn by hand, never left on";
}

TEST(CameraMonitor, BroadcastsGlitchOneTickInAHundredUnlessTheMonitorIgnoresThem) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignoring" : "glitching");
        MonitorScene s(ignore);
        // Keeps the stare hazard out of a run of a thousand ticks, which would otherwise kill the
        // player at tick 121.
        s.hub->zev895video = false;
        int glitches = 0;
        for (int tick = 1; tick <= 1000; ++tick) {
            s.untilTick(tick);
            if (s.screen->mainTexture == s.broadcast) {
                ++glitches;
                // Steps past the 0.1 s a glitch lasts. The extra time does not shift later ticks,
                // because untilTick counts from the start.
                s.runUntil(s.world.time().time + 0.11);
                EXPECT_EQ(s.screen->mainTexture, s.live) << "the feed is back 0.1 s later";
            }
        }
        const std::size_t voices = s.startTimesOf("Broadcast1").size() + s.startTimesOf("Broadcast3").size();
        EXPECT_EQ(voices, static_cast<std::size_t>(glitches));
        if (ignore) {
            EXPECT_EQ(glitches, 0);
        } else {
            // One in a hundred gives about 10 in 1000 ticks. The wide bounds allow for chance and
            // still catch a rate that is far off.
            EXPECT_GT(glitches, 3);
            EXPECT_LT(glitches, 25);
        }
    }
}

TEST(CameraMonitor, WithHighFrameRateTheStareLeavesTheBlurAlone) {
    MonitorScene s;
    s.settings->high_fps = true;
    // Tick 70 is past the sting at 61, so the sound must have played once while the blur stayed
    // untouched.
    s.untilTick(70);
    EXPECT_EQ(s.blur->inPD, 0);
    EXPECT_FALSE(s.player.health->noBlurChange);
    EXPECT_EQ(s.startTimesOf("Horror0").size(), 1u);
}

struct LockdownScene : worldtest::Scene {
    LockDownMonitor* monitor = nullptr;
    engine::GameObject *m1 = nullptr, *m2 = nullptr, *clear = nullptr;
    explicit LockdownScene(int zone) {
        addHub();
        auto templ = engine::makeTemplate("LockDownMonitor", [zone](engine::GameObject& root) {
            auto& m = root.addComponent<LockDownMonitor>();
            m.zone = zone;
            // The three screens start hidden, so whatever shows later was switched on by the
            // monitor.
            for (const char* name : {"Screen1", "Screen2", "Clear"}) root.createChild(name).setActive(false);
            m.m1 = &root.transform().find("Screen1")->gameObject();
            m.m2 = &root.transform().find("Screen2")->gameObject();
            m.clear = &root.transform().find("Clear")->gameObject();
        });
        // The screens are looked up again in the instance, because the objects made inside the
        // function belong to the template.
        auto& root = world.instantiate(templ);
        monitor = root.getComponent<LockDownMonitor>();
        m1 = &root.transform().find("Screen1")->gameObject();
        m2 = &root.transform().find("Screen2")->gameObject();
        clear = &root.transform().find("Clear")->gameObject();
    }
    // Joins a mark for each visible screen, so two lit at once would read as "12" and fail the
    // comparison with a single mark.
    std::string showing() const {
        return std::string(m1->activeSelf() ? "1" : "") + (m2->activeSelf() ? "2" : "") + (clear->activeSelf() ? "C" : "");
    }
};

TEST(LockDownMonitor, BlinksEverySecondWhileItsLockdownLastsThenShowsClearForGood) {
    struct Case {
        int zone;
        int infectionRoom;  // -1 none, 0 locked, 2 locked in a room the culling hid
    };
    // Zone 1 follows the hub's lockdown flag and zone 2 the infection room's closed flag. The last
    // case hides the room's object, which the monitor must still find.
    for (Case c : {Case{1, -1}, Case{2, 0}, Case{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.zone << " " << c.infectionRoom);
        LockdownScene s(c.zone);
        FakeInfectionRoom* room = nullptr;
        if (c.infectionRoom >= 0) {
            engine::GameObject& chamber = s.world.createObject("008");
            room = &chamber.addComponent<FakeInfectionRoom>();
            chamber.setActive(c.infectionRoom != 2);
        }
        std::vector<std::string> seen;
        // Read 0.05 s after each full second, when the change of screen is done.
        for (double t : {1.05, 2.05, 3.05}) {
            s.runUntil(t);
            seen.push_back(s.showing());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1"}));
        if (room) {
            room->closed = true;
        } else {
            s.hub->lczlockdown = false;
        }
        s.runUntil(4.05);
        EXPECT_EQ(s.showing(), "C");
        // Puts the lockdown back as it was. A monitor that still checked it would start blinking
        // again within the next two seconds.
        s.hub->lczlockdown = true;
        if (room) room->closed = false;
        s.runUntil(6.05);
        EXPECT_EQ(s.showing(), "C") << "the monitor is done for good";
    }
    LockdownScene none(3);  // a level without the infection room
    none.world.runFrames(2);
    EXPECT_EQ(none.showing(), "C");
}

}  // namespace
}  // namespace devices
