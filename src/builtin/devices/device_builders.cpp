/*
 * Picks the builder for a device's kind and gives the kinds three shared helpers: one places the
 * device's own object in the room, one adds a box part below a parent, one adds a trigger volume.
 * Nothing is placed while the builder is chosen; the objects appear when the returned function is
 * called with a room.
 */
#include "builtin/devices/device_builders.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {

DeviceBuilder deviceBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error) {
    switch (device.kind) {
        case DeviceKind::Lever: return leverBuilder(device, kit);
        case DeviceKind::Monitor: return monitorBuilder(device, kit);
        case DeviceKind::LockdownMonitor: return lockdownMonitorBuilder(device, kit);
        case DeviceKind::Elevator: return elevatorBuilder(device, kit, error);
        case DeviceKind::Tesla: return teslaBuilder(device, kit);
        case DeviceKind::DrinkMachine: return drinkMachineBuilder(device, kit);
        case DeviceKind::Gas: return gasBuilder(device);
        case DeviceKind::CheckpointDoor: return checkpointDoorBuilder(device, kit, error);
    }
    // Reached only by a value outside the enumeration. The empty function comes back with `error`
    // untouched, so the result itself has to be tested before it is called.
    return {};
}

engine::GameObject& placeDevice(engine::GameObject& room, const DeviceSpec& device, const char* defaultName) {
    engine::GameObject& o = room.createChild(device.name.empty() ? defaultName : device.name);
    o.transform().setLocalPosition(device.at);
    o.transform().setLocalEulerAngles({0, device.turn, 0});
    return o;
}

engine::GameObject& addPart(engine::GameObject& parent, std::string name, engine::Vec3 at, engine::Vec3 size,
                            const engine::MeshPtr& mesh, const engine::MaterialPtr& material, bool solid) {
    engine::GameObject& o = parent.createChild(std::move(name));
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.setMaterial(material);
    // `size` feeds the collider alone and the visible dimensions come from the mesh, so parts that
    // are not solid may pass {}.
    if (solid) o.addComponent<engine::BoxCollider>().setSize(size);
    return o;
}

void addVolume(engine::GameObject& owner, engine::Vec3 at, engine::Vec3 size) {
    auto& box = owner.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setCenter(at);
    box.setSize(size);
}

}  // namespace builtin
