// The old creature's capture room: the femur breaker's lure, the summons and
// the capture into the box, the bait, the release, the levers and the box.
#include <gtest/gtest.h>

#include "creature_scene.hpp"
#include "creatures/zev106_room.hpp"
#include "creatures/zev106_room_button.hpp"
#include "engine/input/input.hpp"
#include "testkit/devices/fake_devices.hpp"
#include "testkit/events/fake_events.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV106AI;
using creatures::ZEV106Room;

// The room under test, built on Scene: two levers, the femur button, the box, its two points and
// the old creature. It starts with the magnet lever down and the sound lever up, so a test that
// wants a capture has to raise the magnet lever itself.
struct Chamber : Scene {
    Chamber() {
        addPlayer({0, 0, -10});
        auto& icon = world.createObject("HandSymbol");
        icon.setTag("handsymbol");
        hand = &icon.addComponent<FakeHandIcon>();
        auto& o = world.createObject("Room106");
        o.setTag("room106");
        room = &o.addComponent<ZEV106Room>();
        magnet = &o.createChild("MagnetLever").addComponent<FakeLever>();
        sound = &o.createChild("SoundLever").addComponent<FakeLever>();
        magnet->rotationX = ZEV106Room::kDown;
        sound->rotationX = ZEV106Room::kUp;
        room->magnet = magnet;
        room->sound = sound;
        room->box = &o.createChild("Box");
        room->point1 = &o.createChild("Point1");
        room->point2 = &o.createChild("Point2");
        // The captured creature ends up here. The box stays at z 0, so its z reads directly as the
        // distance it has travelled.
        room->point2->transform().setPosition({0, 0, 5});
        room->staticAudio = &sourceOn(o, "Static");
        room->lureSubject = &sourceOn(o, "Lure");
        room->magnetAudio = &sourceOn(o, "Magnet");
        room->zev106 = &sourceOn(o, "Contained");
        // Armed by hand. Both outcomes of the lure, capture and bait, leave it false.
        room->thtimer = true;
        auto& b = o.createChild("FemurButton");
        b.transform().setPosition({0, 0.95f, 2});
        button = &b.addComponent<creatures::ZEV106RoomButton>();
        button->room106 = room;
        // Outside the floor, which ends at 30 on both axes, so the creature can reach the player
        // only by being summoned.
        old = &addOld({40, 0, 40});
        // Two frames let everything just created settle before a test reads or changes it.
        world.runFrames(2);
    }
    // Walks up to the button and holds the use key for a frame.
    void pressButton() {
        // One unit from the button at z 2. The two frames before the key goes down let the button
        // take the hand, without which the touch does nothing. Afterwards the player goes back to
        // z -10 for one more frame, so every caller continues with the hand released and the
        // player out of reach.
        player.object->transform().setPosition({0, 0.95f, 1});
        world.runFrames(2);
        auto* in = world.system<engine::Input>();
        in->pressKey(engine::Input::kUseKey);
        world.runFrames(1);
        in->releaseKey(engine::Input::kUseKey);
        player.object->transform().setPosition({0, 0.95f, -10});
        world.runFrames(1);
    }
    // Reads the renderer of the creature's Body child and dereferences it unchecked, so the
    // template must keep a skinned mesh.
    bool hidden() const { return !old->gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>(true)->enabled(); }

    FakeHandIcon* hand = nullptr;
    ZEV106Room* room = nullptr;
    FakeLever* magnet = nullptr;
    FakeLever* sound = nullptr;
    creatures::ZEV106RoomButton* button = nullptr;
    ZEV106AI* old = nullptr;
};

