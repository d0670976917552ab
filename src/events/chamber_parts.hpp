#pragma once
// What the chambers do to the facility's doors, levers and saving.
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/math.hpp"

namespace devices {
class DoorScript;
class Lever;
}  // namespace devices
namespace engine {
class Animation;
class GameObject;
class World;
}  // namespace engine

namespace events {

// Every door button below the door works `to` (none: the buttons do nothing).
void connectButtons(devices::DoorScript& door, devices::DoorScript* to);
// Operates the door the forced way when it is not already as wanted.
void setDoor(devices::DoorScript* door, bool open);
// Takes the lever out of play for good: the culling switches levers and their
// boxes back on as the player comes near, so switching them off would not last.
void lockLever(devices::Lever* lever);
// The lever below the room's part of that name, or none.
devices::Lever* leverIn(engine::GameObject& room, std::string_view name);
// A door of the catalogue's template at the marker, kept by the marker's room:
// for a room's inner door, since the door spawner fills only the openings
// between rooms. None without the template.
devices::DoorScript* placeDoor(engine::World& world, const engine::GameObject& marker, std::string_view templateName);
// The door at the point, the nearest within two units of it; none before the door spawner has placed
// the doors (it places them after the rooms).
devices::DoorScript* nearestDoor(engine::World& world, const engine::GameObject* point);
// Forbids saving while a scripted sequence runs; a room trigger allows it
// again on every entry, so a running sequence calls this every frame.
void holdSaving(engine::World& world);
void allowSaving(engine::World& world);

struct Pose {
    engine::Vec3 at, turn;  // local position, Euler degrees
};
// A clip that takes a part (by its path below the animated object; empty: the
// object itself) from one local pose to another.
// A figure that walks as a whole while its body takes poses: the part of that
// name becomes the "Body" of a new object of the name, which plays the clips.
struct Figure {
    engine::GameObject* root = nullptr;
    engine::Animation* animation = nullptr;
    float stand = 0;  // the body's height above the figure's feet
};
Figure figureOf(engine::GameObject& host, std::string_view name);
// A figure's clip that sways its body as it stands.
engine::AnimationClipPtr swayClip(std::string name, float seconds, float stand);
engine::AnimationClipPtr poseClip(std::string name, float seconds, Pose from, Pose to, bool loop = false, std::string path = {});

}  // namespace events
