// A tesla gate across a passage: two posts with a beam, the arming volume, the
// flash that kills, the point a caught old creature is dragged to, and the
// squad's volume beside the gate (not below it: the squad switches the gate off).
#include "builtin/devices/device_builders.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/mtf_tesla.hpp"
#include "devices/tesla.hpp"
#include "engine/audio/audio_source.hpp"

namespace builtin {
namespace {

using engine::Vec3;

constexpr float kPost = 0.3f, kHeight = 3.4f;
constexpr float kArmingDepth = 4.0f;
constexpr float kSquadDepth = 9.0f;

}  // namespace

DeviceBuilder teslaBuilder(const DeviceSpec& device, const DeviceKit& kit) {
    const float width = device.size.x;
    const engine::MeshPtr post = kit.meshes.get(PropShape::Box, {kPost, kHeight, kPost}),
                          beam = kit.meshes.get(PropShape::Box, {width + 2 * kPost, kPost, kPost}),
                          flash = kit.meshes.get(PropShape::Box, Vec3::one());
    const engine::MaterialPtr metal = kit.materials.textured("tesla.jpg"),
                              arc = kit.materials.plain({0.7f, 0.85f, 1, 1}, {0.75f, 0.85f, 1, 1});
    return [device, width, post, beam, flash, metal, arc](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, device, "TeslaGate");
        engine::GameObject& gate = root.createChild("Tesla");
        for (float side : {-1.0f, 1.0f})
            addPart(gate, "Post", {side * (width / 2 + kPost / 2), kHeight / 2, 0}, {kPost, kHeight, kPost}, post, metal, true);
        addPart(gate, "Beam", {0, kHeight - kPost / 2, 0}, {}, beam, metal, false);
        addVolume(gate, {0, kHeight / 2, 0}, {width, kHeight, kArmingDepth});
        auto& tesla = gate.addComponent<devices::Tesla>();
        auto& hum = gate.addComponent<engine::AudioSource>();
        hum.setLoop(true);
        hum.setSpatialBlend(1.0f);
        hum.setMaxDistance(20.0f);
        tesla.idle = &hum;
        // The flash: a unit box the gate's flicker scales to its size, thin across the passage.
        engine::GameObject& zone = addPart(gate, "KillZone", {0, kHeight / 2, 0}, {}, flash, arc, false);
        addVolume(zone, {}, Vec3::one());
        zone.addComponent<devices::TeslaKillZone>();
        zone.setActive(false);  // lit only by a discharge
        tesla.killzone = &zone;
        engine::GameObject& point = gate.createChild("Point106");
        point.transform().setLocalPosition({0, 0, -3});
        tesla.zev106Point = &point;

        engine::GameObject& squad = root.createChild("MTFTesla");
        addVolume(squad, {0, 1, 0}, {width, 2, kSquadDepth});
        squad.addComponent<devices::MTFTesla>().tesla = &tesla;
    };
}

}  // namespace builtin
