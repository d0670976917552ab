// The skull's memory: the flash-back's stages, its volumes and its one run a game.
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "events/room1123.hpp"
#include "testkit/save/fake_save.hpp"

namespace {

using eventtest::clip;
using engine::Vec3;

// Stands up the chamber with fakes for saving, settings and the player's animation, so a test can
// read what the memory switched off and whether it came back on.
struct Memory : eventtest::Scene {
    // officer3 is the length in seconds of the third officer's clip. 0 leaves the clip out, and
    // the list then ends after Officer2.
    explicit Memory(float officer3 = 6) : Scene("room1123") {
        sounds().ZEV1123 = {clip("Gunshot"), clip("Horror"), clip("Touch"), clip("Officer1", 3), clip("Officer2", 3)};
        if (officer3 > 0) sounds().ZEV1123.push_back(clip("Officer3", officer3));
        save = &world.createObject("Save").addComponent<testkit::FakeSave>();
        settings = &world.createObject("Settings").addComponent<testkit::FakeSettings>();
        anim = &player->addComponent<testkit::FakeAnimTest>();
        controller = &player->addComponent<engine::CharacterController>();
        playerBox = &player->addComponent<engine::BoxCollider>();
        for (const char* name : {"Touch", "Officer1", "Officer2", "Officer3", "Gunshot"}) addSound(name);
        addPart("Officers", {}, false);
        // Point i stands at x = i, y = -17, so at() tells which stage the player was last moved
        // to: (2, -17, 0) is the third stop. The start at (9, 1, 9) matches none of them, so a
        // player who was never moved can be told apart as well.
        for (int i = 0; i < 5; ++i) addPart("Point" + std::to_string(i), {float(i), -17, 0});
        for (const char* name : {"MemoryDoor1", "MemoryDoor2"}) addPart(name);
        for (int i = 0; i < 3; ++i) event->addComponent<engine::BoxCollider>().setIsTrigger(true);
        script = &fit<events::room1123>(events::room1123::script());
        player->transform().setPosition({9, 1, 9});
    }
    void pickUp() {
        activate();
        world.runFrames(1);
    }
    // Calls the handler directly, with no collision behind it and no word of which volume was
    // entered. The same call stands for both volumes of the walk, so the outcome depends on the
    // stage the script has reached.
    void walkIntoAVolume() {
        script->onTriggerEnter(*playerBox);
        world.runFrames(1);
    }
    // Volumes 0 and 1 belong to the walk, 2 to the chamber itself.
    bool volume(int i) const { return script->triggers[i]->enabled(); }
    Vec3 at() const { return player->transform().position(); }
    bool doorPlayed(int i) const { return script->doors[i]->isPlaying(); }

