#pragma once
// The facility's devices as a room description places them: levers,
// monitors, elevators, tesla gates, the drink machine, gassed volumes and the
// zone checkpoints' doors. Each stands at a point of the room turned about the
// vertical; its own +z is the side the player uses it from.
#include <string>

#include "builtin/description_json.hpp"
#include "engine/core/math.hpp"

namespace builtin {

enum class DeviceKind { Lever, Monitor, LockdownMonitor, Elevator, Tesla, DrinkMachine, Gas, CheckpointDoor };

// A security camera: where it hangs, where it looks (yaw, then pitch down), and its tag.
struct CameraPlacement {
    engine::Vec3 at;
    float turn = 0, pitch = 0;
    std::string tag;
};

struct DeviceSpec {
    DeviceKind kind = DeviceKind::Lever;
    std::string name;  // the device object's name; empty: the kind's own
    engine::Vec3 at;   // in the room's space, on the floor for elevators, gates and machines
    float turn = 0;
    // Levers: the angle the handle starts at and what it switches.
    float angle = 0;
    bool zev895 = false, ccont = false;
    int leverId = 0;
    // Monitors: the screen's size and its camera; gates: the passage's width; gassed volumes: the box.
    engine::Vec3 size{1.2f, 0.8f, 0.05f};
    CameraPlacement camera;
    bool ignoreZEV895 = false;
    int zone = 1;  // lockdown monitors: 1 follows the light zone's lockdown, others the infection room's
    // Elevators: where the other landing lies, in the device's own frame.
    engine::Vec3 landing{0, -24, 0};
    // Checkpoint doors: the second kind, shut while the infection room's lockdown lasts.
    bool checkpoint2 = false;
};

// One entry of a room's "devices"; false, with the reason in the reader, when malformed.
bool readDevice(DescriptionReader& r, const nlohmann::json& j, DeviceSpec& device, const std::string& where);

}  // namespace builtin
