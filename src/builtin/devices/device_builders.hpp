#pragma once
// Builds the devices a room description places: each kind prepares its meshes
// and materials once, with the room's template, and then adds its objects to
// every copy of the room.
#include <functional>
#include <string>

#include "builtin/animations/animation_description.hpp"
#include "builtin/devices/device_description.hpp"
#include "builtin/materials.hpp"
#include "engine/core/game_object.hpp"

namespace builtin {

class PropMeshes;

// What the kinds build their look from, when the room's template is made.
struct DeviceKit {
    MaterialLibrary& materials;
    PropMeshes& meshes;
    const AnimationSet& animations;
};

using DeviceBuilder = std::function<void(engine::GameObject& room)>;

// The builder of one device; none, with the reason, when the kit lacks what it needs.
DeviceBuilder deviceBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error);

// Kinds, each in its own file.
DeviceBuilder leverBuilder(const DeviceSpec& device, const DeviceKit& kit);
DeviceBuilder monitorBuilder(const DeviceSpec& device, const DeviceKit& kit);
DeviceBuilder lockdownMonitorBuilder(const DeviceSpec& device, const DeviceKit& kit);
DeviceBuilder elevatorBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error);
DeviceBuilder checkpointDoorBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error);
DeviceBuilder teslaBuilder(const DeviceSpec& device, const DeviceKit& kit);
DeviceBuilder drinkMachineBuilder(const DeviceSpec& device, const DeviceKit& kit);
DeviceBuilder gasBuilder(const DeviceSpec& device);

// The device's own object below the room, at its place and turn.
engine::GameObject& placeDevice(engine::GameObject& room, const DeviceSpec& device, const char* defaultName);

// A visible box part of a device; solid ones also stop the player.
engine::GameObject& addPart(engine::GameObject& parent, std::string name, engine::Vec3 at, engine::Vec3 size,
                            const engine::MeshPtr& mesh, const engine::MaterialPtr& material, bool solid);

// A trigger box centred at `at` below `owner`.
void addVolume(engine::GameObject& owner, engine::Vec3 at, engine::Vec3 size);

}  // namespace builtin
