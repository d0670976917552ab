/*
 * Plays a timed encounter between two figures, then leaves the room to its doors and two levers,
 * with the event state telling how far it has come. firstActivation() either starts the scene or
 * rebuilds the room for a saved state. In the scene EncounterStage() waits, and runStage() acts
 * and starts the next wait, through stages 0 to 4; stage 3 swaps the figures for a creature and
 * stage 4 opens the doors. The player's next entry shuts them, and UseLever() turns the lever
 * positions into the state and connects the door buttons when both are set.
 */
#include "events/room2servers.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/resources_manager.hpp"
#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "events/chamber_parts.hpp"
#include "player/api/player_services.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

// invoke() finds the method by this name, so the two strings must match.
void room2servers::describeMethods(engine::MethodTable& m) const { m.add("FireGunShot", &room2servers::FireGunShot); }

void room2servers::findDoors() {
    if (!doors.empty()) return;
    for (const auto& point : doorPoints)
        if (devices::DoorScript* door = nearestDoor(world(), point.get())) doors.emplace_back(door);
}

void room2servers::shutDoors() {
    for (const auto& door : doors) setDoor(door.get(), false);
}

void room2servers::openDoors() {
    for (const auto& door : doors) setDoor(door.get(), true);
}

// Used both at stage 3 and when a later state is loaded, so that a loaded room looks as the scene
// left it.
void room2servers::afterTheScene() {
    show(guard, false);
    show(zev096, false);
    show(decals);
}

engine::NavMeshAgent* room2servers::agentOf(const engine::Handle<engine::GameObject>& figure) {
    return figure ? figure->getComponent<engine::NavMeshAgent>() : nullptr;
}

void room2servers::walk(const engine::Handle<engine::GameObject>& figure, float speed, const engine::Handle<engine::GameObject>& to) {
    engine::NavMeshAgent* agent = agentOf(figure);
    if (!agent) return;
    agent->setSpeed(speed);
    if (to) agent->setDestination(to->transform().position());
}

void room2servers::fade(const engine::Handle<engine::GameObject>& figure, const std::string& clip, float seconds) {
    if (figure)
        if (auto* anim = figure->getComponent<engine::Animation>()) anim->crossFade(clip, seconds);
}

void room2servers::firstActivation() {
    findDoors();
    const int saved = getEventState();
    switch (saved) {
        case kScene: {
            // The member sounds hides the base's function of the same name, hence the qualified
            // call.
            if (const content::GameModSounds* s = RoomEventScript::sounds()) {
                sounds = s->ZEV096Guard;
                gunShot = s->GunshotSFX;
            }
            // The buttons get no door during the scene; UseLever() connects them when both levers
            // are set.
            for (const auto& door : doors) {
                if (!door) continue;
                connectButtons(*door, nullptr);
                setDoor(door.get(), false);
            }
            show(decals, false);
            show(guard);
            show(zev096);
            walk(guard, 0.6f, guardWayPoint);
            walk(zev096, 0.3f, zev096WayPoint);
            fade(zev096, zev096Walk, 1);
            fade(guard, guardIdle, 1);
            if (source && !sounds.empty()) {
                source->setClip(sounds[0]);
                source->play();
            }
            // Counted from here, the panic comes at 10 s, the guard's advance at 18 s, the
            // shooting at 20.5 s, the swap at 21 s and the opening of the doors at 29 s. The
            // stages leave the event state at kScene until the swap, so a save made before it
            // plays the scene from the beginning.
            startRoutine("HaltGuard", HaltGuard());
            startRoutine("EncounterStage", EncounterStage(10, 0));
            return;
        }
        case kPlaced:
            // Saved after the creature was placed: it came back with the level, and the doors open.
            afterTheScene();
            openDoors();
            setEventState(kOver);
            return;
        case kOver:
            afterTheScene();
            openDoors();
            return;
        case kEntered:
            afterTheScene();
            shutDoors();
            return;
        case kNeither:
        case kGenerator:
        case kPower:
        case kBoth:
            afterTheScene();
            shutDoors();
            // UseLever() works the state out from the levers, so they must be set first, or it
            // could overwrite the saved state with another.
            setLeversFor(saved);
            UseLever();
            return;
        default: return;
    }
}

