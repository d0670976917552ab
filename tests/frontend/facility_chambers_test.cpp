// The anomaly chambers of the game a player starts: walks into the chambers of
// a generated facility, and what the player then sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "creatures/zev049_ai.hpp"
#include "customrooms/level_object.hpp"
#include "devices/elevator.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/physics/collider.hpp"
#include "items/apparitions/zev14991.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "items/items_status.hpp"
#include "events/room012.hpp"
#include "events/room035.hpp"
#include "events/room049.hpp"
#include "events/room205.hpp"
#include "events/room2servers.hpp"
#include "events/room2storage.hpp"
#include "frontend/api/frontend_services.hpp"
#include "save/api/save_services.hpp"
#include "event_run.hpp"
#include "engine/core/providers.hpp"
#include "player/api/player_services.hpp"
#include "player/blink.hpp"
#include "world/room_templates.hpp"

namespace {

using engine::Vec3;
using frontendtest::EventRun;

// Each case walks a game of its own, the player kept alive through what the chambers do to them.
class FacilityChambers : public ::testing::Test {
protected:
    // The member r is built before this body runs, although it is declared further down, so the
    // game is already in play when god mode goes on. Without a health service the constructor
    // skips this quietly, and the walks then run with a mortal player.
    FacilityChambers() {
        if (auto* health = engine::findProvider<player::HealthService>(r.world())) health->setGodmode(true);
    }
    // GoogleTest builds a fresh fixture for each case, so the log that starts() counts begins anew
    // with each game. Inside a case the log is never reset: an expected count of 1 means once
    // since the game began, not once since the last step.
    EventRun r;
};

// Gives null both when the room has no part of that name and when the part holds no lever, so
// callers assert the result before they call Use().
devices::Lever* lever(engine::GameObject& room, const std::string& name) {
    engine::Transform* part = room.transform().find(name);
    return part ? part->gameObject().getComponentInChildren<devices::Lever>(true) : nullptr;
}

// The corridor is entered first because the check before it needs a world without the doctor; the
// lever comes last, as the lockdown flag must still be set until then.
TEST_F(FacilityChambers, TheDoctorComesInAtTheLockdownCorridorAndItsLeverLiftsTheLockdown) {
    auto* hub = r.world().findObjectOfType<world::RoomTemplates>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->lczlockdown) << "a new game starts locked down";
    EXPECT_EQ(r.world().findObjectOfType<creatures::ZEV049AI>(), nullptr) << "no doctor before the corridor";
    engine::GameObject* corridor = r.room("room2sl");
    ASSERT_TRUE(corridor);
    auto* identity = corridor->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);

    r.enter(*corridor);
    r.world().runFrames(2);
    EXPECT_EQ(identity->EventState, 1);
    // The cue is looked up under the player object's own name, since it is logged as playing there
    // and not on the corridor. The clip is matched by prefix, so a longer clip name that begins
    // this way counts too.
    EXPECT_EQ(r.starts(r.player->name(), "Room2SL049Spawn"), 1);
    auto* doctor = r.world().findObjectOfType<creatures::ZEV049AI>();
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->gameObject().name(), "049");
    EXPECT_LT(engine::distance(doctor->transform().position(), corridor->transform().position()), 12) << "made in the corridor";

    devices::Lever* lockdown = lever(*corridor, "LockdownLever");
    ASSERT_TRUE(lockdown);
    lockdown->Use();
    EXPECT_FALSE(hub->lczlockdown);
    r.world().runFor(1);
    // A second pull on a working lever could set the flag again, so the flag staying false is what
    // shows the lever no longer acts on the lockdown.
    lockdown->Use();
    EXPECT_FALSE(hub->lczlockdown) << "the lever is dead now";
}

// The same count is taken twice: 1 after the first visit and still 1 after leaving and coming
// back, because the log keeps the first start.
TEST_F(FacilityChambers, TheTestRoomWarnsOnceAndItsTriggerGoesAfterTheWarning) {
    engine::GameObject* room = r.room("testroom");
    ASSERT_TRUE(room);
    auto* identity = room->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity);
    r.enter(*room);
    r.world().runFrames(2);
    EXPECT_EQ(r.starts("testroom", "TestroomWarning"), 1);
    EXPECT_EQ(identity->EventState, 1);
    // Long enough for the warning to end and the child that carries it to be removed. That child
    // bears the same name as the room's tag, but the search below starts inside the room and so
    // cannot return the room itself.
    r.world().runFor(30);
    EXPECT_EQ(room->transform().find("testroom"), nullptr) << "the trigger is gone once the warning has played";
    // Going through enter() for both moves makes the culling check run at each stop, so the room
    // is really left and visited again.
    r.enter(*r.room("start"));
    r.enter(*room);
    r.world().runFor(1);
    EXPECT_EQ(r.starts("testroom", "TestroomWarning"), 1);
}

