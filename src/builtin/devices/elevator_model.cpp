// An elevator: a cabin with its sliding door in the room, a second cabin with
// its door and a small landing hall at the other floor, a call button outside
// each door and one inside each cabin, and the elevator over both cabins.
#include "builtin/devices/device_builders.hpp"
#include "builtin/devices/door_parts.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/elevator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/light.hpp"

namespace builtin {
namespace {

using engine::Vec3;

constexpr const char* kDoorController = "ElevatorDoorPrefab";

// The cabin lies behind its door's plane (z 0), the landing hall in front of it.
struct Box {
    const char* name;
    Vec3 centre, size;
};
constexpr Box kCabin[] = {
    {"Floor", {0, -0.05f, -1.25f}, {2.5f, 0.1f, 2.5f}},      {"BackWall", {0, 1.55f, -2.45f}, {2.5f, 3.1f, 0.1f}},
    {"LeftWall", {-1.2f, 1.55f, -1.25f}, {0.1f, 3.1f, 2.5f}}, {"RightWall", {1.2f, 1.55f, -1.25f}, {0.1f, 3.1f, 2.5f}},
    {"Ceiling", {0, 3.05f, -1.25f}, {2.5f, 0.1f, 2.5f}},     {"FrontLeft", {-1.6f, 1.55f, -0.05f}, {1.2f, 3.1f, 0.1f}},
    {"FrontRight", {1.6f, 1.55f, -0.05f}, {1.2f, 3.1f, 0.1f}}, {"Lintel", {0, 2.95f, -0.05f}, {2.0f, 0.3f, 0.1f}},
};
constexpr Box kHall[] = {
    {"HallFloor", {0, -0.05f, 2.0f}, {4.4f, 0.1f, 4.2f}},       {"HallLeft", {-2.25f, 1.6f, 2.0f}, {0.1f, 3.2f, 4.2f}},
    {"HallRight", {2.25f, 1.6f, 2.0f}, {0.1f, 3.2f, 4.2f}},     {"HallEnd", {0, 1.6f, 4.15f}, {4.6f, 3.2f, 0.1f}},
    {"HallCeiling", {0, 3.2f, 2.0f}, {4.6f, 0.1f, 4.3f}},
};
constexpr Vec3 kInside{0, 1.5f, -1.25f}, kInsideSize{2.2f, 2.9f, 2.2f};
constexpr Vec3 kStandingPoint{0, 1.0f, -1.25f};  // where the player object is put down: the capsule's centre
constexpr Vec3 kDoorAt{0, 0, 0.08f};
constexpr Vec3 kOutsideButton{1.6f, 1.3f, 0.03f}, kInsideButton{1.13f, 1.3f, -0.6f};

struct ElevatorLook {
    DeviceSpec device;
    DoorLook door;
    std::vector<engine::MeshPtr> cabinMeshes, hallMeshes;
    engine::MaterialPtr wall, floor;
};

void addBoxes(engine::GameObject& parent, const Box* boxes, std::size_t count, const std::vector<engine::MeshPtr>& meshes,
              const ElevatorLook& look) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool isFloor = std::string_view(boxes[i].name).find("Floor") != std::string_view::npos;
        addPart(parent, boxes[i].name, boxes[i].centre, boxes[i].size, meshes[i], isFloor ? look.floor : look.wall, true);
    }
}

void addLight(engine::GameObject& parent, Vec3 at, float range) {
    engine::GameObject& o = parent.createChild("Light");
    o.transform().setLocalPosition(at);
    auto& light = o.addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {1, 0.95f, 0.85f, 1};
    light.range = range;
}

// One side's cabin with its door, its two buttons and its standing point.
devices::DoorScript& addCabin(engine::GameObject& root, const char* name, Vec3 at, int floor, const ElevatorLook& look,
                              devices::Elevator& elevator, engine::GameObject*& point) {
    engine::GameObject& cabin = root.createChild(name);
    cabin.transform().setLocalPosition(at);
    addBoxes(cabin, kCabin, std::size(kCabin), look.cabinMeshes, look);
    addLight(cabin, {0, 2.8f, -1.25f}, 5);
    devices::DoorScript& door = addDoor(cabin, "ElevatorDoor", kDoorAt, look.door);
    door.elev = &elevator;
    engine::GameObject& buttons = buttonMount(door);
    engine::GameObject& outside = addButton(buttons, look.door, door, kOutsideButton - kDoorAt, 0, floor);
    door.aud2 = &outside.addComponent<engine::AudioSource>();
    addButton(buttons, look.door, door, kInsideButton - kDoorAt, 270, 0);
    point = &cabin.createChild(std::string(name) + "Point");
    point->transform().setLocalPosition(kStandingPoint);
    return door;
}

}  // namespace

DeviceBuilder elevatorBuilder(const DeviceSpec& device, const DeviceKit& kit, std::string* error) {
    auto look = std::make_shared<ElevatorLook>();
    look->device = device;
    if (!doorLook(kit, kDoorController, "metal_darker.jpg", look->door, error)) return {};
    for (const Box& b : kCabin) look->cabinMeshes.push_back(kit.meshes.get(PropShape::Box, b.size));
    for (const Box& b : kHall) look->hallMeshes.push_back(kit.meshes.get(PropShape::Box, b.size));
    look->wall = kit.materials.textured("metalpanels2.jpg");
    look->floor = kit.materials.textured("metal3.jpg");
    return [look](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, look->device, "Elevator");
        // The elevator sees riders in either cabin through one volume over both.
        engine::GameObject& shaft = root.createChild("ElevatorShaft");
        const Vec3 landing = look->device.landing;
        addVolume(shaft, kInside, kInsideSize);
        addVolume(shaft, landing + kInside, kInsideSize);
        auto& elevator = shaft.addComponent<devices::Elevator>();
        engine::GameObject *point1 = nullptr, *point2 = nullptr;
        devices::DoorScript& door1 = addCabin(root, "Cabin1", {}, 1, *look, elevator, point1);
        devices::DoorScript& door2 = addCabin(root, "Cabin2", landing, 2, *look, elevator, point2);
        door1.opened = true;  // the cabin waits at side 1 with its door open
        elevator.door1 = &door1;
        elevator.door2 = &door2;
        elevator.point1 = point1;
        elevator.point2 = point2;
        engine::GameObject& hall = root.createChild("LandingHall");
        hall.transform().setLocalPosition(landing);
        addBoxes(hall, kHall, std::size(kHall), look->hallMeshes, *look);
        addLight(hall, {0, 2.9f, 2.0f}, 7);
    };
}

}  // namespace builtin