TEST(CaptureRoom, TheButtonTakesTheHandNearByAndAHeldTouchStartsTheFemurBreaker) {
    Chamber s;
    auto* in = s.world.system<engine::Input>();
    // The player still stands at z -10, twelve units from the button.
    in->pressKey(engine::Input::kUseKey);  // far from the button a touch does nothing
    s.world.runFrames(2);
    in->releaseKey(engine::Input::kUseKey);
    EXPECT_FALSE(s.room->runned);
    s.player.object->transform().setPosition({0, 0.95f, 1});
    s.world.runFrames(2);
    EXPECT_TRUE(s.button->canuse);
    EXPECT_EQ(s.hub->usehand.get(), &s.button->gameObject());
    EXPECT_EQ(s.hand->objectToFollow.get(), &s.button->gameObject());
    // The player is already at this spot, so the key is what changes the outcome here. The call
    // also walks the player away, which the next checks rely on.
    s.pressButton();
    EXPECT_TRUE(s.room->runned);
    EXPECT_FALSE(s.button->canuse) << "walked away, the hand goes back";
    EXPECT_FALSE(s.hub->usehand);
    EXPECT_FALSE(s.hand->objectToFollow);
    EXPECT_EQ(s.clipsStartedOn("Lure"), std::vector<std::string>{"FemurBreaker"});
    EXPECT_TRUE(s.room->sectimer);
    // Frames have already run since the lure began, so the lower bound allows a second of slack.
    EXPECT_GE(s.room->sectim, ZEV106Room::kLureFrom - 1.0f);
    EXPECT_LE(s.room->sectim, static_cast<float>(ZEV106Room::kLureTo));
}

TEST(CaptureRoom, WithTheMagnetsUpTheLureSummonsTheCreatureAndTheBoxTakesIt) {
    Chamber s;
    s.magnet->rotationX = ZEV106Room::kUp;
    s.pressButton();
    // The time left on the lure, taken once so that the steps below add up. The checks fall 0.1 s
    // before its end and 0.1 s after it, then at 1.6 s and 3.2 s after it, the last just past the
    // capture at 3 s.
    const float lure = s.room->sectim;
    s.world.runFor(lure - 0.1);
    EXPECT_FALSE(s.room->cantrun);
    s.world.runFor(0.2);
    ASSERT_TRUE(s.room->cantrun);
    EXPECT_EQ(s.old->waitTime, 0);
    EXPECT_TRUE(s.old->timing);
    s.world.runFor(1.5);
    EXPECT_TRUE(s.old->gotoplayer) << "it rose beneath the player";
    s.world.runFor(1.6);  // the capture check fires 3 s after the lure
    ASSERT_TRUE(s.old->captured);
    EXPECT_FALSE(s.old->gotoplayer);
    EXPECT_FALSE(s.old->enabled());
    EXPECT_FALSE(s.old->aud->enabled());
    EXPECT_FALSE(s.old->aud2->enabled());
    EXPECT_TRUE(s.hidden());
    // It rose near the player at z -10, yet it lies at Point2, so the capture moves it.
    EXPECT_LT(engine::distance(s.old->transform().position(), {0, 0, 5}), 1e-4f);
    EXPECT_FALSE(s.room->thtimer);
    EXPECT_TRUE(s.player.health->hits.empty());
}

TEST(CaptureRoom, WithTheMagnetsDownTheLureSubjectGoesAsBaitAndNothingIsCaptured) {
    Chamber s;
    s.pressButton();
    // The remaining time is read after the press, so this stops 0.1 s past the lure's end.
    s.world.runFor(s.room->sectim + 0.1);
    ASSERT_TRUE(s.room->cantrun);
    EXPECT_EQ(s.clipsStartedOn("Lure"), (std::vector<std::string>{"FemurBreaker", "106Bait"}));
    EXPECT_EQ(s.clipsStartedOn("Contained"), std::vector<std::string>{"106"});
    // Hidden and silenced as in a capture, but the captured flag stays false, as the checks below
    // show.
    EXPECT_TRUE(s.hidden());
    EXPECT_FALSE(s.old->aud->enabled());
    // This reaches 4.1 s after the lure, well past the 3 s at which a capture would have come.
    s.world.runFor(4.0);
    EXPECT_FALSE(s.old->captured);
    EXPECT_FALSE(s.room->thtimer) << "disarmed for good";
    s.pressButton();  // used again: nothing more
    s.world.runFor(1.0);
    EXPECT_EQ(s.clipsStartedOn("Lure").size(), 2u);
}

TEST(CaptureRoom, TurningTheMagnetsDownReleasesACapturedCreatureAtOnce) {
    Chamber s;
    s.magnet->rotationX = ZEV106Room::kUp;
    s.pressButton();
    // The capture comes 3 s after the lure, which leaves about 2 s to spare.
    s.world.runFor(s.room->sectim + 5);
    ASSERT_TRUE(s.old->captured);
    s.magnet->rotationX = ZEV106Room::kDown;
    s.world.runFrames(1);
    EXPECT_FALSE(s.old->captured);
    EXPECT_TRUE(s.old->enabled());
    EXPECT_TRUE(s.old->aud->enabled());
    EXPECT_FALSE(s.hidden());
    EXPECT_TRUE(s.old->timing);
    EXPECT_EQ(s.old->waitTime, 0);
    s.world.runFor(1.0);
    EXPECT_TRUE(s.old->gotoplayer) << "it rises at its next tick";
}

