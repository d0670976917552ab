/*
 * Fits the refining machine into a room by wrapping the room's template in a new one of the same
 * name. withRefiner prepares meshes and materials once in a shared Look; the new template runs the
 * room's own builder first and then adds booths, knob, key and control volume to the same root.
 * The ZEV914 component on the intake's volume is the hub: it receives both doors, the output point
 * and the sound source, and the knob, key and ray point back to it.
 */
#include "builtin/refiner/refiner_room.hpp"

#include <memory>

#include "builtin/devices/device_builders.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "refiner/zev914.hpp"
#include "refiner/zev914_controls.hpp"
#include "refiner/zev914_ray.hpp"

namespace builtin {
namespace {

// Thickness of the booths' walls and roof. Parts are set inward by half of it, so the outer faces
// keep to the described size: a booth 4 wide has its left wall centred at -1.925, from -2 to
// -1.85.
constexpr float kWall = 0.15f;
constexpr float kFloorDepth = 1.0f;
constexpr engine::Vec3 kKnobGrip{0.22f, 0.22f, 0.08f};
constexpr engine::Vec3 kKnobPointer{0.04f, 0.14f, 0.1f};
constexpr engine::Vec3 kKeyBow{0.1f, 0.16f, 0.08f};
constexpr engine::Vec3 kKeyBlade{0.03f, 0.12f, 0.12f};
// Where the player lands in the output booth, and refined items appear: at a standing body's middle.
constexpr float kOutputHeight = 1.0f;

// One side mesh serves both the left and the right wall, which are the same size.
struct BoothLook {
    engine::MeshPtr side, back, roof;
};

// Holds a copy of the description, so that building does not depend on the caller's own, a local
// in buildRefiner.
struct Look {
    RefinerDescription machine;
    engine::TemplatePtr door;
    BoothLook intake, output;
    engine::MeshPtr knobGrip, knobPointer, keyBow, keyBlade;
    engine::MaterialPtr wall, metal, grip;
};

// A booth: its walls and roof, with a copy of the door across its front.
BoothLook boothLook(const BoothSpec& booth, PropMeshes& meshes) {
    // These sizes must stay equal to those addBooth passes with the same meshes.
    const engine::Vec3 s = booth.size;
    return {meshes.get(PropShape::Box, {kWall, s.y, s.z}), meshes.get(PropShape::Box, {s.x, s.y, kWall}),
            meshes.get(PropShape::Box, {s.x, kWall, s.z})};
}

// The booth's object sits at the middle of its floor, so parts rise from y 0. The -z side gets no
// wall, since the door's copy closes it; that copy's script is handed back through `door` for the
// machine to use.
engine::GameObject& addBooth(engine::GameObject& root, const char* name, const BoothSpec& booth, const BoothLook& walls,
                             const Look& look, devices::DoorScript*& door) {
    engine::GameObject& o = root.createChild(name);
    o.transform().setLocalPosition(booth.at);
    const engine::Vec3 s = booth.size;
    addPart(o, "Left", {-(s.x - kWall) / 2, s.y / 2, 0}, {kWall, s.y, s.z}, walls.side, look.wall, true);
    addPart(o, "Right", {(s.x - kWall) / 2, s.y / 2, 0}, {kWall, s.y, s.z}, walls.side, look.wall, true);
    addPart(o, "Back", {0, s.y / 2, (s.z - kWall) / 2}, {s.x, s.y, kWall}, walls.back, look.wall, true);
    addPart(o, "Roof", {0, s.y - kWall / 2, 0}, {s.x, kWall, s.z}, walls.roof, look.wall, true);
    // A deep block under the room's floor: what falls in the booth, a keycard a
    // centimetre thick among it, moves further in a step than the floor's
    // surface is thick and would pass through it; from the block it is pushed
    // back up.
    engine::GameObject& floor = o.createChild("Floor");
    // Centred half its depth down, the block spans y -1 to 0, its top level with the booth's
    // floor.
    floor.transform().setLocalPosition({0, -kFloorDepth / 2, 0});
    floor.addComponent<engine::BoxCollider>().setSize({s.x, kFloorDepth, s.z});
    engine::GameObject& copy = root.world().instantiate(look.door, &o.transform());
    copy.transform().setLocalPosition({0, 0, -s.z / 2});
    // Only this copy's buttons are switched off; the door template and its other copies keep
    // theirs.
    for (auto* button : copy.getComponentsInChildren<devices::testhand>(true)) button->gameObject().setActive(false);
    door = copy.getComponent<devices::DoorScript>();
    return o;
}

// A control on the panel: its object turns, and its parts, which the ray
// strikes, name it through their parent.
engine::GameObject& addControl(engine::GameObject& root, const char* name, engine::Vec3 at) {
    engine::GameObject& o = root.createChild(name);
    o.transform().setLocalPosition(at);
    return o;
}

// Runs for each instance of the room, so the pointers set here join objects of that instance only.
// The booths come first because the machine needs their doors.
void build(engine::GameObject& root, const Look& look) {
    const RefinerDescription& m = look.machine;
    devices::DoorScript* intakeDoor = nullptr;
    devices::DoorScript* outputDoor = nullptr;
    engine::GameObject& intake = addBooth(root, "IntakeBooth", m.intake, look.intake, look, intakeDoor);
    engine::GameObject& output = addBooth(root, "OutputBooth", m.output, look.output, look, outputDoor);

    engine::GameObject& volume = intake.createChild("914");
    // The space between the walls. A booth of 4 by 4 by 4 gives 3.7 by 3.7 by 3.85: depth loses
    // one wall, as the front has none. Moved by -0.075, the volume runs from the front plane at z
    // -2 to the back wall's inner face at 1.85.
    const engine::Vec3 inside{m.intake.size.x - 2 * kWall, m.intake.size.y - 2 * kWall, m.intake.size.z - kWall};
    addVolume(volume, {0, inside.y / 2, -kWall / 2}, inside);
    auto& source = volume.addComponent<engine::AudioSource>();
    source.setSpatialBlend(1);
    auto& machine = volume.addComponent<refiner::ZEV914>();
    machine.aud = &source;
    machine.door1 = intakeDoor;
    machine.door2 = outputDoor;
    engine::GameObject& point = output.createChild("Output");
    point.transform().setLocalPosition({0, kOutputHeight, 0});
    machine.toSpawn = &point;

    engine::GameObject& knobObject = addControl(root, refiner::ZEV914Ray::kKnobName, m.knob);
    addPart(knobObject, "Grip", {0, 0, 0}, kKnobGrip, look.knobGrip, look.metal, true);
    // Centred on the grip's upper rim, the pointer reaches 0.07 beyond it and 0.05 in front of its
    // face, so the knob's turn can be seen.
    addPart(knobObject, "Pointer", {0, kKnobGrip.y / 2, -kKnobGrip.z / 2}, kKnobPointer, look.knobPointer, look.grip, true);
    auto& knob = knobObject.addComponent<refiner::ZEV914knob>();
    knob.zev = &machine;
    engine::GameObject& keyObject = addControl(root, refiner::ZEV914Ray::kKeyName, m.key);
    // The blade runs from the key's position 0.12 towards -z, and the bow is centred on its end,
    // so the two overlap by 0.04 and leave no gap.
    addPart(keyObject, "Bow", {0, 0, -kKeyBlade.z}, kKeyBow, look.keyBow, look.metal, true);
    addPart(keyObject, "Blade", {0, 0, -kKeyBlade.z / 2}, kKeyBlade, look.keyBlade, look.metal, true);
    auto& key = keyObject.addComponent<refiner::ZEV914key>();
    key.zev = &machine;

    engine::GameObject& ray = root.createChild("ControlRay");
    // A child of the root and not of a booth, so the described place and size apply in the room's
    // space.
    addVolume(ray, m.controlsAt, m.controlsSize);
    auto& controls = ray.addComponent<refiner::ZEV914Ray>();
    controls.zev = &machine;
    controls.knob = &knob;
    controls.key = &key;
}

}  // namespace

engine::TemplatePtr withRefiner(const engine::TemplatePtr& room, const RefinerDescription& machine,
                                const engine::TemplatePtr& door, MaterialLibrary& materials, PropMeshes& meshes) {
    auto look = std::make_shared<Look>();
    look->machine = machine;
    look->door = door;
    look->intake = boothLook(machine.intake, meshes);
    look->output = boothLook(machine.output, meshes);
    look->knobGrip = meshes.get(PropShape::Cylinder, kKnobGrip);
    look->knobPointer = meshes.get(PropShape::Box, kKnobPointer);
    look->keyBow = meshes.get(PropShape::Box, kKeyBow);
    look->keyBlade = meshes.get(PropShape::Box, kKeyBlade);
    look->wall = machine.wallTexture.empty() ? materials.plain({0.45f, 0.45f, 0.42f, 1}) : materials.textured(machine.wallTexture);
    look->metal = materials.plain({0.62f, 0.6f, 0.55f, 1});
    look->grip = materials.plain({0.1f, 0.1f, 0.1f, 1});
    // Const from here on: every instance reads the same Look, and no build may change it for the
    // next.
    std::shared_ptr<const Look> shared = look;
    return engine::makeTemplate(room->name, [room, shared](engine::GameObject& root) {
        room->build(root);
        build(root, *shared);
    });
}

}  // namespace builtin