void room2servers::setLeversFor(int state) {
    // The levers are on at opposite ends: for kPower both go to minRotation, where power is on and
    // the generator off. UseLever() reads them by the same rule.
    const bool power = state == kPower || state == kBoth, generator = state == kGenerator || state == kBoth;
    if (powerLever) powerLever->SetAngle(power ? powerLever->minRotation : powerLever->maxRotation);
    if (generatorLever) generatorLever->SetAngle(generator ? generatorLever->maxRotation : generatorLever->minRotation);
}

engine::Routine room2servers::HaltGuard() {
    co_await engine::WaitForSeconds{kHaltAfter};
    fade(guard, guardIdle, 1);
    // Speed 0 holds him without a change of destination; stage 1 sets both anew.
    if (engine::NavMeshAgent* agent = agentOf(guard)) agent->setSpeed(0);
}

engine::Routine room2servers::EncounterStage(float delay, int stage) {
    co_await engine::WaitForSeconds{delay};
    runStage(stage);
}

void room2servers::runStage(int stage) {
    switch (stage) {
        case 0:
            fade(zev096, zev096panic, 3);
            startRoutine("EncounterStage", EncounterStage(8, 1));
            return;
        case 1:
            if (engine::NavMeshAgent* agent = agentOf(guard)) agent->setSpeed(1.9f);
            fade(guard, guardWalk, 1);
            walk(guard, 1.9f, guardWayPoint2);
            startRoutine("EncounterStage", EncounterStage(2.5f, 2));
            return;
        case 2: {
            shooting = true;
            invoke("FireGunShot", kShotEvery);
            if (engine::NavMeshAgent* agent = agentOf(zev096)) agent->setSpeed(3);
            if (engine::NavMeshAgent* agent = agentOf(guard)) {
                agent->setSpeed(2.5f);
                agent->setAngularSpeed(360);
                agent->setAcceleration(0);
                // The two are sent at each other: the guard to where zev096 stands at this moment,
                // zev096 to the guard's own waypoint of stage 1. Neither destination is updated
                // afterwards.
                if (zev096) agent->setDestination(zev096->transform().position());
            }
            fade(guard, guardShoot, 1);
            if (engine::NavMeshAgent* agent = agentOf(zev096); agent && guardWayPoint2)
                agent->setDestination(guardWayPoint2->transform().position());
            fade(zev096, zev096jump, 1);
            startRoutine("EncounterStage", EncounterStage(0.5f, 3));
            return;
        }
        case 3: {
            shooting = false;
            if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->setLightBlink(3);
            if (source && sounds.size() > 1) {
                source->setClip(sounds[1]);
                source->play();
            }
            afterTheScene();
            // Without the catalogue, the template or the waypoint no creature appears, yet the
            // state still moves on and the doors open 8 s later.
            auto* catalogue = world().findObjectOfType<content::ResourcesManager>();
            engine::TemplatePtr creature = catalogue ? catalogue->GetObject(kCreature) : nullptr;
            if (creature && guardWayPoint2) world().instantiate(creature, guardWayPoint2->transform().position(), engine::Quat::identity());
            // A save from here on must not bring the scene, and a second creature, back.
            setEventState(kPlaced);
            startRoutine("EncounterStage", EncounterStage(8, 4));
            return;
        }
        case 4:
            setEventState(kOver);
            openDoors();
            return;
        default: return;
    }
}

void room2servers::FireGunShot() {
    if (engine::GameObject* g = guard.get())
        if (auto* voice = g->getComponentInChildren<engine::AudioSource>(true); voice && gunShot) voice->playOneShot(gunShot);
    // Checked after the shot, so a call already waiting when stage 3 clears the flag still runs
    // once, then the chain ends.
    if (shooting) invoke("FireGunShot", kShotEvery);
}