// The scene runs on game time, so the order matters: skull taken, first officer's line, the two
// volumes crossed, then the gunshot and the return. Saving must be off while the player is in the
// memory and on again after it.
TEST_F(FacilityChambers, TheSkullThrowsThePlayerIntoItsMemoryAndTheGunshotBringsThemBack) {
    engine::GameObject* chamber = r.room("room1123");
    ASSERT_TRUE(chamber);
    r.enter(*chamber);
    auto* identity = chamber->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    EXPECT_FALSE(identity->Event->activeSelf()) << "walking in is not enough: the skull starts it";
    items::ItemScript* skull = nullptr;
    for (auto* item : r.world().findObjectsOfType<items::ItemScript>())
        if (item->prefab == "1123") skull = item;
    ASSERT_TRUE(skull);
    auto* inventory = r.world().findObjectOfType<items::Inventory>();
    ASSERT_TRUE(inventory);
    inventory->AddItem(*skull);
    r.world().runFrames(2);
    // Kept for the end as well: enter() stands the player 1 above the room's origin, which is why
    // the return is expected near floor + 1.
    const float floor = chamber->transform().position().y;
    EXPECT_LT(r.player->transform().position().y, floor - 10) << "in the memory below the chamber";
    EXPECT_EQ(r.starts("Touch", "Touch"), 1);
    auto* saving = engine::findProvider<save::SaveLoadService>(r.world());
    ASSERT_TRUE(saving);
    EXPECT_FALSE(saving->getCanSave());

    r.world().runFor(11.2);
    EXPECT_EQ(r.starts("Officer1", "Officer1"), 1);
    // Through the first door, then into the second room's far end.
    auto volumes = identity->Event->getComponents<engine::BoxCollider>();
    // The size is asserted before the loop indexes the list; the walk below uses volumes 0 and 1,
    // which rely on the order the components are returned in.
    ASSERT_EQ(volumes.size(), 3u);
    for (int v : {0, 1}) {
        // A collider's centre is given in its own object's frame, so it is turned into a world
        // position first. The position is set directly, without the culling check of standAt(),
        // and the five frames let the volume notice the player.
        r.player->transform().setPosition(volumes[v]->transform().transformPoint(volumes[v]->center()));
        r.world().runFrames(5);
    }
    r.world().runFor(40);
    EXPECT_EQ(r.starts("Officer3", "Officer3"), 1);
    EXPECT_EQ(r.starts("Gunshot", "Gunshot"), 1);
    EXPECT_NEAR(r.player->transform().position().y, floor + 1, 0.5f) << "back in the chamber";
    EXPECT_TRUE(saving->getCanSave());
    EXPECT_EQ(identity->EventState, 1);
}

// The place where the player stood is the yardstick for both trips: over 100 away with the mask
// on, within 0.5 of it once the mask is off.
TEST_F(FacilityChambers, TheGasMaskTakesThePlayerToTheOtherDimensionAndBackToWhereTheyStood) {
    r.enter(*r.room("room2storage"));
    const Vec3 stood = r.player->transform().position();
    auto* status = r.world().findObjectOfType<items::ItemsStatus>();
    ASSERT_TRUE(status);
    status->s1 = 7;
    status->EquipItem();
    r.world().runFrames(5);
    EXPECT_GT(engine::distance(r.player->transform().position(), stood), 100) << "out of the facility";
    EXPECT_EQ(r.world().findObjectOfType<world::RoomTemplates>()->roomName, "zev1499dimension");
    engine::GameObject* npcs = r.world().find("NPCs");
    ASSERT_TRUE(npcs) << "its inhabitants are there";
    // They wander off a few steps, or stand murmuring.
    const std::vector<items::ZEV14991*> inhabitants = npcs->getComponentsInChildren<items::ZEV14991>();
    ASSERT_EQ(inhabitants.size(), 3u);
    std::vector<Vec3> were;
    for (const items::ZEV14991* inhabitant : inhabitants) were.push_back(inhabitant->transform().position());
    // The murmurs may have begun already, so the test keeps the count so far and asks for growth
    // instead of a fixed number.
    const int murmurs = r.starts("Murmur", "Idle");
    r.world().runFor(12.5);
    int walked = 0;
    for (std::size_t i = 0; i < inhabitants.size(); ++i)
        walked += engine::distance(inhabitants[i]->transform().position(), were[i]) > 0.5f;
    // Each comparison above adds 0 or 1. One of the three having moved more than 0.5 is enough,
    // since the others may be standing still.
    EXPECT_GT(walked, 0);
    EXPECT_GT(r.starts("Murmur", "Idle"), murmurs);
    auto* saving = engine::findProvider<save::SaveLoadService>(r.world());
    ASSERT_TRUE(saving);
    EXPECT_FALSE(saving->getCanSave());
    status->s1 = 0;
    status->EquipItem();
    r.world().runFrames(5);
    EXPECT_LT(engine::distance(r.player->transform().position(), stood), 0.5f);
    EXPECT_TRUE(saving->getCanSave());
}

