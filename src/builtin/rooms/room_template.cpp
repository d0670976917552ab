/*
 * Builds room templates in two stages. The first, modelOf, runs once per room: it lays out the
 * floor plan and derives from it the shell mesh, trigger box and lamp places, then collects
 * materials, prop meshes, door places and device builders in a RoomModel. The second is the
 * function handed to makeTemplate, which runs for each copy and only creates objects and
 * components that point at the shared, constant model. A device that cannot be built stops the
 * first stage, so no template comes out; a record that cannot be written is only logged while a
 * copy is built.
 */
#include "builtin/rooms/room_template.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "builtin/devices/device_builders.hpp"
#include "builtin/rooms/room_geometry.hpp"
#include "customrooms/level_object.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"
#include "mapgen/cellgrid/placement_walk.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "world/triggers/ambience_room.hpp"
#include "world/triggers/light_flares.hpp"
#include "world/triggers/time_disabler.hpp"
#include "world/zones/zone_room.hpp"

namespace builtin {
namespace {

// The entry trigger and overlap box stays this far inside the cell on every
// side: boxes of neighbouring rooms must not even touch.
constexpr float kTriggerInset = 0.25f;
constexpr float kLampDrop = 0.35f;  // the light hangs this far below its fixture

struct Prop {
    PropSpec desc;
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
};

// A lamp that passed the floor check in lampsOf, with its ceiling height already looked up, so
// that building a copy needs no floor plan.
struct Lamp {
    LampSpec desc;
    engine::Vec3 fixture;  // on the ceiling
};

// Everything a copy is built from; made once per template.
struct RoomModel {
    // A copy, not a reference: templates go on building from it after the caller's description may
    // be gone.
    RoomDescription room;
    engine::MeshPtr shell;
    std::array<engine::MaterialPtr, kShellParts> shellMaterials;
    engine::Bounds trigger;
    std::vector<Prop> props;
    std::vector<Lamp> lamps;
    engine::MeshPtr fixtureMesh;
    engine::MaterialPtr fixtureMaterial;
    // Stays empty when the room names no door marker, and addMarkers then places no doors.
    std::vector<DoorPlace> doors;
    engine::FieldValues record;
    std::vector<DeviceBuilder> devices;
};

// The room record's values as the description gives them, by the record's field names.
engine::FieldValues recordValues(const RoomDescription& r) {
    // The keys are plain strings, so the compiler does not check them against the record. What
    // writeFields has to say about them appears in the log when a copy is built.
    return {{"roomName", r.name}, {"zone", std::vector<int>(r.zones.begin(), r.zones.end())}, {"Shape", r.shape},
            {"Commonness", r.commonness}, {"spawnOnce", r.spawnOnce}, {"Large", r.large},
            {"DisableOverlapCheck", r.disableOverlapCheck}};
}

// Clips the plan's box to 10.25 - 0.25 = 10 units from the middle. A room that fills its cell gets
// a box from -10 to 10, which leaves 0.5 units to the box next door; a smaller room keeps its own
// extent. Height is not clipped and runs from the floor to the highest ceiling.
engine::Bounds triggerBox(const FloorPlan& plan) {
    engine::Bounds b = plan.bounds();
    const float limit = kHalfCell - kTriggerInset;
    engine::Vec3 lo = b.min(), hi = b.max();
    lo = {std::max(lo.x, -limit), 0, std::max(lo.z, -limit)};
    hi = {std::min(hi.x, limit), hi.y, std::min(hi.z, limit)};
    return engine::Bounds::fromMinMax(lo, hi);
}

// Every corridor to an opening is lit; the room's own lamps light the rest,
// or, when it names none, one lamp in its middle.
std::vector<Lamp> lampsOf(const RoomDescription& room, const FloorPlan& plan, unsigned openings) {
    std::vector<Lamp> lamps;
    // Hangs a lamp at the ceiling of the tile below which it is asked for. Height 0 means no floor
    // or a spot outside the grid, and the lamp is then dropped without an error.
    auto place = [&](const LampSpec& desc) {
        float h = plan.height(FloorPlan::tileOf(desc.x), FloorPlan::tileOf(desc.z));
        if (h > 0) lamps.push_back({desc, {desc.x, h, desc.z}});
    };
    // Corridor lamps sit 6.5 units out, 3.75 short of the cell edge at 10.25. With their range of
    // 8 they reach to 14.5, so the opening itself is lit.
    const float reach = 6.5f;
    for (auto [side, x, z] : {std::tuple{mapgen::kLeft, -reach, 0.0f},
                              {mapgen::kRight, reach, 0.0f},
                              {mapgen::kUp, 0.0f, reach},
                              {mapgen::kDown, 0.0f, -reach}})
        if (openings & side) place({x, z, room.style.light, 1.0f, 8});
    // Decided by the description's list, not by how many lamps found a ceiling: one named lamp is
    // enough to leave the middle lamp out.
    if (room.lamps.empty()) place({0, 0, room.style.light, 1.0f, 9});
    for (const LampSpec& desc : room.lamps) place(desc);
    return lamps;
}

// Returns null as soon as one device has no builder, leaving the reason to deviceBuilder. The plan
// has to come before the shell, trigger and lamps, which are all read from it.
std::shared_ptr<const RoomModel> modelOf(const RoomDescription& room, MaterialLibrary& materials, PropMeshes& meshes,
                                         const AnimationSet& animations, std::string* error) {
    auto model = std::make_shared<RoomModel>();
    model->room = room;
    // Everything in the model is laid out for the room before it is turned. Copies are turned as a
    // whole, so shell, lamps and doors must all use this same set of sides.
    const unsigned openings = mapgen::unturnedOpenings(room.shape);
    FloorPlan plan = planRoom(room, openings);
    model->shell = buildShell(plan, openings, room.name + "Shell");
    const RoomStyle& s = room.style;
    // The order must follow ShellPart (floor, wall, lower wall, ceiling), because each sub-mesh
    // takes the material at its own index. Without a lower wall texture, both wall bands get the
    // upper one.
    model->shellMaterials = {materials.textured(s.floor), materials.textured(s.wall),
                             materials.textured(s.lowerWall.empty() ? s.wall : s.lowerWall),
                             materials.textured(s.ceiling)};
    model->trigger = triggerBox(plan);
    for (const PropSpec& desc : room.props) {
        engine::MaterialPtr m = desc.texture.empty() ? materials.plain(desc.color, desc.emission)
                                                     : materials.textured(desc.texture, desc.color, desc.emission);
        model->props.push_back({desc, meshes.get(desc.shape, desc.size), std::move(m)});
    }
    model->lamps = lampsOf(room, plan, openings);
    // addLamps lowers the fixture by 0.03, half of this 0.06 height; change the two together.
    model->fixtureMesh = meshes.get(PropShape::Box, {1.0f, 0.06f, 0.3f});
    model->fixtureMaterial = materials.textured("LAMP.jpg", engine::Color::white(), room.style.light);
    // A room off the grid has no neighbours to open onto.
    if (!room.doorMarker.empty()) model->doors = doorPlaces(room.shape);
    model->record = recordValues(room);
    const DeviceKit kit{materials, meshes, animations};
    for (const DeviceSpec& device : room.devices) {
        DeviceBuilder build = deviceBuilder(device, kit, error);
        if (!build) return nullptr;
        model->devices.push_back(std::move(build));
    }
    return model;
}

// Puts the visible shell, its solid collider and the entry trigger on one object, beside the
// AmbienceRoom that describes the entry.
void addShell(engine::GameObject& root, const RoomModel& model) {
    engine::GameObject& mesh = root.createChild(kRoomMeshObject);
    auto& renderer = mesh.addComponent<engine::MeshRenderer>();
    renderer.mesh = model.shell;
    renderer.materials.assign(model.shellMaterials.begin(), model.shellMaterials.end());
    mesh.addComponent<engine::MeshCollider>().setSharedMesh(model.shell);
    auto& box = mesh.addComponent<engine::BoxCollider>();
    // Without this the box would be a solid block filling the room instead of a volume to walk
    // into.
    box.setIsTrigger(true);
    box.setCenter(model.trigger.center);
    box.setSize(model.trigger.size());
    auto& entry = mesh.addComponent<world::AmbienceRoom>();
    entry.roomName = model.room.ambienceRoomName;
    entry.zone = model.room.ambienceZone;
    entry.sound = model.room.sound;
}

void addLamps(engine::GameObject& root, const RoomModel& model) {
    for (const Lamp& lamp : model.lamps) {
        engine::GameObject& fixture = root.createChild("Lamp");
        fixture.transform().setLocalPosition(lamp.fixture - engine::Vec3{0, 0.03f, 0});
        auto& r = fixture.addComponent<engine::MeshRenderer>();
        r.mesh = model.fixtureMesh;
        r.setMaterial(model.fixtureMaterial);
        engine::GameObject& glow = fixture.createChild("Light");
        // Relative to the fixture, so under a ceiling of 4 the light ends up at 4 - 0.03 - 0.35 =
        // 3.62.
        glow.transform().setLocalPosition({0, -kLampDrop, 0});
        auto& light = glow.addComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.color = lamp.desc.color;
        light.intensity = lamp.desc.intensity;
        light.range = lamp.desc.range;
        // A ceiling lamp throws what stands under it on the floor, when the scene has shadows on.
        light.shadows = engine::LightShadows::Soft;
        // The flare flickers like a tired tube; the culling switches both off far from the player.
        glow.addComponent<engine::LensFlare>().color = lamp.desc.color;
        glow.addComponent<world::LightFlares>();
    }
}

void addProps(engine::GameObject& root, const RoomModel& model) {
    for (const Prop& prop : model.props) {
        engine::GameObject& o = root.createChild(prop.desc.name);
        o.transform().setLocalPosition(prop.desc.at);
        o.transform().setLocalEulerAngles({0, prop.desc.turn, 0});
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.mesh = prop.mesh;
        r.setMaterial(prop.material);
        // The collider is a box of the described size even for a cylinder. It sits on the prop's
        // own object, so it takes on the prop's turn as well.
        if (prop.desc.solid) o.addComponent<engine::BoxCollider>().setSize(prop.desc.size);
    }
}

// Door markers use one string as both name and tag; the room's other markers may go untagged. All
// positions are local to the root and so follow the room when it is placed and turned.
void addMarkers(engine::GameObject& root, const RoomModel& model) {
    for (const DoorPlace& door : model.doors) {
        engine::GameObject& marker = root.createChild(model.room.doorMarker);
        marker.setTag(model.room.doorMarker);
        marker.transform().setLocalPosition(door.at);
        marker.transform().setLocalEulerAngles({0, door.turn, 0});
    }
    for (const MarkerSpec& desc : model.room.markers) {
        engine::GameObject& marker = root.createChild(desc.name);
        if (!desc.tag.empty()) marker.setTag(desc.tag);
        // A soldier who reaches a teleport point takes it out of the searches for a while.
        if (desc.tag == world::kTeleportPointTag) marker.addComponent<world::TimeDisabler>();
        marker.transform().setLocalPosition(desc.at);
        marker.transform().setLocalEulerAngles({0, desc.turn, 0});
    }
}

}  // namespace

engine::MeshPtr PropMeshes::get(PropShape shape, engine::Vec3 size) {
    // Indexing the map inserts an empty pointer for a new key, and the reference lets the lines
    // below fill that same entry. Sizes are compared exactly, so only identical values share a
    // mesh.
    engine::MeshPtr& mesh = meshes_[{static_cast<int>(shape), size.x, size.y, size.z}];
    if (!mesh)
        mesh = shape == PropShape::Box ? engine::makeBoxMesh(size)
                                       : engine::makeCylinderMesh(std::min(size.x, size.z) / 2, size.y, 20);
    return mesh;
}

// Left and right openings lie on edges that run along z, hence the quarter turn; up and down lie
// along x and need none.
std::vector<DoorPlace> doorPlaces(int shape) {
    const unsigned openings = mapgen::unturnedOpenings(shape);
    std::vector<DoorPlace> places;
    if (openings & mapgen::kLeft) places.push_back({{-kHalfCell, 0, 0}, 90});
    if (openings & mapgen::kRight) places.push_back({{kHalfCell, 0, 0}, 90});
    if (openings & mapgen::kUp) places.push_back({{0, 0, kHalfCell}, 0});
    if (openings & mapgen::kDown) places.push_back({{0, 0, -kHalfCell}, 0});
    return places;
}

engine::TemplatePtr makeRoomTemplate(const RoomDescription& room, MaterialLibrary& materials, PropMeshes& meshes,
                                     const AnimationSet& animations, std::string* error) {
    std::shared_ptr<const RoomModel> model = modelOf(room, materials, meshes, animations, error);
    if (!model) return nullptr;
    // The function holds the model through a shared pointer, so meshes and materials live as long
    // as the template can still build copies. It must not capture the parameters, which are
    // references.
    return engine::makeTemplate(room.name, [model](engine::GameObject& root) {
        const RoomDescription& r = model->room;
        root.setTag(r.name);
        if (std::string why; !engine::writeFields(root.addComponent<mapgen::Rooms>(), model->record, &why))
            engine::logError("Room " + r.name + ": " + why);
        root.addComponent<customrooms::LevelObject>().room = true;
        // Only the first zone counts here, and anything not above 0 becomes zone 1: a first entry
        // of 0 gives 1, a first entry of 3 gives 3.
        root.addComponent<world::ZoneRoom>().zone = r.zones[0] > 0 ? r.zones[0] : 1;
        addShell(root, *model);
        addLamps(root, *model);
        addProps(root, *model);
        addMarkers(root, *model);
        // Devices run last, on a root that already has its components, shell, lamps, props and
        // markers.
        for (const DeviceBuilder& device : model->devices) device(root);
    });
}

engine::TemplatePtr makeRoomHolderTemplate() {
    return engine::makeTemplate("roomTemplate", [](engine::GameObject& root) { root.addComponent<mapgen::Rooms>(); });
}

}  // namespace builtin