void room2servers::UseLever() {
    findDoors();
    // A lever counts as on when it stands exactly at its end; anywhere between is off.
    powerLeverEnabled = powerLever && powerLever->rotationX == powerLever->minRotation;
    generatorLever1Enabled = generatorLever && generatorLever->rotationX == generatorLever->maxRotation;
    const int state = generatorLever1Enabled && powerLeverEnabled ? kBoth
                      : generatorLever1Enabled                    ? kGenerator
                      : powerLeverEnabled                         ? kPower
                                                                  : kNeither;
    // After this the state is no longer kOver, so a player's entry does not shut the doors.
    setEventState(state);
    show(generatorSouce, generatorLever1Enabled);
    // Setting both levers does not open the doors but hands them to their buttons; moving one back
    // takes them away again.
    for (const auto& door : doors)
        if (door) connectButtons(*door, state == kBoth ? door.get() : nullptr);
}

void room2servers::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other) || getEventState() != kOver) return;
    setEventState(kEntered);
    shutDoors();
}

void room2servers::update() {
    if (getEventState() != kScene) return;
    engine::World& w = world();
    // Draws 0 to 199 and goes on for 0 to 4, about one frame in 40. The draw comes first, so the
    // other frames skip the search of the world. The sound below has a further chance of one in
    // five, about one frame in 200.
    if (w.random().range(0, 200) > 4) return;
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    if (!hub || hub->roomName != "room2servers") return;
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->setLightBlink(w.random().range(1.0f, 2.0f));
    if (w.random().range(0, 5) == 1)
        if (const content::GameModSounds* s = RoomEventScript::sounds(); s && !s->IntroLightSFX.empty())
            devices::playOnPlayer(w, s->IntroLightSFX[0]);
}

EventScript room2servers::script() {
    return {false, [](engine::GameObject& host, engine::GameObject& room) {
                auto& servers = host.addComponent<room2servers>();
                servers.lv = room.getComponent<customrooms::LevelObjectService>();
                servers.generatorLever = leverIn(room, "GeneratorLever");
                servers.powerLever = leverIn(room, "PowerLever");
                for (devices::Lever* lever : {servers.generatorLever.get(), servers.powerLever.get()})
                    if (lever) lever->room2servers = &servers;
                // The points must be numbered from 1 without a gap: with DoorPoint3 missing,
                // DoorPoint4 is not found.
                for (int i = 1; engine::GameObject* o = partOf(host, "DoorPoint" + std::to_string(i)); ++i) servers.doorPoints.emplace_back(o);
                servers.zev096WayPoint = partOf(host, "ShyPoint");
                servers.guardWayPoint = partOf(host, "GuardPoint");
                servers.guardWayPoint2 = partOf(host, "GuardPoint2");
                servers.decals = partOf(host, "Decals");
                servers.generatorSouce = partOf(host, "GeneratorRunning");
                servers.source = sourceOf(host, "Source");
                auto figure = [&](const char* name, std::initializer_list<std::pair<const char*, float>> clips) -> engine::GameObject* {
                    Figure f = figureOf(host, name);
                    if (!f.root) return nullptr;
                    for (auto [clip, seconds] : clips) f.animation->addClip(swayClip(clip, seconds, f.stand));
                    return f.root;
                };
                servers.guard = figure("Guard", {{"idle", 2}, {"walk", 0.5f}, {"shoot", 0.3f}});
                servers.zev096 = figure("Shy", {{"walk", 0.6f}, {"panic", 0.4f}, {"jump", 0.5f}});
                // As a child of the guard the voice moves with him and is within reach of the
                // search in FireGunShot().
                if (engine::GameObject* voice = partOf(host, "GuardVoice"); voice && servers.guard)
                    voice->transform().setParent(&servers.guard->transform(), true);
                for (const auto& figure : {servers.guard, servers.zev096})
                    if (figure) figure->addComponent<engine::NavMeshAgent>();
            }};
}

}  // namespace events