// The gas is let in only after the creature has woken, the reverse of the next case. The levers
// toggle: the second pull of the gas lever ends the gas, and the cell door is opened and later
// closed the same way.
TEST_F(FacilityChambers, TheMaskChamberWakesItsCreatureAndItsLeversGasAndOpenTheCell) {
    engine::GameObject* chamber = r.room("room035");
    ASSERT_TRUE(chamber);
    auto* identity = chamber->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    r.enter(*chamber);
    r.world().runFrames(3);
    EXPECT_EQ(identity->EventState, 1);
    EXPECT_EQ(r.starts("Voice", "Help1"), 1) << "it asks for help";
    devices::Lever* gas = lever(*chamber, "GasLever");
    devices::Lever* cellDoor = lever(*chamber, "DoorLever");
    ASSERT_TRUE(gas && cellDoor);
    gas->Use();
    r.world().runFrames(2);
    EXPECT_EQ(r.starts("Hiss", "Hiss"), 1);
    r.world().runFor(8);
    gas->Use();
    cellDoor->Use();
    r.world().runFrames(2);
    auto* script = identity->Event->getComponent<events::room035>();
    ASSERT_TRUE(script && script->door);
    EXPECT_TRUE(script->door->opened) << "the lever opened the cell's door";
    // Still true after the gas lever has been pulled a second time: the script remembers that the
    // cell was gassed.
    EXPECT_TRUE(script->gased);
    cellDoor->Use();
    r.world().runFor(30);
    EXPECT_EQ(identity->EventState, 2) << "the creature is out and gone";
}

TEST_F(FacilityChambers, GasLetInBeforeTheCreatureWakesStingsTheEyesOfAPlayerInItsCell) {
    engine::GameObject* chamber = r.room("room035");
    ASSERT_TRUE(chamber);
    auto* identity = chamber->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    devices::Lever* gas = lever(*chamber, "GasLever");
    devices::Lever* cellDoor = lever(*chamber, "DoorLever");
    ASSERT_TRUE(gas && cellDoor);
    auto* eyes = r.world().findObjectOfType<player::Blink>();
    ASSERT_TRUE(eyes);
    // At the levers, short of the creature's notice.
    r.standAt(chamber->transform().transformPoint({-4.5f, 1, -2.8f}));
    // Guards the setup: had the creature woken here, the gas would come after the waking and this
    // would test the other case.
    EXPECT_EQ(identity->EventState, 0);
    gas->Use();
    r.world().runFrames(2);
    EXPECT_EQ(r.starts("Hiss", "Hiss"), 1);
    engine::GameObject* volume = r.world().find("GasVolume");
    ASSERT_TRUE(volume) << "the gas fills the cell";
    r.enter(*chamber);
    EXPECT_EQ(identity->EventState, 1) << "the creature wakes in its gassed cell";
    cellDoor->Use();
    r.world().runFrames(2);
    EXPECT_EQ(eyes->BlinkEffect, 1);
    // The point is in the chamber's own frame, so it holds however the room was placed and turned.
    // Moving from the middle to z = 6 takes the effect from 1 to 0.
    r.standAt(chamber->transform().transformPoint({0, 1, 6}));
    EXPECT_EQ(eyes->BlinkEffect, 0) << "the blink meter at its fastest";
}