    testkit::FakeSave* save = nullptr;
    testkit::FakeSettings* settings = nullptr;
    testkit::FakeAnimTest* anim = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    events::room1123* script = nullptr;
};

TEST(SkullMemory, TheMemoryRunsFromTheTouchThroughTheOfficersToTheGunshotAndBack) {
    Memory m;
    EXPECT_FALSE(m.volume(0) || m.volume(1)) << "the walk's volumes wait for the first door";
    EXPECT_TRUE(m.volume(2));
    m.pickUp();
    EXPECT_EQ(m.blink->flashes, std::vector<float>{3});
    EXPECT_EQ(m.starts("Touch"), 1);
    EXPECT_EQ(m.at(), (Vec3{0, -17, 0}));
    EXPECT_FALSE(m.save->canSave);
    EXPECT_FALSE(m.volume(2));
    EXPECT_TRUE(m.script->eventRunning()) << "the culling keeps the chamber while the memory holds the player";
    EXPECT_EQ(m.lv->EventState, 1);
    EXPECT_FLOAT_EQ(m.blur->blurAmount, 0.45f);
    EXPECT_TRUE(m.blur->inPDFlag && m.health->noBlurChange);

    m.save->canSave = true;  // a room's trigger allows saving on its entry
    // With the 0.2 below, this brackets the first door: still waiting 10.9 seconds after the
    // touch, playing by 11.1.
    m.world.runFor(10.9f);
    EXPECT_FALSE(m.save->canSave) << "the memory keeps saving off";
    EXPECT_FALSE(m.volume(0));
    m.world.runFor(0.2f);
    EXPECT_TRUE(m.doorPlayed(0));
    EXPECT_EQ(m.starts("Officer1"), 1);
    EXPECT_TRUE(m.volume(0));
    m.world.runFor(4);
    EXPECT_EQ(m.starts("Officer2"), 1) << "the second voice for a player who lingers";

    m.walkIntoAVolume();
    EXPECT_EQ(m.at(), (Vec3{1, -17, 0}));
    EXPECT_EQ(m.blink->blackouts, std::vector<float>{0.3f});
    EXPECT_TRUE(m.volume(1));
    EXPECT_FALSE(m.volume(0));
    m.world.runFor(10);
    EXPECT_EQ(m.at(), (Vec3{1, -17, 0})) << "nothing moves on without the second volume";

    m.walkIntoAVolume();
    EXPECT_TRUE(m.doorPlayed(1));
    // The move to the next point comes about half a second after the door: not yet at 0.45, done
    // once 0.1 more has run. Had the second entry started the wait again, the player would still
    // be at x = 1 then.
    m.world.runFor(0.45f);
    EXPECT_EQ(m.at(), (Vec3{1, -17, 0}));
    m.walkIntoAVolume();  // the volume stays on: a second entry runs nothing twice
    m.world.runFor(0.1f);
    EXPECT_EQ(m.at(), (Vec3{2, -17, 0}));
    EXPECT_FALSE(m.world.find("Officer2")) << "the second voice is put away";
    EXPECT_TRUE(m.world.find("Officers")) << "the last scene is shown";

    m.world.runFor(5);
    EXPECT_EQ(m.at(), (Vec3{3, -17, 0}));
    EXPECT_FALSE(m.controller->enabled()) << "held";
    EXPECT_FALSE(m.anim->enabled());
    EXPECT_FLOAT_EQ(m.blur->blurAmount, 0.7f);
    EXPECT_FALSE(m.blur->inPDFlag);
    EXPECT_EQ(m.starts("Officer3"), 1);

    // The hold began shortly before the check above, so a six-second clip is still running after
    // 5.8 seconds more and over after another 0.3.
    m.world.runFor(5.8f);
    EXPECT_EQ(m.starts("Gunshot"), 0) << "the hold lasts the third officer's clip";
    m.world.runFor(0.3f);
    EXPECT_EQ(m.starts("Gunshot"), 1);
    EXPECT_EQ(m.at(), (Vec3{4, -17, 0}));
    EXPECT_TRUE(m.save->canSave);
    EXPECT_TRUE(m.controller->enabled() && m.anim->enabled());
    EXPECT_TRUE(m.volume(2));
    EXPECT_FALSE(m.script->eventRunning());
    EXPECT_EQ(m.achievements->granted, std::vector<std::string>{"1123"});
    EXPECT_EQ(m.blur->blurAmount, 0);
    EXPECT_FALSE(m.health->noBlurChange);
    EXPECT_EQ(m.blink->flashes, (std::vector<float>{3, 3}));

    // A long quiet stretch shows that no timer is left to fire the gunshot or move the player
    // again.
    m.world.runFor(20);
    EXPECT_EQ(m.starts("Gunshot"), 1);
    EXPECT_EQ(m.at(), (Vec3{4, -17, 0}));
}

TEST(SkullMemory, APromptWalkSkipsTheSecondVoiceAndTheHighFrameRateLeavesTheBlurAlone) {
    Memory m;
    m.settings->high_fps = true;
    // 0.2 differs from the 0.45, 0.7 and 0 seen in the full run, so a write at any stage would
    // show at the end.
    m.blur->blurAmount = 0.2f;
    m.pickUp();
    m.world.runFor(11.1f);
    // Two seconds after the door the second voice has not started. The three seconds after the
    // entry go past the four at which a lingering player has heard it, so the entry must have
    // cancelled it, not just come before it.
    m.world.runFor(2);
    m.walkIntoAVolume();
    m.world.runFor(3);
    EXPECT_EQ(m.starts("Officer2"), 0);
    m.walkIntoAVolume();
    m.world.runFor(20);
    EXPECT_EQ(m.starts("Gunshot"), 1);
    EXPECT_FLOAT_EQ(m.blur->blurAmount, 0.2f);
    EXPECT_FALSE(m.health->noBlurChange);
}

TEST(SkullMemory, ARunMemoryIsNotReplayedAndAPlayerWhoDiedInItStaysStill) {
    Memory again;
    // State 1 is what the touch writes, so the memory counts as run before the chamber is even
    // activated.
    again.lv->EventState = 1;
    again.pickUp();
    again.world.runFor(15);
    EXPECT_TRUE(again.blink->flashes.empty());
    EXPECT_EQ(again.starts("Touch"), 0);
    EXPECT_TRUE(again.save->canSave);
    EXPECT_EQ(again.at(), (Vec3{9, 1, 9}));
    EXPECT_TRUE(again.volume(2)) << "the chamber's volume keeps its state";
    ASSERT_TRUE(again.script->guards[2] && again.script->guards[2]->clip());
    EXPECT_EQ(again.script->guards[2]->clip()->name, "Officer3") << "the clips are taken all the same";

    Memory dead(0);
    dead.pickUp();
    dead.world.runFor(11.1f);
    dead.walkIntoAVolume();
    dead.walkIntoAVolume();
    dead.health->Bloodloss = 100;
    // About 0.5 seconds to the third point and 5 to the fourth make 5.5. With no clip to wait for,
    // the gunshot falls inside 5.6.
    dead.world.runFor(5.6f);
    EXPECT_EQ(dead.starts("Gunshot"), 1) << "without a third officer's clip the hold ends at once";
    EXPECT_EQ(dead.at(), (Vec3{4, -17, 0}));
    EXPECT_FALSE(dead.controller->enabled());
    EXPECT_TRUE(dead.save->canSave);
}

}  // namespace
