/*
 * Checks what an AmbienceRoom does to the hub's record, the requested music and the permission to
 * save when bodies enter and leave it. Most tests call onTriggerEnter and onTriggerExit directly
 * with the player's or the creature's collider, while the last one moves the player through a
 * trigger volume and lets the physics make the calls. A room's name, zone and sound are plain
 * fields, so they are filled in before the first entry.
 */
#include <gtest/gtest.h>

#include "culling_scene.hpp"
#include "world/music/ambience.hpp"

using namespace worldtest;

namespace {

struct EntryScene : CullingScene {
    EntryScene() {
        save = &world.createObject("SaveLoad").addComponent<FakeSave>();
        sounds().Music = {clip("HeavyContainment.mp3"), clip("Room049.mp3")};
        // Each pair ties the key a room asks for to a clip name without its extension: "zone1"
        // stands for HeavyContainment.mp3.
        music = &world::createMusicPlayer(world, {{"zone1", "HeavyContainment"}, {"049", "Room049"}});
        auto& creature = world.createObject("173");
        creature.setTag("zev173");
        creatureBody = &creature.addComponent<engine::BoxCollider>();
        world.runFrames(1);
    }
    // An empty sound makes a room that leaves the current music alone.
    world::AmbienceRoom& room(std::string name, int zone, std::string sound = "") {
        auto& r = world.createObject(name).addComponent<world::AmbienceRoom>();
        // The name is moved only after createObject has used it; moving it earlier would leave the
        // object with an unspecified name.
        r.roomName = std::move(name);
        r.zone = zone;
        r.sound = std::move(sound);
        return r;
    }
    FakeSave* save = nullptr;
    world::Ambience* music = nullptr;
    engine::BoxCollider* creatureBody = nullptr;
};

TEST(RoomEntry, RecordsTheRoomAndZoneAsksForItsMusicAndCountsItOnce) {
    EntryScene s;
    auto& lobby = s.room("room2", 1, "zone1");
    auto& quiet = s.room("room3", 2);
    // The starting zone 3 differs from the zones 1 and 2 of the rooms, so each entry shows as a
    // change.
    EXPECT_EQ(s.hub->PlayerZone, 3);
    lobby.onTriggerEnter(*s.playerBody);
    EXPECT_EQ(s.hub->roomName, "room2");
    EXPECT_EQ(s.hub->PlayerZone, 1);
    EXPECT_EQ(s.music->play, "zone1");
    EXPECT_EQ(s.hub->roomsFounded, 1);
    EXPECT_TRUE(lobby.entered);
    // Gives a fade begun by the first entry time to end, so the fading flag checked below speaks
    // for the second entry.
    s.world.runFor(3);
    lobby.onTriggerExit(*s.playerBody);
    lobby.onTriggerEnter(*s.playerBody);
    EXPECT_EQ(s.hub->roomsFounded, 1);
    EXPECT_FALSE(s.music->fading) << "the same music again changes nothing";

    quiet.onTriggerEnter(*s.playerBody);
    EXPECT_EQ(s.hub->roomName, "room3");
    EXPECT_EQ(s.hub->PlayerZone, 2);
    EXPECT_EQ(s.music->play, "zone1") << "a room without music leaves it playing";
    EXPECT_FALSE(s.music->fading);
    EXPECT_EQ(s.hub->roomsFounded, 2);
}

TEST(RoomEntry, OtherObjectsChangeNothing) {
    EntryScene s;
    // This room would change the hub, the music and the save permission if the player entered, so
    // every value below proves that the creature was ignored.
    auto& gate = s.room("gateA", 2, "049");
    gate.onTriggerEnter(*s.creatureBody);
    gate.onTriggerExit(*s.creatureBody);
    EXPECT_EQ(s.hub->roomName, "");
    EXPECT_EQ(s.hub->PlayerZone, 3);
    EXPECT_EQ(s.hub->roomsFounded, 0);
    EXPECT_FALSE(gate.entered);
    EXPECT_TRUE(s.save->canSave);
    EXPECT_EQ(s.music->play, "");
}

TEST(RoomEntry, TheMostRecentEntryWinsWithOverlappingVolumes) {
    EntryScene s;
    auto& a = s.room("room2", 0);
    auto& b = s.room("room2C", 1);
    a.onTriggerEnter(*s.playerBody);
    b.onTriggerEnter(*s.playerBody);
    // Leaving the first room after entering the second must neither clear the record nor bring the
    // first room back.
    a.onTriggerExit(*s.playerBody);
    EXPECT_EQ(s.hub->roomName, "room2C");
    EXPECT_EQ(s.hub->PlayerZone, 1);
}

// One move of the player and the save permission expected right after it.
struct SaveStep {
    const char* room;
    bool enter;  // false: leave
    bool canSaveAfter;
};
struct SaveCase {
    // Also becomes the name of the generated test, so it must be unique and hold only letters,
    // digits or underscores.
    const char* what;
    std::vector<SaveStep> steps;
};

class RoomEntrySaving : public ::testing::TestWithParam<SaveCase> {};

TEST_P(RoomEntrySaving, TheGatesForbidSaving) {
    EntryScene s;
    std::map<std::string, world::AmbienceRoom*> rooms;
    // All rooms share zone 2, so only the name can decide about saving. "gatea" stands beside
    // "gateA" to show that case counts.
    for (const char* name : {"gateA", "gateAentrance", "exit1", "gatea", "room2", "room3"})
        rooms[name] = &s.room(name, 2);
    for (const SaveStep& step : GetParam().steps) {
        // at() throws on a misspelt room name, where operator[] would insert a null pointer.
        auto* r = rooms.at(step.room);
        step.enter ? r->onTriggerEnter(*s.playerBody) : r->onTriggerExit(*s.playerBody);
        EXPECT_EQ(s.save->canSave, step.canSaveAfter) << (step.enter ? "entering " : "leaving ") << step.room;
    }
}

// The steps of a case build on each other. In the third case, entering the entrance and then gateA
// forbids saving, and leaving the entrance allows it again although gateA was never left. Leaving
// gateA or an ordinary room changes nothing, while entering an ordinary room allows saving.
INSTANTIATE_TEST_SUITE_P(
    Table, RoomEntrySaving,
    ::testing::Values(
        SaveCase{"EachGateForbids", {{"gateA", true, false}, {"room2", true, true}, {"gateAentrance", true, false},
                                     {"room2", true, true}, {"exit1", true, false}}},
        SaveCase{"LeavingGateAAloneDoesNotAllow", {{"gateA", true, false}, {"gateA", false, false}, {"room2", true, true}}},
        SaveCase{"LeavingTheEntranceAllowsWhereverThePlayerIs",
                 {{"gateAentrance", true, false}, {"gateA", true, false}, {"gateAentrance", false, true}}},
        SaveCase{"LeavingTheExitElevatorAllows", {{"exit1", true, false}, {"exit1", false, true}}},
        SaveCase{"LowerCaseGateIsAnOrdinaryRoom", {{"gatea", true, true}, {"gateA", true, false}, {"gatea", true, true}}},
        SaveCase{"LeavingAnOrdinaryRoomChangesNothing",
                 {{"gateA", true, false}, {"room3", false, false}, {"room2", true, true}, {"room2", false, true}}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(RoomEntry, ThroughThePhysicsThePlayerWalksIn) {
    EntryScene s;
    engine::physics(s.world);
    auto& r = s.room("room049", 1, "049");
    auto& box = r.gameObject().addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({10, 4, 10});
    // The box is 10 wide and centred at x = 50, so it spans 45 to 55 and the player at the origin
    // starts outside.
    r.gameObject().transform().setPosition({50, 0, 0});
    s.player.object->addComponent<engine::Rigidbody>().setIsKinematic(true);
    s.world.runFrames(2);
    s.player.object->transform().setPosition({50, 0, 0});
    s.world.runFrames(2);
    EXPECT_EQ(s.hub->roomName, "room049");
    EXPECT_TRUE(r.playerInside());
    s.player.object->transform().setPosition({0, 0, 0});
    s.world.runFrames(2);
    EXPECT_FALSE(r.playerInside());
    EXPECT_EQ(s.hub->roomName, "room049") << "leaving records nothing";
}

}  // namespace
