#pragma once
#include <map>
#include <tuple>

#include <string>

#include "builtin/animations/animation_description.hpp"
#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_description.hpp"
#include "engine/core/template.hpp"

namespace builtin {

// Prop meshes by shape and size, shared by every prop and every room.
class PropMeshes {
public:
    engine::MeshPtr get(PropShape shape, engine::Vec3 size);

private:
    std::map<std::tuple<int, float, float, float>, engine::MeshPtr> meshes_;
};

// Where the door markers of a room stand before it is turned: the middle of
// each opening's cell edge, turned so the door's width lies along the edge.
struct DoorPlace {
    engine::Vec3 at;
    float turn;
};
std::vector<DoorPlace> doorPlaces(int shape);

// A room template: its root carries the room record, the saved identity and
// the room's tag; its main mesh object carries the shell with its colliders
// and the entry trigger; lamps, props, markers and devices are children.
// Geometry is made once here and shared by every copy. None, with the reason,
// when a device needs what the animations lack.
engine::TemplatePtr makeRoomTemplate(const RoomDescription& room, MaterialLibrary& materials, PropMeshes& meshes,
                                     const AnimationSet& animations, std::string* error);

// The "rooms" description builder (see description_builders.hpp).
bool buildRooms(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

// The base template the generator places for every grid cell: a room record and nothing else.
engine::TemplatePtr makeRoomHolderTemplate();

// Names of the room's own objects, which the generator and tests look for.
inline constexpr const char* kRoomMeshObject = "RoomMesh";

}  // namespace builtin
