// The opening's cell block and statue chamber, wired into the intro area.
#include "builtin/story/story_template.hpp"

#include "creatures/forest_ground.hpp"
#include "devices/door_script.hpp"
#include "devices/scripted_triggers.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "story/intro/guard_detect.hpp"
#include "story/intro/guard_footsteps.hpp"
#include "story/intro/intro_door.hpp"
#include "story/intro/intro_guard.hpp"
#include "story/intro/intro_guard2.hpp"
#include "story/intro/scientist_walk.hpp"
#include "story/intro/zev173_event.hpp"
#include "world/intro/trigger_ambient.hpp"
#include "world/intro/trigger_behind_door.hpp"

namespace builtin {
namespace {

constexpr const char* kGuardWalk = "GuardWalk";
constexpr const char* kGuardIdle = "SoldierIdle";
constexpr const char* kGuardAim = "GuardAim";
constexpr const char* kGuardShoot = "GuardShoot";
constexpr const char* kPaperShow = "GuardPaperShow";
constexpr const char* kPaperHide = "GuardPaperHide";
constexpr const char* kGuardKilled = "GuardKilled";
constexpr float kGuardSpeed = 2;
constexpr int kRouteLength = 5;

engine::AudioSource& spatial(engine::AudioSource& s, float from) {
    s.setSpatialBlend(1);
    s.setMinDistance(from);
    return s;
}

// The figure under a guard plays its clips; the scene components find it as
// the animation among the guard's children.
engine::Animation& figureOf(const FittedRoom& room, const std::string& guard) {
    auto& animation = room[guard + "Figure"].addComponent<engine::Animation>();
    animation.playAutomatically = false;
    return animation;
}

// A guard's body walks the area's own navigation mesh and speaks from itself;
// its figure steps to the walk's clip.
void guardBody(const FittedRoom& room, const std::string& name) {
    engine::GameObject& body = room[name];
    body.addComponent<engine::NavMeshAgent>().setSpeed(kGuardSpeed);
    body.addComponent<engine::AudioSource>();
    engine::GameObject& figure = figureOf(room, name).gameObject();
    spatial(figure.addComponent<engine::AudioSource>(), 1);
    figure.addComponent<story::GuardFootSteps>();
}

// Both escorts speak, walk, stand and fire with the same clips; only their routes differ.
template <class Guard>
Guard& escort(const FittedRoom& room, const std::string& name) {
    guardBody(room, name);
    engine::GameObject& body = room[name];
    auto& guard = body.addComponent<Guard>();
    const auto& clips = room.model().clips;
    guard.CommunicationSource = body.getComponent<engine::AudioSource>();
    guard.walk = clips.at(kGuardWalk);
    guard.idle = clips.at(kGuardIdle);
    guard.shoot = clips.at(kGuardShoot);
    return guard;
}

story::IntroGuard& firstGuard(const FittedRoom& room) {
    auto& guard = escort<story::IntroGuard>(room, "Guard1");
    const auto& clips = room.model().clips;
    guard.paperShow = clips.at(kPaperShow);
    guard.paperHide = clips.at(kPaperHide);
    for (int k = 1; k <= kRouteLength; ++k) guard.Waypoints.emplace_back(&room["Way" + std::to_string(k)]);
    return guard;
}

story::IntroGuard2& secondGuard(const FittedRoom& room) {
    auto& guard = escort<story::IntroGuard2>(room, "Guard2");
    // Only its post, the fourth, is ever walked to.
    for (int k = 0; k <= story::IntroGuard2::kPost; ++k) guard.Waypoints.emplace_back(&room["Post"]);
    return guard;
}

// A volume described on a place becomes that place's own trigger, for a
// component there that hears who walks in.
void volumeOnto(const FittedRoom& room, const std::string& volumeName, engine::GameObject& place) {
    engine::GameObject& described = room[volumeName];
    auto& volume = place.addComponent<engine::BoxCollider>();
    volume.setIsTrigger(true);
    volume.setCenter(described.transform().localPosition());
    volume.setSize(described.getComponent<engine::BoxCollider>()->size());
    described.setActive(false);
}

// The armed post along the corridor: it fires on a player who comes by unescorted.
void guardPost(const FittedRoom& room, story::IntroGuard& escort) {
    engine::GameObject& post = room["PostGuard"];
    volumeOnto(room, "PostVolume", post);
    figureOf(room, "PostGuard");
    auto& detect = post.addComponent<story::GuardDetect>();
    detect.source = &spatial(post.addComponent<engine::AudioSource>(), 3);
    detect.guard = &escort;
    detect.shoot = room.model().clips.at(kGuardShoot);
}

// The scientist in the office off the corridor shuts himself in as the player comes by.
void scientist(const FittedRoom& room) {
    auto& walk = room["ScientistTrigger"].addComponent<story::ScientistWalk>();
    walk.scientist = &room["Scientist"];
    walk.point = &room["ScientistPoint"];
    walk.door = room.doorAt("OfficeDoor", "OfficeDoor", true);
    if (walk.door) walk.door->opened = true;
}

story::IntroDoor& cellDoor(const FittedRoom& room) {
    engine::GameObject& leaf = room["CellDoor"];
    leaf.addComponent<engine::AudioSource>();
    auto& door = leaf.addComponent<story::IntroDoor>();
    door.target = &room["DoorOpen"];
    door.target2 = &room["DoorShut"];
    door.collider = &room["Blocker"];
    door.collider->setActive(false);
    return door;
}

story::ZEV173Event& chamber(const FittedRoom& room, devices::DoorScript* chamberDoor) {
    engine::GameObject& statue = room["Statue"];
    auto& scene = statue.addComponent<story::ZEV173Event>();
    // The scene hears a player who steps back out of the chamber on the statue's own volume.
    volumeOnto(room, "Outside", statue);
    scene.auid = &statue.addComponent<engine::AudioSource>();
    scene.ContDoor = chamberDoor;
    // Walking in ends the refusal's count-down and shuts the subjects in.
    scene.closing = true;
    scene.classd1 = &room["ClassD1"];
    scene.classd2 = &room["ClassD2"];
    for (const char* subject : {"ClassD1", "ClassD2"}) room[subject].addComponent<engine::AudioSource>();
    scene.classdway1 = {&room["ClassDWay1"], &room["ClassDWay2"]};
    scene.classdway2 = &room["ClassDWay3"];
    scene.diedclassd1 = &room["DeadClassD1"];
    scene.diedclassd2 = &room["DeadClassD2"];
    for (const char* body : {"DeadClassD1", "DeadClassD2"}) room[body].setActive(false);
    engine::GameObject& balcony = room["BalconyGuard"];
    balcony.addComponent<engine::AudioSource>();
    figureOf(room, "BalconyGuard");
    const auto& clips = room.model().clips;
    scene.guardWarning = clips.at(kGuardAim);
    scene.guardshoot = clips.at(kGuardShoot);
    scene.guardkilled = clips.at(kGuardKilled);
    scene.guard3 = &balcony;
    scene.guardWay = &room["GuardWay"];
    scene.way1 = &room["Way173a"];
    scene.way2 = &room["Way173b"];
    scene.way3 = &room["Way173c"];
    // The whole area goes to the facility's marker with the player in it.
    scene.new173dark2 = &room.root();
    return scene;
}

}  // namespace

void fitOpening(const FittedRoom& room) {
    engine::GameObject& root = room.root();
    auto& surface = root.addComponent<engine::NavMeshSurface>();
    surface.setCollectObjects(engine::NavMeshSurface::Collect::Children);
    root.addComponent<creatures::ForestGround>().surface = &surface;

    story::IntroGuard& guard = firstGuard(room);
    story::IntroGuard2& guard2 = secondGuard(room);
    guard.guard2 = &guard2;
    guard2.guard = &guard;
    story::IntroDoor& door = cellDoor(room);
    door.guard1 = &guard;
    guard.intDoor = &door;

    engine::GameObject& gas = room["Gas"];
    gas.addComponent<story::IntroSmoke>();
    gas.setActive(false);
    guard.smoke = &gas;

    auto& behind = room["BehindDoor"].addComponent<world::TriggerBehindDoor>();
    behind.Door = &door;
    behind.guard1 = &guard;
    room["Announcement"].addComponent<engine::AudioSource>();
    room["Announcement"].addComponent<world::TriggerAmbient>().guard = &guard;

    devices::DoorScript* chamberDoor = room.doorAt("ChamberDoor", "ChamberDoor", true);
    if (chamberDoor) chamberDoor->opened = true;
    story::ZEV173Event& scene = chamber(room, chamberDoor);
    scene.guard1 = &guard.gameObject();
    scene.guard2 = &guard2.gameObject();
    room["ChamberEntry"].addComponent<devices::BlastDoorTrigger>().eventzev = &scene;

    auto& sighting = room["ChamberTrigger"].addComponent<devices::TriggerDoor>();
    sighting.zevevent = &scene;
    sighting.guard = &guard;
    sighting.guard2 = &guard2;
    sighting.eventtrigger = true;
    sighting.door = room.doorAt("BackDoor", "BackDoor", true);
    if (sighting.door) sighting.door->opened = true;
    guard.ddd = &sighting;

    guardPost(room, guard);
    scientist(room);
}

}  // namespace builtin