// A player at an elevator's call button on the chamber's floor taps it, and what the facility says.
std::string pressCallButton(EventRun& r, engine::GameObject& chamber, const char* elevator) {
    // The cabin is found by path, such as "Elevator1/Cabin1". A missing cabin gives an empty
    // button list below, and so the answer "no call button" instead of a crash.
    engine::Transform* cabin = chamber.transform().find(std::string(elevator) + "/Cabin1");
    devices::testhand* call = nullptr;
    for (auto* b : cabin ? cabin->gameObject().getComponentsInChildren<devices::testhand>(true) : std::vector<devices::testhand*>{})
        if (b->elevFloor == 1) call = b;
    if (!call) return "no call button";
    // Stands 0.8 out from the button along the cabin's forward direction. The height is then
    // replaced by the chamber floor plus 1, so the player is not left at the button's own height.
    Vec3 at = call->transform().position() + cabin->forward() * 0.8f;
    at.y = chamber.transform().position().y + 1;
    r.standAt(at);
    auto* hub = r.world().findObjectOfType<world::RoomTemplates>();
    // The hand may take some frames to settle on the button, so the wait ends as soon as it does
    // and gives up after 100 frames. The failure texts differ from the facility's messages, so a
    // failed comparison prints the reason.
    for (int i = 0; i < 100 && hub->usehand.get() != &call->gameObject(); ++i) r.world().runFrames(1);
    if (hub->usehand.get() != &call->gameObject()) return "no hand at the button";
    // Cleared so that the text returned comes from this tap; otherwise an earlier message could
    // pass for the answer.
    hub->showText->text.clear();
    r.game->tap();
    return hub->showText->text;
}

// The same button is pressed three times: in the blackout, with the generator alone, and with both
// levers. Only the last press may call the elevator.
TEST_F(FacilityChambers, TheDoctorsChamberBlacksOutAndOnlyBothLeversBringTheLightsAndTheElevatorsBack) {
    engine::GameObject* chamber = r.room("room049");
    ASSERT_TRUE(chamber);
    r.enter(*chamber);
    auto* script = chamber->getComponentInChildren<events::room049>();
    ASSERT_TRUE(script);
    r.player->transform().setPosition(chamber->transform().transformPoint({-5, 1, 0}));
    r.world().runFrames(3);
    EXPECT_TRUE(script->first);
    EXPECT_EQ(r.starts(r.player->name(), "Blackout"), 1);
    auto* lift = chamber->transform().find("Elevator1/ElevatorShaft")->gameObject().getComponent<devices::Elevator>();
    ASSERT_TRUE(lift);
    ASSERT_TRUE(lift->door1->opened) << "the cabin waits at the chamber";
    EXPECT_EQ(pressCallButton(r, *chamber, "Elevator1"), "You pushed the button but nothing happened.");
    r.world().runFor(6);
    EXPECT_EQ(script->color, 15);

    // The generator sends the waiting cabin away; its call button stays dead without the elevators' power.
    devices::Lever* generator = lever(*chamber, "GeneratorLever");
    devices::Lever* power = lever(*chamber, "ElevatorPowerLever");
    ASSERT_TRUE(generator && power);
    generator->Use();
    r.world().runFor(6);
    EXPECT_TRUE(script->generatorsEnabled);
    EXPECT_EQ(script->color, 255);
    EXPECT_FALSE(lift->door1->opened);
    // Six seconds have already run since the generator lever, so this makes kTripSeconds + 0.5 in
    // all: half a second past a full trip.
    r.world().runFor(devices::Elevator::kTripSeconds - 5.5);
    EXPECT_EQ(lift->i, 2) << "the cabin went down";
    EXPECT_EQ(pressCallButton(r, *chamber, "Elevator1"), "You pushed the button but nothing happened.");

    power->Use();
    EXPECT_TRUE(script->elevatorsPowerEnabled);
    EXPECT_EQ(pressCallButton(r, *chamber, "Elevator1"), "You called the elevator.");
    r.world().runFor(devices::Elevator::kTripSeconds + 0.5);
    EXPECT_EQ(lift->i, 1);
    EXPECT_TRUE(lift->door1->opened) << "the cabin is back at the chamber";
}

// The player never stands in the room's middle; the scene must run to its end with them waiting 12
// outside the centre.
TEST_F(FacilityChambers, TheServerRoomsScenePlaysOutAndLeavesTheShyCreatureInTheRoom) {
    engine::GameObject* servers = r.room("room2servers");
    ASSERT_TRUE(servers);
    auto* identity = servers->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity);
    // Outside its door: the scene's sounds are culled for a player far away.
    r.standAt(servers->transform().transformPoint({0, 1, -12}));
    r.world().runFor(32);
    EXPECT_EQ(identity->EventState, events::room2servers::kOver);
    EXPECT_EQ(r.starts("Source", "096ServerRoom2"), 1);
    EXPECT_TRUE(r.world().findWithTag("zev096")) << "the creature is in the game";
}

