// A lever on a wall: a base plate, a handle sticking out of it that turns
// about its own x axis, and the volume in front of it where the player aims.
#include "builtin/devices/device_builders.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/lever.hpp"
#include "devices/lever_ray.hpp"
#include "engine/physics/collider.hpp"

namespace builtin {
namespace {

constexpr engine::Vec3 kPlate{0.32f, 0.5f, 0.06f};
constexpr engine::Vec3 kRod{0.06f, 0.06f, 0.42f};
constexpr engine::Vec3 kKnob{0.12f, 0.12f, 0.12f};
// The handle is aimed at with a box about its pivot, reaching as far to either
// side, so that a standing player's view meets it whether it points up or down.
constexpr engine::Vec3 kAimBox{0.3f, 0.3f, 1.2f};
constexpr engine::Vec3 kReachVolume{3.0f, 3.0f, 3.0f};

}  // namespace

DeviceBuilder leverBuilder(const DeviceSpec& device, const DeviceKit& kit) {
    const engine::MeshPtr plate = kit.meshes.get(PropShape::Box, kPlate), rod = kit.meshes.get(PropShape::Box, kRod),
                          knob = kit.meshes.get(PropShape::Box, kKnob);
    const engine::MaterialPtr metal = kit.materials.textured("mechanical_lever.jpg"),
                              grip = kit.materials.plain({0.55f, 0.08f, 0.06f, 1});
    return [device, plate, rod, knob, metal, grip](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, device, "Lever");
        addPart(root, "Base", {0, 0, kPlate.z / 2}, kPlate, plate, metal, false);
        // The handle carries the lever and the box the centre ray hits, and turns with it.
        engine::GameObject& handle = root.createChild("Handle");
        handle.transform().setLocalPosition({0, 0, kPlate.z});
        handle.transform().setLocalEulerAngles({device.angle, 0, 0});
        handle.addComponent<engine::BoxCollider>().setSize(kAimBox);
        auto& lever = handle.addComponent<devices::Lever>();
        lever.rotationX = device.angle;
        lever.zev895 = device.zev895;
        lever.ccont = device.ccont;
        lever.ZEV106LeverID = device.leverId;
        addPart(handle, "Rod", {0, 0, kRod.z / 2}, kRod, rod, metal, false);
        addPart(handle, "Knob", {0, 0, kRod.z}, kKnob, knob, grip, false);

        engine::GameObject& reach = root.createChild("LeverRay");
        addVolume(reach, {0, 0, kReachVolume.z / 2}, kReachVolume);
        reach.addComponent<devices::LeverRay>();
    };
}

}  // namespace builtin
