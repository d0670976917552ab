// What each kind of story scene needs of its room, and the wiring of the
// computer room, the warhead room and the two checkpoints.
#include "builtin/story/story_template.hpp"

#include "devices/lever.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "story/checkpoints.hpp"
#include "story/computer_room.hpp"
#include "story/warhead_room.hpp"
#include "world/triggers/trigger_components.hpp"

namespace builtin {
namespace {

// The warhead room's levers are devices of its room file, by these names.
constexpr const char* kAlphaLever = "WarheadLever1";
constexpr const char* kOmegaLever = "WarheadLever2";
constexpr const char* kWave = "1048Wave";
constexpr const char* kRest = "1048Idle";

// Null when the room has nothing of that name, or no lever is found there.
devices::Lever* leverNamed(engine::GameObject& room, const char* name) {
    engine::Transform* t = room.transform().find(name);
    return t ? t->gameObject().getComponentInChildren<devices::Lever>(true) : nullptr;
}

}  // namespace

// modelOf holds a fitting to this list before the room is built, so a name that a fitter looks up
// outright belongs here, and so does a clip it takes with at(). Things a fitter can do without, or
// gathers by prefix with startingWith, need no entry: gateA lists MtfWay but not its Way markers.
StoryKindNeeds needsOf(const std::string& kind) {
    if (kind == "computerRoom") return {{"Room", "Speaker", "Screen0", "Screen1", "Screen2"}, {}};
    if (kind == "checkpoint1") return {{"Room", "Watch", "Figure"}, {kWave, kRest}};
    if (kind == "checkpoint2") return {{"Squad"}, {}};
    if (kind == "gateA")
        return {{"ContDoor", "Area", "Surface", "Gate", "MTF1", "MTF2", "MTF3", "MTF4", "Apache", "Turret", "Light1", "Light2",
                 "Creature", "Group", "MtfWay", "Squad", "Start", "GateDoor", "End", "Kill"},
                {"106GateWalk", "MtfGateIdle"}};
    if (kind == "gateB")
        return {{"ContDoor", "Surface", "Exit", "Arrival", "Alarm", "Sky", "Leave", "HallDoor", "SquadDoor", "MTF1", "MTF2",
                 "MTFpoint1", "MTFpoint2", "Rot1", "Apache1", "Apache2", "Apache3", "Siren", "Smoke2", "HeliLook", "Hover1",
                 "Arrive2", "Arrive3", "Crash2", "Return1", "Return3"},
                {}};
    if (kind == "opening")
        return {{"CellDoor", "DoorOpen", "DoorShut", "Blocker", "Guard1", "Guard2", "Way1", "Way2", "Way3", "Way4", "Way5",
                 "Post", "Document", "ChamberDoor", "BackDoor", "ClassD1", "ClassD2", "ClassDWay1", "ClassDWay2", "ClassDWay3",
                 "DeadClassD1", "DeadClassD2", "BalconyGuard", "GuardWay", "Way173a", "Way173b", "Way173c", "BehindDoor",
                 "Announcement", "Gas", "ChamberTrigger", "ChamberEntry", "Statue", "Outside", "Guard1Figure", "Guard2Figure",
                 "BalconyGuardFigure", "PostGuard", "PostGuardFigure", "PostVolume", "Scientist", "ScientistPoint",
                 "OfficeDoor", "ScientistTrigger"},
                {"GuardWalk", "SoldierIdle", "GuardAim", "GuardShoot", "GuardPaperShow", "GuardPaperHide", "GuardKilled"}};
    // warheadRoom ends up here: its fitter uses only the room's root and the levers of the room
    // file.
    return {};
}

// Runs whenever the refitted template is built, after the room itself. An unknown kind would fit
// nothing, but parseStoryFile refuses those beforehand.
void fitStory(const FittedRoom& room) {
    const std::string& kind = room.model().fitting.kind;
    if (kind == "computerRoom") fitComputerRoom(room);
    else if (kind == "warheadRoom") fitWarheadRoom(room);
    else if (kind == "checkpoint1") fitFirstCheckpoint(room);
    else if (kind == "checkpoint2") fitSecondCheckpoint(room);
    else if (kind == "gateA") fitGateA(room);
    else if (kind == "gateB") fitGateB(room);
    else if (kind == "opening") fitOpening(room);
}

void fitComputerRoom(const FittedRoom& room) {
    auto& computer = room["Room"].addComponent<story::room079>();
    computer.GateBOpened = &room.source("Speaker", "GateBOpened");
    computer.Message079 = &room.source("Speaker", "Message079");
    // The component's array sets the count, so a larger one needs its new Screen names in needsOf
    // too. Screen0 alone starts switched on.
    for (std::size_t i = 0; i < computer.zev079.size(); ++i) {
        engine::GameObject& screen = room["Screen" + std::to_string(i)];
        computer.zev079[i] = &screen;
        screen.setActive(i == 0);
    }
    // These markers come from the room and either may be absent. With both present Door2Spawn
    // wins, as it is tried last; with neither, doorAt stays as the component set it.
    for (const char* marker : {"Door1Spawn", "Door2Spawn"})
        if (engine::Transform* at = room.root().transform().find(marker)) computer.doorAt = &at->gameObject();
}

// The script sits on the room's root, so this kind can be fitted without a single named place.
void fitWarheadRoom(const FittedRoom& room) {
    auto& warheads = room.root().addComponent<story::room2nuclear>();
    warheads.AWLever = leverNamed(room.root(), kAlphaLever);
    warheads.OWLever = leverNamed(room.root(), kOmegaLever);
}

void fitFirstCheckpoint(const FittedRoom& room) {
    engine::GameObject& watch = room["Watch"];
    auto& script = watch.addComponent<story::checkpoint1>();
    engine::GameObject& figure = room["Figure"];
    figure.addComponent<engine::Animation>().playAutomatically = false;
    script.zev1048 = &figure;
    // The lookup can't miss: modelOf refuses a checkpoint1 whose clips animations.json lacks.
    script.hi = room.model().clips.at(kWave);
    script.idle = room.model().clips.at(kRest);
    // The figure waves the first time the player comes into the room.
    watch.setActive(false);
    // The trigger sits on Room because Watch itself is switched off until then.
    room["Room"].addComponent<world::TriggerGameObjects>().gObject = &watch;
}

// Squad is the one name this kind needs and it plays no clip, so the component gets no further
// wiring.
void fitSecondCheckpoint(const FittedRoom& room) { room["Squad"].addComponent<story::checkpoint2>(); }

}  // namespace builtin
