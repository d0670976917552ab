/*
 * Drives the computer's room through its event states with the remote door control switch and the
 * player's entry, and checks the doors, screens, sounds and log at each stage. The fixture places
 * the room's door inside the room and the two exits in rooms of their own, then runs one frame so
 * that the room takes up its saved state. The switch and the entry change what the room does only
 * in the right state, so the order of the calls in a test matters. Whether a door is locked is
 * read from its buttons: a locked door's buttons do not point back to it.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.hpp"
#include "story/computer_room.hpp"
#include "story_scene.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"

using namespace storytest;

namespace {

// The computer's room with its door, screens and sources, and the two exit
// doors standing elsewhere in the level (one of them culled away).
struct ComputerRoom : StoryScene {
    engine::GameObject* room = nullptr;
    // EventState carries the whole progress: 0 while the remote control holds the door, 1 once it
    // is switched off, 2 while the computer speaks, 3 when the speech is over with the exits still
    // locked, and 4 when the exits are unlocked.
    FakeLevelObject* lo = nullptr;
    story::room079* computer = nullptr;
    devices::DoorScript* door = nullptr;
    devices::DoorScript* gateA = nullptr;
    devices::DoorScript* gateB = nullptr;

    explicit ComputerRoom(int savedState = 0) {
        gateA = &exitDoor("GateAContDoor", {40, 0, 0});
        gateB = &exitDoor("GateBContDoor", {-40, 0, 0});
        // The room around the exit is switched off, not the door itself, as culling would do it;
        // the unlocking must still find the door's buttons.
        gateB->transform().parent()->gameObject().setActive(false);
        room = &world.createObject("room079");
        lo = &room->addComponent<FakeLevelObject>();
        lo->room = true;
        // Set before the first frame at the end of this constructor, since the room applies its
        // saved state when it starts.
        lo->EventState = savedState;
        door = &addDoor({0, 0, -4});
        door->transform().setParent(&room->transform());
        auto& brain = room->createChild("079");
        computer = &brain.addComponent<story::room079>();
        computer->door = door;
        computer->GateBOpened = &brain.createChild("GateBOpened").addComponent<engine::AudioSource>();
        computer->Message079 = &brain.createChild("Message079").addComponent<engine::AudioSource>();
        for (int i = 0; i < 3; ++i) computer->zev079[static_cast<std::size_t>(i)] = &brain.createChild("Screen");
        world.runFrames(1);
    }
    devices::DoorScript& exitDoor(const char* name, engine::Vec3 at) {
        auto& gate = world.createObject("GateRoom");
        devices::DoorScript& d = addDoor(at);
        d.gameObject().setName(name);
        d.transform().setParent(&gate.transform());
        // Clearing each button's link makes the exit begin locked. Passing true takes in inactive
        // objects as well.
        for (auto* button : d.gameObject().getComponentsInChildren<devices::testhand>(true)) button->door = nullptr;
        return d;
    }
    // One button with another link or none is enough to make the door count as locked. Inactive
    // buttons are searched too, or a door in a culled room would pass with no button looked at.
    static bool works(devices::DoorScript& d) {
        for (auto* button : d.gameObject().getComponentsInChildren<devices::testhand>(true))
            if (button->getDoor() != &d) return false;
        return true;
    }
    std::vector<bool> screens() const {
        std::vector<bool> out;
        for (const auto& s : computer->zev079) out.push_back(s->activeSelf());
        return out;
    }
    void walkIn() { computer->onTriggerEnter(*playerBody); }
};

TEST(ComputerRoom, TheSwitchLetsThePlayerInTheComputerSpeaksAndSwitchingBackUnlocksBothExits) {
    ComputerRoom s;
    EXPECT_FALSE(ComputerRoom::works(*s.door)) << "remote door control holds the room's door";
    s.walkIn();
    EXPECT_EQ(s.lo->EventState, 0) << "nobody gets in while the control is on";
    s.computer->ChangeRDState(false);
    EXPECT_EQ(s.lo->EventState, 1);
    EXPECT_TRUE(ComputerRoom::works(*s.door));
    auto& creature = s.world.createObject("Creature").addComponent<engine::BoxCollider>();
    // A body other than the player must not start the speech, even in state 1, where the player's
    // entry does.
    s.computer->onTriggerEnter(creature);
    EXPECT_EQ(s.lo->EventState, 1);
    s.walkIn();
    EXPECT_EQ(s.lo->EventState, 2);
    EXPECT_EQ(s.achievements->granted, std::vector<std::string>{"079"});
    EXPECT_EQ(s.screens(), (std::vector<bool>{false, true, false}));
    const double spoke = s.world.time().time;
    s.walkIn();
    s.computer->ChangeRDState(false);
    EXPECT_EQ(s.lo->EventState, 2) << "coming in again or switching off changes nothing";
    // The speech lasts 20 s from the entry, and the second entry just above must not restart that
    // time, which is why both bounds count from the first.
    s.runUntil(spoke + 19.9);
    EXPECT_EQ(s.lo->EventState, 2);
    s.runUntil(spoke + 20.1);
    EXPECT_EQ(s.lo->EventState, 3);
    EXPECT_EQ(s.screens(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(ComputerRoom::works(*s.gateA));
    s.computer->ChangeRDState(true);
    EXPECT_EQ(s.lo->EventState, 4);
    EXPECT_TRUE(ComputerRoom::works(*s.gateA));
    EXPECT_TRUE(ComputerRoom::works(*s.gateB)) << "an exit in a culled room unlocks as well";
    // Once state 4 is reached, another pull off and on must neither lock the exits nor play the
    // gate line again; the clip check below would then list it twice.
    s.computer->ChangeRDState(false);
    s.computer->ChangeRDState(true);
    s.world.runFrames(1);
    EXPECT_EQ(s.lo->EventState, 4);
    EXPECT_EQ(s.clipsStartedOn("GateBOpened"), std::vector<std::string>{"GateB"}) << "the gate line plays once";
    EXPECT_EQ(s.clipsStartedOn("Message079"), std::vector<std::string>{"Speech"});
}

TEST(ComputerRoom, SwitchingOnDuringTheSpeechCutsItAndTheExitsStayUnlockedWhenItsTimeIsUp) {
    ComputerRoom s;
    s.computer->ChangeRDState(false);
    s.walkIn();
    s.runUntil(s.world.time().time + 5);
    s.computer->ChangeRDState(true);
    EXPECT_EQ(s.lo->EventState, 4);
    EXPECT_FALSE(s.computer->Message079->isPlaying());
    EXPECT_EQ(s.screens(), (std::vector<bool>{false, false, true}));
    // This runs to 25 s after the entry, past the 20 s at which the uncut speech would have ended
    // and set state 3.
    s.runUntil(s.world.time().time + 20);
    EXPECT_EQ(s.lo->EventState, 4) << "the speech's end must not lock the exits again in a later save";
    s.world.runFrames(1);
    EXPECT_EQ(s.clipsStartedOn("GateBOpened"), std::vector<std::string>{"GateB"});
}

TEST(ComputerRoom, TheLogSaysEveryPullOfTheSwitch) {
    engine::LogCapture log;
    ComputerRoom s(3);
    // The false pull is repeated on purpose: a pull that leaves the switch where it was must be
    // logged too, so four pulls give four lines.
    for (bool on : {true, false, false, true}) s.computer->ChangeRDState(on);
    std::vector<std::string> pulls;
    for (const std::string& line : log.lines())
        if (line.find("RDC") != std::string::npos) pulls.push_back(line);
    EXPECT_EQ(pulls.size(), 4u);
    EXPECT_TRUE(log.contains("RDC True"));
    EXPECT_TRUE(log.contains("RDC False"));
}

// A saved game rebuilds the room with its saved state, which the room applies when it
// starts; past state 1 the room's door works as it was built.
TEST(ComputerRoom, ARoomRebuiltFromASaveTakesUpItsSavedState) {
    struct Case {
        int state;
        bool doorWorks, exitsWork, speaks;
    };
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, false, true},
                          Case{3, true, false, false}, Case{4, true, true, false}}) {
        ComputerRoom s(c.state);
        s.world.runFrames(1);
        EXPECT_EQ(ComputerRoom::works(*s.door), c.doorWorks) << c.state;
        EXPECT_EQ(ComputerRoom::works(*s.gateA) && ComputerRoom::works(*s.gateB), c.exitsWork) << c.state;
        EXPECT_EQ(s.clipsStartedOn("Message079").size(), c.speaks ? 1u : 0u) << c.state;
        EXPECT_TRUE(s.clipsStartedOn("GateBOpened").empty()) << c.state;
        // 21 s covers a whole replayed speech, so state 2 has time to move on to 3 while the other
        // states must hold.
        s.runUntil(s.world.time().time + 21);
        EXPECT_EQ(s.lo->EventState, c.state == 2 ? 3 : c.state) << "a replayed speech ends in state 3";
    }
}

}  // namespace
