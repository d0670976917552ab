/*
 * Picks one of four variants when first activated, then either shows a prepared scene and finishes
 * or plays the guard's scene from a step table. After "start" the state is "guardWalk", which has
 * no row: update() moves the guard frame by frame until he is near his point, then sets
 * "guardDone" and runs the table again. From there timed waits lead to the end.
 */
#include "events/room2elevator.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "player/api/player_services.hpp"

namespace events {

void room2elevator::firstActivation() {
    if (const content::GameModSounds* s = sounds(); s && killer) killer->setClip(s->room2elevator);
    // 0 means nothing is chosen yet, 1 to 4 is a variant drawn earlier, which is kept, and 5 or
    // more is a step of the guard's scene. range(1, 5) leaves out its upper end, so it draws 1 to
    // 4.
    const int saved = getEventState();
    if (saved >= 5) {
        RestoreEvent(saved);
    } else {
        variant = saved != 0 ? saved : world().random().range(1, 5);
    }
    if (variant == 1) {
        setEventState(1);
        state = "start";
        RunEventStep();
    } else if (variant >= 2 && variant <= 4) {
        setEventState(variant);
        show(Templates[variant == 2 ? 1 : 2]);
        finish({GuardPoint.get(), objectOf(killer)});
    }
}

void room2elevator::toggleDoor() {
    if (door) door->UseDoor(true);
}

void room2elevator::shakeCamera() {
    if (auto* shake = engine::findProvider<player::ScreenShakeService>(world())) shake->ShakeCamera(6, 2);
}

std::vector<EventStep> room2elevator::steps() {
    // Counted from "guardDone", the guard is gone and the sound starts at 1 s, the camera shakes
    // at 7.5 s and 9.5 s, and the end scene and the door's second move come at 16.5 s.
    return {
        {"start", -1, [this] { show(Guard); }, "guardWalk", StepWait::none()},
        {"guardDone", 5, [this] { toggleDoor(); }, "wait", StepWait::after(1)},
        {"wait", 6,
         [this] {
             if (Guard) world().destroy(*Guard);
             play(killer);
         },
         "secwait", StepWait::after(6.5f)},
        {"secwait", 7, [this] { shakeCamera(); }, "shake", StepWait::after(2)},
        {"shake", 8, [this] { shakeCamera(); }, "shake2", StepWait::after(7)},
        {"shake2", 9, [this] { show(Templates[0]); toggleDoor(); }, "endEvent", StepWait::now()},
        {"endEvent", kFinished, [this] { finish({GuardPoint.get(), objectOf(killer)}); }, "", StepWait::none()},
    };
}

// The door is toggled, so its moves must be counted: states 6 to 9 follow one move and repeat it,
// 5 comes before it, and at 10 two moves have cancelled out.
std::vector<EventRestore> room2elevator::restores() {
    auto toggle = [this] { toggleDoor(); };
    return {
        {{5}, nullptr, "guardDone"},
        {{6}, toggle, "wait"},
        {{7}, [this] { toggleDoor(); if (Guard) world().destroy(*Guard); }, "secwait"},
        {{8}, toggle, "shake"},
        {{9}, toggle, "shake2"},
        {{kFinished}, [this] { show(Templates[0]); }, "endEvent"},
    };
}

void room2elevator::update() {
    if (state != "guardWalk" || !Guard || !GuardPoint) return;
    engine::Transform& guard = Guard->transform();
    const engine::Vec3 target = GuardPoint->transform().position();
    guard.setPosition(engine::moveTowards(guard.position(), target, GuardSpeed * world().time().deltaTime));
    if (engine::distance(guard.position(), target) < kArrived) {
        // The state has to change before RunEventStep(), which picks the row by it; the change
        // also ends the walk.
        state = "guardDone";
        RunEventStep();
    }
}

void room2elevator::describeFields(engine::FieldTable& f) const {
    RoomEventScript::describeFields(f);
    f.add("variant", &room2elevator::variant);
}

EventScript room2elevator::script() {
    return {true, [](engine::GameObject& host, engine::GameObject& room) {
                auto& event = host.addComponent<room2elevator>();
                event.killer = sourceOf(host, "Killer");
                event.Guard = partOf(host, "Guard");
                event.Templates = {partOf(host, "EndScene"), partOf(host, "Scene2"), partOf(host, "Scene3")};
                event.GuardPoint = partOf(host, "GuardPoint");
                if (auto* elevator = room.getComponentInChildren<devices::Elevator>(true)) event.door = elevator->door1;
            }};
}

}  // namespace events
