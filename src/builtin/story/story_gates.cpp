// The two gates: the exit doors in the facility, and the surfaces above their
// elevators where the four endings play.
#include "builtin/story/story_template.hpp"

#include "devices/door_script.hpp"
#include "devices/scripted_triggers.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_emitter.hpp"
#include "player/scene_helpers.hpp"
#include "squad/apache.hpp"
#include "story/exit1.hpp"
#include "story/exit1_trigger.hpp"
#include "story/gate_a.hpp"
#include "story/gate_a_triggers.hpp"
#include "world/triggers/trigger_components.hpp"

namespace builtin {
namespace {

constexpr float kHelicopterHoverSpin = 12;  // degrees a second while it circles over the exit
constexpr float kCrashSpin = 220;           // degrees a second as the hit one comes down

engine::AudioSource& spatial(engine::AudioSource& s) {
    s.setSpatialBlend(1);
    s.setMinDistance(6);
    s.setMaxDistance(120);
    return s;
}

engine::Animation& animationOn(engine::GameObject& o, const engine::AnimationClipPtr& clip) {
    auto& anim = o.addComponent<engine::Animation>();
    anim.playAutomatically = false;
    anim.addClip(clip);
    anim.clip = clip;
    return anim;
}

// A helicopter of the exit's ending: its rotor sounds from itself, it looks
// down at the exit while it drifts between the hovering points.
squad::Apache& helicopter(const FittedRoom& room, const std::string& on, const char* way) {
    engine::GameObject& body = room[on];
    auto& heli = body.addComponent<squad::Apache>();
    // By this name the culling leaves the rotor on however far off it flies.
    heli.Propeller = &spatial(body.createChild("apache").addComponent<engine::AudioSource>());
    heli.Way = &room[way];
    heli.LookPoint = &room["HeliLook"];
    heli.setPoints(room.startingWith("Hover"));
    return heli;
}

// Thick dark smoke rising from the wreck, shown once it is hit.
void burningSmoke(engine::GameObject& at) {
    at.transform().setLocalEulerAngles({-90, 0, 0});  // the emitter sends along its forward axis: up
    auto& smoke = at.addComponent<engine::ParticleEmitter>();
    smoke.startLifetime = 4.5f;
    smoke.startSpeed = 2.5f;
    smoke.startSize = 2.4f;
    smoke.startColor = {0.14f, 0.14f, 0.15f, 0.6f};
    smoke.gravityModifier = -0.03f;  // hot: it keeps rising
    smoke.emissionRate = 30;
    smoke.coneAngle = 18;
    smoke.maxParticles = 200;
}

// The one circling over the exit from the start, and the two that come in
// with the battle: one is shot down, the others fly home.
void helicopters(const FittedRoom& room) {
    squad::Apache& circling = helicopter(room, "Apache1", "Hover1");
    circling.returnPoint = &room["Return1"];
    // Still until an exit volume lets it go from its holder.
    circling.setEnabled(false);

    squad::Apache& hit = helicopter(room, "Apache2", "Arrive2");
    hit.PointCrash = &room["Crash2"];
    auto& spin = room["Apache2"].addComponent<player::RotateObject>();
    spin.y = kCrashSpin;
    spin.setEnabled(false);
    hit.rotate = &spin;
    hit.smoke = &room["Smoke2"];
    burningSmoke(*hit.smoke);
    hit.smoke->setActive(false);

    helicopter(room, "Apache3", "Arrive3").returnPoint = &room["Return3"];
}

}  // namespace

void fitGateA(const FittedRoom& room) {
    const auto& clips = room.model().clips;
    room.doorAt("ContDoor", "GateAContDoor", false);
    auto& gate = room["Kill"].addComponent<story::gateA>();
    engine::GameObject& creature = room["Creature"];
    gate.zev106 = &animationOn(creature, clips.at("106GateWalk"));
    gate.zev106_walk = clips.at("106GateWalk");
    gate.mtfidle = clips.at("MtfGateIdle");
    creature.setActive(false);
    gate.MTF1 = &room["MTF1"];
    gate.MTF2 = &room["MTF2"];
    gate.MTF3 = &room["MTF3"];
    gate.MTF4 = &room["MTF4"];
    gate.apache = &room["Apache"];
    gate.lightsprite1 = &room["Light1"];
    gate.lightsprite2 = &room["Light2"];
    gate.lightsprite1->setActive(false);
    gate.lightsprite2->setActive(false);
    engine::GameObject& group = room["Group"];
    animationOn(group, clips.at("MtfGateIdle"));
    group.setActive(false);
    gate.capturedObjects = &group;
    for (engine::GameObject* way : room.startingWith("Way")) gate.waypoints.push_back(way);
    gate.mtfWay = &room["MtfWay"];
    engine::GameObject& overlay = room.overlay("Surface", "GateAOverlay");
    gate.canvas = &overlay;
    gate.alarm = &room.source("Surface", "Alarm");
    gate.gun = &spatial(room.source("Turret", "Gun"));
    gate.shootSound = &spatial(room.source("MTF2", "Gunfire"));
    gate.stop = &spatial(room.source("Group", "Stop"));
    gate.zev106escape = &spatial(room.source("Creature", "Escape"));
    gate.bell = &room.source("Surface", "Bell");
    gate.CI = room.doorAt("Gate", "GateADoor", true);
    auto& passed = room["GateDoor"].addComponent<story::gateAdoor>();
    passed.door = gate.CI;
    passed.gatea = &gate;
    room["Start"].addComponent<story::gateATrigger>().startTrigger = true;
    auto& end = room["End"].addComponent<story::gateATrigger>();
    end.canvas = &overlay;
    end.mtf = &room["Squad"];
    end.mtf->setActive(false);
    // The scene starts with the player's arrival in the upper cabin; the rest of
    // the surface stands from the beginning, culled with the facility.
    engine::GameObject& scene = room["Kill"];
    room["Area"].addComponent<world::TriggerGameObjects>().gObject = &scene;
    scene.setActive(false);
    room.openLandingHalls();
}

void fitGateB(const FittedRoom& room) {
    room.doorAt("ContDoor", "GateBContDoor", false);
    engine::GameObject& exitObject = room["Exit"];
    auto& exit = exitObject.addComponent<story::EXIT1>();
    exit.setEnabled(false);
    exit.alarm = &room.source("Exit", "Battle");
    exit.music2 = &room.source("Exit", "ExitMusic");
    exit.music2->setVolume(0);
    exit.music2->setLoop(true);
    exit.AW = &room.source("Exit", "Announcement");
    exit.AWFailed = &room.source("Exit", "Failure");
    exit.Explode = &room.source("Exit", "Explosion");
    exit.siren = &room.source("Exit", "Siren");
    exit.shoot = &spatial(room.source("MTF1", "Gunshot"));
    auto& arrival = room["Arrival"].addComponent<devices::EXIT1ElevatorTrigger>();
    arrival.eventObject = &exit;
    exit.music1 = &room["Arrival"].addComponent<engine::AudioSource>();
    exit.MTF1 = &room["MTF1"];
    exit.MTF2 = &room["MTF2"];
    exit.MTFpoint1 = &room["MTFpoint1"];
    exit.MTFpoint2 = &room["MTFpoint2"];
    exit.MTFDoor = room.doorAt("SquadDoor", "GateBSquadDoor", false);
    exit.canvas = &room.overlay("Surface", "GateBOverlay");
    engine::GameObject& rot1 = room["Rot1"];
    rot1.addComponent<player::RotateObject>().y = kHelicopterHoverSpin;
    exit.apache1 = &rot1;
    exit.apache2 = &room["Apache2"];
    exit.apache3 = &room["Apache3"];
    helicopters(room);
    exit.apache2->setActive(false);
    exit.apache3->setActive(false);
    engine::AudioSource& siren = room.source("Siren", "Alarm");
    devices::DoorScript* hallDoor = room.doorAt("HallDoor", "GateBHallDoor", true);
    for (auto [volume, kind] : {std::pair{"Alarm", 1}, std::pair{"Leave", 2}, std::pair{"Sky", 3}}) {
        auto& t = room[volume].addComponent<story::EXIT1Trigger>();
        t.Trigger = kind;
        t.Siren = &siren;
        t.rot1 = &rot1;
        t.door1 = hallDoor;
        t.exit1_event = &exit;
    }
    room.openLandingHalls();
}

}  // namespace builtin
