/*
 * Flips a wall handle and passes its new position on to the rooms wired to it. Use() picks the
 * other stop, sounds, turns the handle and only then calls tellRooms(), because the rooms'
 * switches are worked out from the rotationX just stored. SetAngle() turns the handle without the
 * sound or the rooms.
 */
#include "devices/lever.hpp"

#include "engine/core/fields.hpp"

#include <algorithm>

#include "creatures/api/creature_services.hpp"
#include "devices/player_sound.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "events/api/event_services.hpp"
#include "story/api/gate_services.hpp"
#include "world/room_templates.hpp"

namespace devices {

void Lever::awake() {
    room = world().findComponentWithTag<world::RoomTemplates>("Rooms");
    invoke("FindPlayerRoutine", kFindPlayerDelay);
}

void Lever::describeMethods(engine::MethodTable& m) const { m.add("FindPlayerRoutine", &Lever::FindPlayerRoutine); }

void Lever::FindPlayerRoutine() { Player = world().findWithTag("Player"); }

float Lever::ClampAngle(float angle, float min, float max) {
    // One turn is corrected at most: with stops at -90 and 90, 400 becomes 40 and stays 40, while
    // 800 becomes 440 and is clamped to 90.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void Lever::Use() {
    if (!enabled() || locked) return;
    // A handle resting between its stops goes to the maximum: with stops at -90 and 90, 0 gives 90
    // and 90 gives -90.
    rotationX = atMaximum() ? minRotation : maxRotation;
    if (const content::GameModSounds* sounds = activeSounds(world())) playOnPlayer(world(), sounds->LeverSFX);
    rotationX = ClampAngle(rotationX, minRotation, maxRotation);
    turnHandle();
    tellRooms();
}

bool Lever::takeTap(std::uint64_t frame) {
    if (tappedOn_ == frame) return false;
    tappedOn_ = frame;
    return true;
}

// The angle is stored unclamped, so 45 counts as neither stop for tellRooms().
void Lever::SetAngle(float angle) {
    rotationX = angle;
    turnHandle();
}

void Lever::turnHandle() {
    const engine::Quat q = transform().localRotation();
    transform().setLocalEulerAngles({rotationX, q.y, q.z});
}

// The computer and the camera feed react only at an exact stop, and in opposite senses: at
// maxRotation the computer is passed false while zev895video becomes true.
void Lever::tellRooms() {
    engine::World& w = world();
    if (room2servers) room2servers->UseLever();
    if (room106) room106->UseLever(ZEV106LeverID);
    if (room049) room049->useLever();
    if (room2sl) room2sl->UseLever();
    // The computer's room is far from its switch, where culling may have switched it off.
    if (ccont && (atMaximum() || atMinimum()))
        if (auto* computer = engine::findProvider<story::Room079Service>(w, true)) computer->ChangeRDState(!atMaximum());
    if (zev895 && (atMaximum() || atMinimum())) {
        if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->zev895video = atMaximum();
    }
    if (room3storage) room3storage->OpenDoor();
}

}  // namespace devices

namespace devices {

void Lever::describeFields(engine::FieldTable& f) const {
    // A loaded angle goes through SetAngle, which turns the handle with it.
    f.add("rotationX", &Lever::getRotationX, &Lever::SetAngle);
}

}  // namespace devices
