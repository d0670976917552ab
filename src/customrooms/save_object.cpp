/*
 * Gives a room's objects their behaviour. The builder fills in rt, ObjectID, type and settings and
 * then calls Init, which adds the physics parts the type needs. After that the player's touch can
 * start a pass: a trigger callback calls runSetting, the room's RunID finds the objects with that
 * id, and Run hands each to runTool. Delayed and repeated work comes back through RunAfterDelay
 * and CheckToolCondition.
 */
#include "customrooms/save_object.hpp"

#include <stdexcept>

#include "customrooms/room_template.hpp"
#include "customrooms/tools.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/log.hpp"
#include "player/api/player_services.hpp"
#include "engine/serial/shown_text.hpp"

namespace customrooms {

namespace {

constexpr float kBodyMass = 10.0f;
constexpr float kKillAmount = 1e8f;
constexpr float kGasTicks = 90.0f;

bool isPlayer(const engine::Collider& other) { return other.gameObject().compareTag("Player"); }

}  // namespace

// armCheck schedules the method by this name, so the two strings must stay alike.
void SaveObject::describeMethods(engine::MethodTable& m) const { m.add("CheckToolCondition", &SaveObject::CheckToolCondition); }

RoomTemplate& SaveObject::room() const {
    RoomTemplate* room = rt.get();
    if (!room) throw std::runtime_error("the object \"" + ObjectID + "\" belongs to no room");
    return *room;
}

void SaveObject::Init() {
    engine::GameObject& object = gameObject();
    if (type == "OBJECT") {
        if (settings.size() < 2 || settings[1] != "true") return;
        auto& body = object.addComponent<engine::Rigidbody>();
        body.setMass(kBodyMass);
        body.setContinuousCollision(true);
        body.setIsKinematic(false);
        body.setUseGravity(true);
    } else if (type == "Trigger" || type == "KILLTRIGGER" || type == "GASTRIGGER") {
        object.addComponent<engine::BoxCollider>().setIsTrigger(true);
    } else if (type == "TRANSPARENTWALL") {
        object.addComponent<engine::BoxCollider>();
    } else if (type == "DOORGENERATOR") {
        // Doors come in two kinds: a point of any other kind would stand where no door ever goes.
        if (settings.size() < 2 || (settings[1] != "1" && settings[1] != "2")) return;
        // The point keeps the room's own orientation and unit size: only its place follows the generator.
        engine::GameObject& point = object.createChild("SpawnDoorPoint");
        point.setTag("Door" + settings[1] + "Spawn");
        engine::Vec3 position, scale;
        engine::Quat rotation;
        object.transform().getWorldPose(position, rotation, scale);
        point.transform().setLocalRotation(rotation.inverse());
        // A generator scaled 2, 1, 4 gives the point 0.5, 1, 0.25, so the two cancel; the room
        // reader refuses scales near zero, which keeps the division finite.
        point.transform().setLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
        // The offset lies in the generator's own space: it turns with the generator, and a z scale
        // of 2 doubles it.
        point.transform().setLocalPosition({0, 0, -kDoorPointDepth});
    }
}

void SaveObject::runSetting(std::size_t index) {
    // An empty id must stop here, or it would match every object whose own id is empty.
    if (settings.size() <= index || settings[index].empty()) return;
    room().RunID(settings[index]);
}

// Settings 1, 2 and 3 hold the ids for entering, staying and leaving; setting 0 is the label in
// the object's name. The other two trigger types act on entry alone.
void SaveObject::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    if (type == "Trigger") {
        runSetting(1);
    } else if (type == "KILLTRIGGER") {
        if (auto* health = engine::findProvider<player::HealthService>(world())) health->ChangeHealth(kKillAmount, "");
    } else if (type == "GASTRIGGER") {
        if (auto* blink = engine::findProvider<player::BlinkService>(world())) {
            blink->setBlinkEffectTimer(kGasTicks);
            blink->setBlinkEffect(0);
        }
    }
}

void SaveObject::onTriggerStay(engine::Collider& other) {
    if (type == "Trigger" && isPlayer(other)) runSetting(2);
}

void SaveObject::onTriggerExit(engine::Collider& other) {
    if (type == "Trigger" && isPlayer(other)) runSetting(3);
}

void SaveObject::Run() {
    // Set before the tool runs, so the mark stands even when the tool throws; the check does
    // nothing without it.
    activated = true;
    runTool(*this);
}

void SaveObject::CheckToolCondition() {
    if (!activated) return;
    try {
        checkTool(*this);
    } catch (const std::exception& e) {
        // A watch whose pair lost an object would say so five times a second: once per run is enough.
        if (conditionFailureReported_) return;
        conditionFailureReported_ = true;
        engine::logError("The " + engine::serial::shown(type) + " " + engine::serial::quoted(ObjectID) +
                         " of a custom room failed its check: " + e.what());
    }
}

void SaveObject::armCheck() {
    conditionFailureReported_ = false;
    // Arming again keeps the watch already ticking; a second one would double the checks.
    if (!isInvoking("CheckToolCondition")) invokeRepeating("CheckToolCondition", kCheckSeconds, kCheckSeconds);
}

// The id is taken by value because the coroutine can outlive the caller's string.
engine::Routine SaveObject::RunAfterDelay(float seconds, std::string id) {
    // A zero delay still waits for the next frame, never running inside the tool's own run.
    if (seconds > 0) {
        co_await engine::WaitForSeconds{seconds};
    } else {
        co_await engine::NextFrame{};
    }
    RoomTemplate* room = rt.get();
    if (!room) co_return;
    // Given back before the pass, so an error in it cannot leave the timer counted; whoever starts
    // the routine must have counted it.
    --room->pendingTimers;
    room->RunID(id);
}

}  // namespace customrooms
