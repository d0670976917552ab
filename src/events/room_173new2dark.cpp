/*
 * Plays a timed scene in which named steps and coroutines take turns: the start step starts
 * BeginWalkRoutine, which runs the move step, which starts FirstFlickerRoutine, which starts
 * EndEncounterRoutine. Their waits of 2, 3 and 5 seconds put the end about 10 seconds after the
 * start. Meanwhile update() reads the shared state string each frame to turn the guard or move the
 * walkers, and separately watches for a player close to the guard. Handles filled in
 * firstActivation() and script() may be empty, so the code tests them before following them.
 */
#include "events/room_173new2dark.hpp"

#include <limits>

#include "content/lookup/game_mod_sounds.hpp"
#include "creatures/senses.hpp"
#include "creatures/zev173_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_object.hpp"
#include "player/api/player_services.hpp"

namespace events {
namespace {

creatures::ZEV173AI* statueOf(const engine::Handle<engine::GameObject>& o) {
    return o ? o->getComponent<creatures::ZEV173AI>() : nullptr;
}

}  // namespace

void room_173new2dark::firstActivation() {
    if (const content::GameModSounds* s = sounds(); s && Audio) Audio->setClip(s->WhatThe);
    // Keeps the closest door of the whole world, with no limit on distance; without FindDoor the
    // Door handle stays empty and the door is left out of the scene.
    if (FindDoor) {
        float best = std::numeric_limits<float>::max();
        for (devices::DoorScript* d : world().findObjectsOfType<devices::DoorScript>()) {
            const float dist = engine::distance(d->transform().position(), FindDoor->transform().position());
            if (dist < best) best = dist, Door = d;
        }
    }
    ZEV173 = world().findWithTag("zev173");
    Player = player::playerObject(world());
    // Comes last because event state 0 leads to the start step, which already uses the door, the
    // statue and the clip set above.
    RestoreEvent(getEventState());
}

std::vector<EventStep> room_173new2dark::steps() {
    return {
        {"start", 0,
         [this] {
             // UseDoor is called only on a shut door here and only on an open one in
             // EndEncounterRoutine, so the opened test decides which way the door goes.
             if (Door && !Door->opened) Door->UseDoor(true);
             if (auto* statue = statueOf(ZEV173)) {
                 if (statue->agent) statue->agent->setEnabled(false);
                 statueTo(0);
             }
             play(Audio);
             startRoutine(BeginWalkRoutine());
         },
         "guard_rotate", StepWait::none()},
        {"move", -1,
         [this] {
             if (auto* anim = Guard ? Guard->getComponent<engine::Animator>() : nullptr) anim->crossFade("WALK", 0.05f);
             startRoutine(FirstFlickerRoutine());
         },
         "", StepWait::none()},
    };
}

std::vector<EventRestore> room_173new2dark::restores() {
    return {{{0}, nullptr, "start"}, {{kEnded}, [this] { removal(); }, "removed"}};
}

engine::Routine room_173new2dark::BeginWalkRoutine() {
    co_await engine::WaitForSeconds{2};
    // RunEventStep goes by the state string, so the name must be set before the call.
    state = "move";
    RunEventStep();
}

engine::Routine room_173new2dark::FirstFlickerRoutine() {
    co_await engine::WaitForSeconds{3};
    // Tested before statueTo(1), so the distance is the one to where the statue stood before the
    // move.
    if (playerNearStatue()) releaseStatue();
    flicker();
    statueTo(1);
    startRoutine(EndEncounterRoutine());
}

engine::Routine room_173new2dark::EndEncounterRoutine() {
    co_await engine::WaitForSeconds{5};
    setEventState(kEnded);
    if (Door && Door->opened) Door->UseDoor(true);
    if (playerNearStatue()) releaseStatue();
    flicker();
    std::vector<engine::GameObject*> near;
    for (engine::GameObject* marker : world().findGameObjectsWithTag("ZEV173Teleport"))
        if (engine::distance(marker->transform().position(), transform().position()) <= kRelocationReach) near.push_back(marker);
    if (auto* statue = statueOf(ZEV173)) {
        // No relocation point near the room: the statue stays where it is, free to move.
        if (!near.empty()) {
            // With three markers near, the index must be 0, 1 or 2, which relies on range()
            // leaving out its upper bound.
            const engine::Vec3 at = near[static_cast<std::size_t>(world().random().range(0, static_cast<int>(near.size())))]
                                        ->transform()
                                        .position();
            statue->transform().setPosition(at);
            if (statue->agent) {
                statue->agent->setEnabled(true);
                statue->agent->warp(at);
            }
        } else if (statue->agent) {
            statue->agent->setEnabled(true);
        }
        statue->canMove = true;
    }
    removal();
}

void room_173new2dark::flicker() {
    if (const content::GameModSounds* s = sounds()) devices::playOnPlayer(world(), creatures::clipAt(s->IntroLightSFX, 0));
    if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->setLightBlink(kFlicker);
}

void room_173new2dark::releaseStatue() {
    auto* statue = statueOf(ZEV173);
    if (!statue) return;
    if (statue->agent) statue->agent->setEnabled(true);
    statue->canMove = true;
    statue->BlinkMoveZEV173();
}

// The marker is an index into the two ZEV173Points, so only 0 and 1 are valid; an empty handle
// leaves the statue where it is.
void room_173new2dark::statueTo(std::size_t marker) {
    auto* statue = statueOf(ZEV173);
    if (!statue || !ZEV173Points[marker]) return;
    statue->transform().setPosition(ZEV173Points[marker]->transform().position());
    statue->transform().setRotation(ZEV173Points[marker]->transform().rotation());
}

bool room_173new2dark::playerNearStatue() const {
    return Player && ZEV173 &&
           engine::distance(Player->transform().position(), ZEV173->transform().position()) < kStatueReach;
}

void room_173new2dark::removal() {
    finish({Guard.get(), Scientist.get(), objectOf(Audio), FindDoor.get(), PointToMove.get()});
}

// The initial "start" does not count, so the event runs only from the guard's turn.
bool room_173new2dark::eventRunning() const { return state == "guard_rotate" || state == "move"; }

void room_173new2dark::update() {
    const float dt = world().time().deltaTime;
    if (Player && Guard) {
        const engine::Vec3 p = Player->transform().position(), g = Guard->transform().position();
        // Height is limited upwards only: with the guard at 0, a player 3 units up is ignored even
        // within 8 units, while one below him counts.
        if (engine::distance(p, g) < kGuardReach && p.y <= g.y + kGuardAbove) {
            if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->setLightBlink(kFlicker);
            // A flicker at time 10 sets the limit to 12, so sound and release come again at 12 at
            // the earliest, while the blink above is renewed every frame.
            if (world().time().time >= nearFlickerUntil_) {
                nearFlickerUntil_ = world().time().time + kFlicker;
                flicker();
                releaseStatue();
            }
        }
    }
    if (state == "guard_rotate" && Guard) {
        engine::Transform& g = Guard->transform();
        // The target's z angle is the rotation's z component taken as degrees, as the scene was made for.
        const engine::Quat target = engine::Quat::euler(270, 0, g.localRotation().z);
        // Each frame covers a share of the angle left: at 0.02 seconds 2.5 * 0.02 = 0.05 of it, so
        // the turn slows towards its end. The cap at 1 matters for frames longer than 0.4 seconds,
        // which would overshoot.
        g.setLocalRotation(engine::slerp(g.localRotation(), target, std::min(kTurnRate * dt, 1.0f)));
    } else if (state == "move" && PointToMove) {
        const engine::Vec3 to = PointToMove->transform().position();
        for (engine::GameObject* walker : {Guard.get(), Scientist.get(), objectOf(Audio)})
            if (walker) walker->transform().setPosition(engine::moveTowards(walker->transform().position(), to, kWalkSpeed * dt));
    }
}

EventScript room_173new2dark::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& d = host.addComponent<room_173new2dark>();
                d.Guard = partOf(host, "Guard");
                // The guard stands turned 270 degrees about x, and turns on from there; his
                // figure is turned back below him so that he stands upright.
                if (engine::GameObject* figure = partOf(host, "GuardFigure"); figure && d.Guard) {
                    d.Guard->transform().setLocalEulerAngles({270, 0, 0});
                    figure->transform().setParent(&d.Guard->transform(), false);
                    figure->transform().setLocalPosition({});
                    // 270 degrees from the parent and 90 here make 360, a full turn.
                    figure->transform().setLocalEulerAngles({90, 0, 0});
                }
                d.Scientist = partOf(host, "Scientist");
                d.Audio = sourceOf(host, "WhatThe");
                d.FindDoor = partOf(host, "FindDoor");
                d.PointToMove = partOf(host, "PointToMove");
                d.ZEV173Points = {partOf(host, "StatuePoint1"), partOf(host, "StatuePoint2")};
            }};
}

}  // namespace events