// Lever 0 is the magnet lever, while 1 and 2 both act on the sound lever. An angle between the two
// ends, such as 0 or 45, must change nothing.
TEST(CaptureRoom, TheLeversSwitchTheBroadcastAndSoundTheMagnets) {
    struct Case {
        int lever;
        float angle;
        const char* magnetClip;  // none: no sound
        float broadcast;         // the two sources' volume afterwards
    };
    for (Case c : {Case{0, ZEV106Room::kUp, "MagnetUp", 1}, Case{0, ZEV106Room::kDown, "MagnetDown", 1},
                   Case{0, 0, nullptr, 1}, Case{1, ZEV106Room::kDown, nullptr, 0}, Case{2, ZEV106Room::kUp, nullptr, 1},
                   Case{1, 45, nullptr, 1}}) {
        // A new chamber for each case, so that clip counts start from zero and no volume carries
        // over.
        Chamber s;
        (c.lever == 0 ? s.magnet : s.sound)->rotationX = c.angle;
        // Silences both sources first, so that the expected volume of 1 can come only from the
        // lever. The case at 45 degrees shows that they otherwise stand at 1 already.
        if (c.lever != 0 && c.angle == ZEV106Room::kUp) {
            s.room->staticAudio->setVolume(0);
            s.room->lureSubject->setVolume(0);
        }
        s.room->UseLever(c.lever);
        s.world.runFrames(1);
        EXPECT_EQ(s.clipsStartedOn("Magnet").size(), c.magnetClip ? 1u : 0u) << c.lever << " " << c.angle;
        // EXPECT does not stop the test on failure, so the list is checked again before its first
        // entry is read.
        if (c.magnetClip && !s.clipsStartedOn("Magnet").empty()) {
            EXPECT_EQ(s.clipsStartedOn("Magnet")[0], c.magnetClip);
        }
        EXPECT_FLOAT_EQ(s.room->staticAudio->volume(), c.broadcast) << c.lever << " " << c.angle;
        EXPECT_FLOAT_EQ(s.room->lureSubject->volume(), c.broadcast) << c.lever << " " << c.angle;
    }
}

// Two seconds up bring the box from 0 to z 2, and one second down brings it back to 1. The
// tolerance absorbs the frame steps.
TEST(CaptureRoom, TheBoxFollowsTheMagnetsAtAUnitASecond) {
    Chamber s;
    s.magnet->rotationX = ZEV106Room::kUp;
    s.world.runFor(2.0);
    EXPECT_NEAR(s.room->box->transform().position().z, 2, 0.05f);
    s.magnet->rotationX = ZEV106Room::kDown;
    s.world.runFor(1.0);
    EXPECT_NEAR(s.room->box->transform().position().z, 1, 0.05f);
}

TEST(CaptureRoom, TheLureSubjectChattersEverySixSecondsUntilTheButtonIsUsed) {
    Chamber s;
    s.world.runFor(6.1);
    ASSERT_EQ(s.clipsStartedOn("Lure").size(), 1u);
    // Tests only that the name begins with Idle, since any clip of the series may be played.
    EXPECT_EQ(s.clipsStartedOn("Lure")[0].rfind("Idle", 0), 0u);
    s.sound->rotationX = ZEV106Room::kDown;
    s.world.runFor(6.0);
    EXPECT_EQ(s.clipsStartedOn("Lure").size(), 1u) << "the broadcast is off";
    s.sound->rotationX = ZEV106Room::kUp;
    s.pressButton();
    // Long enough for two more turns of chatter, yet it must end before the lure does: the magnets
    // are down, so the lure's end would add 106Bait to the list.
    s.world.runFor(12.0);
    EXPECT_EQ(s.clipsStartedOn("Lure"), (std::vector<std::string>{s.clipsStartedOn("Lure")[0], "FemurBreaker"}));
}

}  // namespace
}  // namespace creaturetest
