// The old creature's capture room: its room template with the box the magnets
// move, the box's two ends, the femur breaker's button and the room's sources.
#include "builtin/creatures/creature_template.hpp"
#include "creatures/zev106_room.hpp"
#include "creatures/zev106_room_button.hpp"
#include "devices/lever.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

// The new child owns the source; the chamber only keeps a pointer to it.
engine::AudioSource& roomSource(engine::GameObject& root, const char* name, engine::Vec3 at) {
    engine::GameObject& o = root.createChild(name);
    o.transform().setLocalPosition(at);
    auto& source = o.addComponent<engine::AudioSource>();
    source.setSpatialBlend(1);
    source.setMinDistance(4);
    return source;
}

engine::GameObject& point(engine::GameObject& root, const char* name, engine::Vec3 at) {
    engine::GameObject& o = root.createChild(name);
    o.transform().setLocalPosition(at);
    return o;
}

// The room's lever of that name, told to report its pulls to the chamber.
devices::Lever* leverFor(engine::GameObject& root, const std::string& name, creatures::ZEV106Room& chamber) {
    // Gives null when the room has no object of that name or no lever is found under it, and the
    // chamber's field then stays null.
    engine::Transform* placed = root.transform().find(name);
    auto* lever = placed ? placed->gameObject().getComponentInChildren<devices::Lever>(true) : nullptr;
    if (lever) lever->room106 = &chamber;
    return lever;
}

}  // namespace

// Wraps the room's template in a new one of the same name, so that lookups by name and later
// refits still find it. The box is merged once here and shared by every room built. The lambda
// captures the room, the fittings and the merged box by value but neither materials nor meshes,
// because it runs later and BuiltinSet::load() drops its meshes when it returns.
engine::TemplatePtr withCaptureRoom(const engine::TemplatePtr& room, const CaptureRoomDescription& fittings,
                                    MaterialLibrary& materials, PropMeshes& meshes) {
    auto box = std::make_shared<const MergedParts>(mergeParts(fittings.box, 1, materials, meshes, "CaptureBox"));
    return engine::makeTemplate(room->name, [room, fittings, box](engine::GameObject& root) {
        // The plain room has to be built first: leverFor() below searches its children by name.
        room->build(root);
        auto& chamber = root.addComponent<creatures::ZEV106Room>();
        engine::GameObject& cage = point(root, "CaptureBox", fittings.point1);
        auto& r = cage.addComponent<engine::MeshRenderer>();
        r.mesh = box->mesh;
        r.materials = box->materials;
        // The chamber is wired by address to objects under the same root. The box starts at
        // point1, the same place as the BoxPoint1 marker.
        chamber.box = &cage;
        chamber.point1 = &point(root, "BoxPoint1", fittings.point1);
        chamber.point2 = &point(root, "BoxPoint2", fittings.point2);
        chamber.staticAudio = &roomSource(root, "Static", fittings.broadcast);
        chamber.staticAudio->setLoop(true);
        chamber.lureSubject = &roomSource(root, "LureSubject", fittings.broadcast);
        chamber.magnetAudio = &roomSource(root, "MagnetSound", fittings.magnets);
        chamber.zev106 = &roomSource(root, "Contained", fittings.point2);
        chamber.zev106->setLoop(true);
        // The room is built to capture the creature.
        chamber.thtimer = true;
        chamber.thtim = fittings.captureDelay;
        chamber.magnet = leverFor(root, fittings.magnetLever, chamber);
        chamber.sound = leverFor(root, fittings.soundLever, chamber);
        // The button comes with a link back to the chamber, as the levers do.
        auto& button = point(root, "FemurButton", fittings.button).addComponent<creatures::ZEV106RoomButton>();
        button.room106 = &chamber;
    });
}

}  // namespace builtin
