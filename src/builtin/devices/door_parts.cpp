/*
 * Builds the sliding door and call buttons for the device kinds that need them. doorLook has to
 * succeed first, since addDoor and addButton take their meshes and materials from the look it
 * fills. addDoor then makes the scaled door object, buttonMount adds a child that undoes the
 * scale, and addButton wires buttons to the door.
 */
#include "builtin/devices/door_parts.hpp"

#include "builtin/doors/door_template.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

using engine::Vec3;

constexpr Vec3 kButtonSize{0.22f, 0.32f, 0.06f};
constexpr float kLeafThickness = 0.1f;
// Divided by the scale that addDoor puts on the door object, so the two cancel and a leaf is half
// the doorway wide, its full height and 0.1 thick in the parent's units.
constexpr Vec3 kLeafSize = Vec3{kDoorWidth / 2, kDoorHeight, kLeafThickness} / kDoorScale;

}  // namespace

bool doorLook(const DeviceKit& kit, const char* controller, const char* leafTexture, DoorLook& look, std::string* error) {
    look.controller = kit.animations.controller(controller);
    // Tested before anything else is fetched, so on failure the meshes and materials in `look`
    // stay as they were. `error` may be null.
    if (!look.controller) {
        if (error) *error = std::string("a device's doors need controller '") + controller + "' in animations.json";
        return false;
    }
    look.leaf = kit.meshes.get(PropShape::Box, kLeafSize);
    look.button = kit.meshes.get(PropShape::Box, kButtonSize);
    look.leafMaterial = kit.materials.textured(leafTexture);
    look.buttonMaterial = kit.materials.textured("KeyPad.jpg");
    return true;
}

devices::DoorScript& addDoor(engine::GameObject& parent, const char* name, Vec3 at, const DoorLook& look) {
    engine::GameObject& root = parent.createChild(name);
    root.transform().setLocalPosition(at);
    root.transform().setLocalScale(Vec3::one() * kDoorScale);
    auto& door = root.addComponent<devices::DoorScript>();
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.setSpatialBlend(1.0f);
    sound.setMaxDistance(25.0f);
    root.addComponent<engine::Animator>().setController(look.controller);
    for (const char* leafName : {"Door1", "Door2"}) {
        engine::GameObject& leaf = root.createChild(leafName);
        auto& r = leaf.addComponent<engine::MeshRenderer>();
        r.mesh = look.leaf;
        r.setMaterial(look.leafMaterial);
        leaf.addComponent<engine::BoxCollider>().setSize(kLeafSize);
    }
    return door;
}

engine::GameObject& buttonMount(devices::DoorScript& door) {
    engine::GameObject& mount = door.gameObject().createChild("Buttons");
    // The inverse scale cancels the door's, but the origin is still the door's point, so positions
    // below the mount count from there. The elevator therefore subtracts that point: z 0.03 - 0.08
    // gives -0.05 for its outside button.
    mount.transform().setLocalScale(Vec3::one() / kDoorScale);
    return mount;
}

engine::GameObject& addButton(engine::GameObject& parent, const DoorLook& look, devices::DoorScript& door, Vec3 at,
                              float turn, int floor) {
    engine::GameObject& o = parent.createChild("CallButton");
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, turn, 0});
    auto& button = o.addComponent<devices::testhand>();
    button.door = &door;
    button.elevFloor = floor;
    // The box sits on the object that carries the script; Mesh1 is added as not solid, so the
    // button has a single collider.
    o.addComponent<engine::BoxCollider>().setSize(kButtonSize);
    addPart(o, "Mesh1", {}, kButtonSize, look.button, look.buttonMaterial, false);
    return o;
}

}  // namespace builtin
