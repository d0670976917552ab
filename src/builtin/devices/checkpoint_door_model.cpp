// A zone checkpoint's door: a frame that fills the corridor, the sliding door
// with a card slot on either side, and the sound loader that hands the door
// its siren once the content set is there.
#include "builtin/devices/device_builders.hpp"
#include "builtin/devices/door_parts.hpp"
#include "builtin/doors/door_template.hpp"
#include "builtin/rooms/room_geometry.hpp"
#include "builtin/rooms/room_template.hpp"
#include "content/lookup/load_sound.hpp"
#include "devices/testhand.hpp"
#include "engine/audio/audio_source.hpp"

namespace builtin {
namespace {

using engine::Vec3;

constexpr const char* kDoorController = "Door1";
constexpr float kFrameDepth = 0.5f;

struct Box {
    const char* name;
    Vec3 centre, size;
};
constexpr float kPostWidth = (kConnectorWidth - kDoorWidth) / 2;
constexpr float kPostX = kDoorWidth / 2 + kPostWidth / 2;
constexpr float kLintel = kConnectorHeight - kDoorHeight;
constexpr Box kFrame[] = {
    {"LeftPost", {-kPostX, kConnectorHeight / 2, 0}, {kPostWidth, kConnectorHeight, kFrameDepth}},
    {"RightPost", {kPostX, kConnectorHeight / 2, 0}, {kPostWidth, kConnectorHeight, kFrameDepth}},
    {"Lintel", {0, kDoorHeight + kLintel / 2, 0}, {kDoorWidth, kLintel, kFrameDepth}},
};
// A slot on each face of the frame, beside the passage.
constexpr Vec3 kFrontSlot{kPostX, 1.3f, kFrameDepth / 2 + 0.03f}, kBackSlot{-kPostX, 1.3f, -(kFrameDepth / 2 + 0.03f)};

struct CheckpointLook {
    DeviceSpec device;
    DoorLook door;
    std::vector<engine::MeshPtr> frameMeshes;
    engine::MaterialPtr frame;
};

}  // namespace

DeviceBuilder checkpointDoorBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error) {
    auto look = std::make_shared<CheckpointLook>();
    look->device = device;
    if (!doorLook(kit, kDoorController, "containment_doors.jpg", look->door, error)) return {};
    for (const Box& b : kFrame) look->frameMeshes.push_back(kit.meshes.get(PropShape::Box, b.size));
    look->frame = kit.materials.textured("metalpanels.jpg");
    return [look](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, look->device, "Checkpoint");
        for (std::size_t i = 0; i < std::size(kFrame); ++i)
            addPart(root, kFrame[i].name, kFrame[i].centre, kFrame[i].size, look->frameMeshes[i], look->frame, true);
        devices::DoorScript& door = addDoor(root, "CheckpointDoor", {}, look->door);
        door.checkpoint = true;
        // The second kind waits for the infection room instead of the light zone's lockdown.
        door.checkpoint2 = look->device.checkpoint2;
        engine::GameObject& front = addButton(root, look->door, door, kFrontSlot, 0, 0);
        door.aud2 = &front.addComponent<engine::AudioSource>();
        engine::GameObject& back = addButton(root, look->door, door, kBackSlot, 180, 0);
        for (engine::GameObject* slot : {&front, &back}) slot->getComponent<devices::testhand>()->key = true;
        door.gameObject().addComponent<content::LoadSound>().type = content::LoadSoundKind::Checkpoint;
    };
}

}  // namespace builtin