TEST_F(FacilityChambers, TheShadowChamberCyclesAndTheDarkTakesAPlayerWhoWalksIn) {
    engine::GameObject* chamber = r.room("room205");
    ASSERT_TRUE(chamber);
    auto* identity = chamber->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity);
    r.enter(*chamber);
    r.world().runFor(1);
    // The chamber keeps moving through its states, so after a second the test asks for at least 2
    // and not for one exact value.
    EXPECT_GE(identity->EventState, 2);
    r.player->transform().setPosition(chamber->transform().transformPoint({0, 1, 4}));
    r.world().runFrames(3);
    // Read a few frames after the step in, because the state moves on by itself: eight seconds
    // later it is kDark.
    EXPECT_EQ(identity->EventState, events::room205::kEntered);
    EXPECT_EQ(r.starts(r.player->name(), "Enter"), 1);
    r.world().runFor(8);
    EXPECT_EQ(identity->EventState, events::room205::kDark);
}

TEST_F(FacilityChambers, TheStorageCorridorPutsAPlayerWhoWalksOnBackAndKeepsItsWallSideOpen) {
    engine::GameObject* corridor = r.room("room2storage");
    ASSERT_TRUE(corridor);
    auto* identity = corridor->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    r.enter(*corridor);
    ASSERT_TRUE(identity->Event->activeSelf()) << "the walk in starts the corridor";
    engine::GameObject* crate = r.world().find("SwapCrateA");
    ASSERT_TRUE(crate);
    const Vec3 crateAt = crate->transform().position();
    // Reads the player's position anew at each call, in the corridor's frame, so the numbers below
    // do not depend on where the generator put the room.
    auto local = [&] { return corridor->transform().inverseTransformPoint(r.player->transform().position()); };

    r.standAt(corridor->transform().transformPoint({0.5f, 1, 3.6f}));
    // One jump from z = 3.6 to 4.4 carries the player into the volume. They should come out at z =
    // -2.6, which is 7 further back, with x drawn from 0.5 to 0.
    r.player->transform().setPosition(corridor->transform().transformPoint({0.5f, 1, 4.4f}));
    r.world().runFrames(3);
    EXPECT_EQ(identity->EventState, 1);
    EXPECT_NEAR(local().z, -2.6f, 0.05f) << "put back down the corridor, as far from the marker as from the volume";
    EXPECT_NEAR(local().x, 0, 0.05f) << "on the marker's line";
    EXPECT_GT(engine::distance(crate->transform().position(), crateAt), 1) << "the swap objects traded places";
    auto* achievements = engine::findProvider<frontend::AchievementsService>(r.world());
    ASSERT_TRUE(achievements);
    const auto& got = achievements->getAchievementsAcquired();
    EXPECT_NE(std::find(got.begin(), got.end(), "970"), got.end());

    // Along the west wall the walk goes on past the volume and out.
    for (float z = 3.6f; z < 5.5f; z += 0.1f) {
        r.player->transform().setPosition(corridor->transform().transformPoint({-5, 1, z}));
        r.world().runFrames(1);
    }
    // The steps of 0.1 passed z = 4.4, where the middle of the corridor sent the player back, and
    // ended near 5.4. Still 1 here, the state shows no further turn.
    EXPECT_EQ(identity->EventState, 1);
    EXPECT_GT(local().z, 5.3f);
}

TEST_F(FacilityChambers, TheCompositionDrawsAPlayerWhoStepsInAndHoldsThemAtItWithSavingOff) {
    engine::GameObject* chamber = r.room("room012");
    ASSERT_TRUE(chamber);
    r.enter(*chamber);
    auto* composition = chamber->getComponentInChildren<events::room012>();
    ASSERT_TRUE(composition && composition->triggers.size() == 2);
    // The first of the two triggers is the one by the door; the size check above makes the index
    // valid.
    engine::BoxCollider& door = *composition->triggers[0];
    r.player->transform().setPosition(door.transform().transformPoint(door.center()));
    r.world().runFrames(3);
    EXPECT_TRUE(composition->active);
    EXPECT_EQ(r.starts("Music", "012Golgotha"), 1);
    // The pull takes time: active is set within frames of stepping in, while cantmove is expected
    // only after the player has been drawn across the room.
    r.world().runFor(12);
    EXPECT_TRUE(composition->cantmove) << "drawn through the room to the composition";
    auto* saving = engine::findProvider<save::SaveLoadService>(r.world());
    ASSERT_TRUE(saving);
    EXPECT_FALSE(saving->getCanSave());
}

}  // namespace
